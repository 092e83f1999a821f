// Paint boxes, forms, timers and message boxes on the offscreen platform.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <vector>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/paint_box.h"
#include "platform/timer.h"

namespace kestrane::platform {
namespace {

// Counts its paint events and leaves the painting itself to PaintBox, so that a test can tell a
// repaint made inside a drawing call from one left to the event loop.
class CountingPaintBox : public PaintBox {
  public:
    using PaintBox::PaintBox;
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent* e) override {
        ++paints;
        PaintBox::paintEvent(e);
    }
};

TEST(PaintBox, DrawingIsPaintedBeforeTheCallReturns) {
    Form form(100, 100);
    CountingPaintBox box(&form, 1, 1, 42, 42);
    form.ShowModeless();
    QApplication::processEvents();
    // Showing the form paints the box too, so those events are handled first and the checks below
    // count from this baseline instead of from zero.
    int before = box.paints;
    box.GetCanvas().SetBrushColor(Qt::red);
    box.GetCanvas().Rectangle(0, 0, 10, 10);  // no event processing from here on
    EXPECT_EQ(box.paints, before + 1);
    {
        // Drawing inside the batch's scope only collects. The five rectangles leave the count at
        // before + 1, and the single repaint for all of them comes when the batch is destroyed at
        // the closing brace, giving before + 2.
        PaintBox::Batch batch(box);
        for (int i = 0; i < 5; ++i) box.GetCanvas().Rectangle(i, i, 20, 20);
        EXPECT_EQ(box.paints, before + 1);
    }
    EXPECT_EQ(box.paints, before + 2);
    // Taken after the counts are checked, because grab() renders the box through another paint
    // event. The pixel lies inside the last rectangle, whose outline starts at (4, 4), so it shows
    // the red brush and not an outline.
    EXPECT_EQ(box.grab().toImage().pixel(5, 5), QColor(Qt::red).rgb());
    form.Close();
}

TEST(Form, ModalShowingReturnsTheResultAndReactivatesTheFormBelow) {
    Form menu(200, 150), dialog(80, 60);
    std::vector<std::string> events;
    menu.OnActivate = [&] { events.push_back("menu"); };
    dialog.OnActivate = [&] {
        events.push_back("dialog");
        // ShowModal blocks this thread, so the close has to be queued from inside it. The zero
        // timer fires once the dialog's own loop runs, after the activation handler has returned;
        // the case of closing within the handler has its own test below.
        QTimer::singleShot(0, [&] { dialog.Close(7); });
    };
    dialog.OnClose = [&] { events.push_back("closed"); };
    menu.ShowModeless();
    EXPECT_TRUE(menu.IsActive());
    EXPECT_EQ(dialog.ShowModal(), 7);
    // The first "menu" comes from ShowModeless, the last from the form below becoming active
    // again. "closed" stands before it, so the dialog's close handler has run by the time the menu
    // is reactivated.
    EXPECT_EQ(events, (std::vector<std::string>{"menu", "dialog", "closed", "menu"}));
    EXPECT_TRUE(menu.IsActive());
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_EQ(menu.size(), QSize(200, 150));
    menu.Close();
}

TEST(Form, ACloseRequestIsIgnoredUnlessTheFormTakesAWayOutAfterIt) {
    Form plain(80, 60), own(80, 60);
    std::vector<std::string> events;
    // The handler runs from the event loop and not inside the request: close() has already
    // returned false when "way out" is recorded. That lets the handler close the form without
    // doing so in the middle of its close event.
    own.OnCloseRequest = [&] {
        events.push_back("way out");
        own.Close();
    };
    plain.ShowModeless();
    own.ShowModeless();
    // Closing through the window handle sends the form a close event, as the window's own close
    // button would, whereas Form::Close is the program's way of ending the form. False means that
    // the form refused the event.
    EXPECT_FALSE(plain.windowHandle()->close()) << "refused";
    EXPECT_FALSE(own.windowHandle()->close());
    // A marker between the request and the event processing. Had the handler run inside close(),
    // "way out" would come first in the list.
    events.push_back("request answered");
    QApplication::processEvents();
    EXPECT_TRUE(plain.IsShowing());
    EXPECT_TRUE(plain.isVisible());
    EXPECT_FALSE(own.IsShowing());
    EXPECT_EQ(events, (std::vector<std::string>{"request answered", "way out"}));
    plain.Close();
}

TEST(Form, ClosingAFormRepaintsTheFormsItCovered) {
    Form below(200, 150), above(80, 60), aside(40, 40);
    int belowPaints = 0, asidePaints = 0;
    below.OnPaint = [&] { ++belowPaints; };
    aside.OnPaint = [&] { ++asidePaints; };
    // The form above spans (150, 150) to (230, 210), wholly inside the one below, which spans
    // (100, 100) to (300, 250). The third form overlaps neither, so it shows whether the repaint
    // is limited to what was covered.
    below.move(100, 100);
    above.move(150, 150);
    aside.move(600, 500);
    below.ShowModeless();
    aside.ShowModeless();
    above.OnActivate = [&] { QTimer::singleShot(0, [&] { above.Close(); }); };
    QApplication::processEvents();
    // The forms' first paints have been handled by now, so any later increase comes from showing
    // and closing the form above.
    const int belowBefore = belowPaints, asideBefore = asidePaints;
    above.ShowModal();
    QApplication::processEvents();
    EXPECT_GT(belowPaints, belowBefore) << "what the closed form covered is painted afresh";
    EXPECT_EQ(asidePaints, asideBefore);
    aside.Close();
    below.Close();
}

TEST(Form, AFormShownWithoutWaitingOverAModalFormTakesClicks) {
    Form modal(200, 150), overview(200, 150);
    int clicks = 0;
    overview.OnClick = [&](int, int) {
        ++clicks;
        overview.Close();
    };
    bool started = false;
    modal.OnActivate = [&] {
        if (started) return;  // it is active again once the overview closes
        started = true;
        // Runs inside the modal form's loop, so the overview is shown while ShowModal is still
        // waiting. The modal form is closed at the end whether or not the click arrived, otherwise
        // a lost click would hang the test.
        QTimer::singleShot(0, [&] {
            overview.ShowModeless();
            QApplication::processEvents();
            // The click goes to the window and not straight to the widget, so it passes Qt's check
            // for windows blocked by a modal one. If the overview were blocked, clicks would stay
            // 0.
            QTest::mouseClick(overview.windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
            modal.Close();
        });
    };
    modal.ShowModal();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(overview.IsShowing());
}

TEST(Form, ClosingInsideItsOwnActivationDoesNotWait) {
    Form splash(50, 50);
    // The form is closed before ShowModal starts to wait. The result has to be kept and the wait
    // skipped, since no later event would end it.
    splash.OnActivate = [&] { splash.Close(3); };
    EXPECT_EQ(splash.ShowModal(), 3);
    EXPECT_EQ(Form::ActiveForm(), nullptr);
}

TEST(Form, PaintHandlerDrawsOnTheFormCanvasUnderItsChildren) {
    Form form(60, 40);
    form.SetColor(QColor(128, 128, 128));
    form.OnPaint = [&] {
        form.GetCanvas().SetBrushColor(QColor(0, 0, 128));
        form.GetCanvas().FillRect(0, 0, 10, 10);
    };
    form.ShowModeless();
    // grab() renders the form by itself, so no events need processing first. Pixel (5, 5) lies in
    // the 10 by 10 square the handler fills, and (30, 30) shows the form's own colour.
    QImage shot = form.grab().toImage();
    EXPECT_EQ(shot.pixel(5, 5), qRgb(0, 0, 128));
    EXPECT_EQ(shot.pixel(30, 30), qRgb(128, 128, 128));
    form.Close();
}

TEST(Form, DrawingOutsideThePaintShowsAtOnce) {
    Form splash(60, 40);
    splash.SetColor(QColor(0, 0, 0));
    int paints = 0;
    splash.OnPaint = [&] { ++paints; };
    splash.ShowModeless();
    QApplication::processEvents();
    int before = paints;
    splash.GetCanvas().SetBrushColor(QColor(255, 255, 0));
    splash.GetCanvas().FillRect(10, 15, 30, 25);  // a busy pause may follow: no events from here
    EXPECT_EQ(paints, before) << "showing the drawing must not repaint it away";
    // Reads what the screen holds. A grab() of the form would render it anew and run OnPaint,
    // which draws nothing here, so it could not prove that the rectangle was shown.
    QImage screen = splash.screen()->grabWindow(splash.winId()).toImage();
    EXPECT_EQ(screen.pixel(12, 17), qRgb(255, 255, 0));
    EXPECT_EQ(screen.pixel(40, 30), qRgb(0, 0, 0));
    splash.Close();
}

TEST(Timer, TicksOnlyWhileEnabledAndFromTheEventLoop) {
    int ticks = 0;
    Timer timer(5, true, [&] { ++ticks; });
    QElapsedTimer clock;
    clock.start();
    // Thirty milliseconds is six of the timer's 5 ms intervals, so ticks delivered outside the
    // event loop would have shown up by now.
    while (clock.elapsed() < 30) {
    }
    EXPECT_EQ(ticks, 0) << "a busy wait processes no timer";
    // Waits for the ticks themselves and not for a fixed time, so a slow machine only takes
    // longer; the five seconds bound a timer that never fires.
    while (ticks < 2 && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GE(ticks, 2);
    timer.SetEnabled(false);
    // The loop may end with more than two ticks, so the count at the moment of disabling is what
    // must not change.
    int stopped = ticks;
    QApplication::processEvents(QEventLoop::AllEvents, 30);
    EXPECT_EQ(ticks, stopped);
}

// Presses a button of the message box once it is up.
void PressLater(QMessageBox::StandardButton which) {
    // The message box calls block in a loop of their own, so this has to be called before them:
    // the timer fires inside that loop, when the box is the active modal widget.
    QTimer::singleShot(0, [which] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(which)->click();
    });
}

// How many pixels of a grab carry exactly this colour (the solid strokes of a text).
int PixelsOf(const QImage& image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour.rgb();
    return n;
}

TEST(Controls, ADisabledControlShowsGreyedTextAndAnEnabledOneTheScreensColour) {
    Form form(400, 200);
    FontSpec font = FontSpec::Pixels("Arial", 18, true);
    for (QColor colour : {QColor(Qt::black), QColor(0, 0, 128), QColor(255, 255, 0)}) {
        font.Color = colour;
        // The controls are declared after the form and inside the loop, so each pass destroys them
        // before the form. They leave their parent as they go, and the form never tries to delete
        // objects on the stack.
        Button button(&form, 0, 0, 150, 40, "START GAME", font);
        Label label(&form, 0, 50, 150, 40, "STAND", font, QColor(0, 128, 0));
        CheckBox check(&form, 0, 100, 150, 40, "BACK", font, false);
        form.ShowModeless();
        for (QWidget* w : std::initializer_list<QWidget*>{&button, &label, &check}) {
            w->setEnabled(true);
            const QImage enabled = w->grab().toImage();
            w->setEnabled(false);
            const QImage disabled = w->grab().toImage();
            SCOPED_TRACE(w->metaObject()->className());
            SCOPED_TRACE(colour.name().toStdString());
            EXPECT_GT(PixelsOf(enabled, colour), 20);
            EXPECT_EQ(PixelsOf(disabled, colour), 0);
            // The controls may paint their text in either of these two palette roles, so both are
            // counted and one check serves all three. Where the palette gives both roles the same
            // colour, each pixel counts twice.
            EXPECT_GT(PixelsOf(disabled, w->palette().color(QPalette::Disabled, QPalette::ButtonText)) +
                          PixelsOf(disabled, w->palette().color(QPalette::Disabled, QPalette::WindowText)),
                      20);
        }
        // Off only because the window is (the splash while it loads): the screen's colour stays.
        for (QWidget* w : std::initializer_list<QWidget*>{&button, &label, &check}) w->setEnabled(true);
        // Disabling the parent makes isEnabled() false for the children too. They were enabled one
        // by one just before, as a control disabled on its own account would stay grey and hide
        // the difference under test.
        form.setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{&button, &label, &check}) {
            SCOPED_TRACE(w->metaObject()->className());
            ASSERT_FALSE(w->isEnabled());
            EXPECT_GT(PixelsOf(w->grab().toImage(), colour), 20) << colour.name().toStdString();
        }
        form.setEnabled(true);
        form.Close();
    }
}

// The file dialogs name the file type they were given rather than leaving it to the desktop.
TEST(QtDialogs, FileDialogsOfferTheFileTypeTheyAreGiven) {
    QtDialogs dialogs;
    std::vector<QStringList> offered;
    auto cancelLater = [&] {
        // Queued before the dialog opens, since the Ask calls return only when it is finished.
        // Rejecting it makes them return no file, which the callers check.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            offered.push_back(dialog->nameFilters());
            dialog->reject();
        });
    };
    cancelLater();
    EXPECT_FALSE(dialogs.AskSaveFile("Save game", QDir::tempPath().toStdString(), "Coral Sea T2",
                                     "Saved games (*.sav)"));
    cancelLater();
    EXPECT_FALSE(dialogs.AskOpenFile("Load game", QDir::tempPath().toStdString(), "Saved games (*.sav)"));
    // One entry for each dialog, the save dialog's first, so a dialog that never appeared would
    // show as a missing entry.
    EXPECT_EQ(offered, (std::vector<QStringList>{{"Saved games (*.sav)"}, {"Saved games (*.sav)"}}));
}

// A folder named as a saved game is handed back for the loader to refuse by name; any other
// folder typed into the open dialog is opened, as before.
TEST(QtDialogs, TheOpenDialogHandsBackAFolderNamedAsItsFileTypeAndOpensAnyOther) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("spoilt.sav"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("older games"));
    QtDialogs dialogs;
    QString shownAfterReturn;  // the folder the dialog shows when it is still up
    auto typeLater = [&](const std::string& name) {
        shownAfterReturn.clear();
        // The name is captured by value: the caller passes a temporary string that is gone before
        // the timer fires inside the dialog's loop. The folder variable outlives the dialog and
        // can be held by reference.
        QTimer::singleShot(0, [&, name] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            for (const char ch : name) QTest::keyClick(dialog->windowHandle(), ch);
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
            // The dialog is the timer's context object, so if Return ends the dialog and it is
            // destroyed, this never runs and shownAfterReturn stays empty. If the dialog has moved
            // into a folder instead, the folder is recorded and the dialog rejected, which gives
            // the nullopt expected below.
            QTimer::singleShot(500, dialog, [dialog, &shownAfterReturn] {
                shownAfterReturn = dialog->directory().absolutePath();
                dialog->reject();
            });
        });
    };
    typeLater("spoilt.sav");
    EXPECT_EQ(dialogs.AskOpenFile("Load game", dir.path().toStdString(), "Saved games (*.sav)"),
              QDir(dir.path()).filePath("spoilt.sav").toStdString());
    EXPECT_TRUE(shownAfterReturn.isEmpty());
    typeLater("older games");
    EXPECT_EQ(dialogs.AskOpenFile("Load game", dir.path().toStdString(), "Saved games (*.sav)"),
              std::nullopt);
    EXPECT_EQ(shownAfterReturn, QDir(dir.path()).filePath("older games"));
}

TEST(QtDialogs, MessageBoxesReturnWhenAnsweredAndYesNoReportsTheAnswer) {
    QtDialogs dialogs;
    PressLater(QMessageBox::Ok);
    dialogs.ShowMessage("GAME OVER. NEXT TIME USE EXIT BUTTON", "", MessageIcon::None);
    PressLater(QMessageBox::Yes);
    EXPECT_TRUE(dialogs.AskYesNo("Are you sure you want to quit the mission?", ""));
    PressLater(QMessageBox::No);
    EXPECT_FALSE(dialogs.AskYesNo("Are you sure you want to quit the mission?", ""));
}

// Every question's Yes clears a table or ends a mission unsaved: Return and Escape answer No,
// and Yes is still one key away.
TEST(QtDialogs, ReturnAnswersAQuestionNoAndTheKeyYAnswersYes) {
    const struct {
        Qt::Key key;
        bool yes;
    } cases[] = {{Qt::Key_Return, false},
                 {Qt::Key_Enter, false},
                 {Qt::Key_Escape, false},
                 {Qt::Key_N, false},
                 {Qt::Key_Y, true}};
    QtDialogs dialogs;
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        // A box closed by the fallback could pass for an answer of No, which four of the five keys
        // expect. This flag tells a key that answered from one that did nothing.
        bool stuck = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box->windowHandle(), c.key);
            // Gone with the box once it is answered.
            QTimer::singleShot(2000, box, [box, &stuck] {
                if (!box->isVisible()) return;
                stuck = true;
                box->done(0);
            });
        });
        EXPECT_EQ(dialogs.AskYesNo("Are you sure you want to delete Mission Score Table?", ""), c.yes);
        EXPECT_FALSE(stuck) << "the key did not answer";
    }
}

// While a box is up, no form is the active window: what a form's timer does only while it is
// active (the splash's loading) waits for the box, and the box answers at once.
TEST(QtDialogs, NoFormIsActiveWhileABoxIsUpAndTheFormIsAgainAfterIt) {
    Form owner(300, 200);
    owner.ShowModeless();
    ASSERT_TRUE(owner.IsActive());
    QtDialogs dialogs;
    // Starts as true, so the check fails if the timer never looked at the form while the box was
    // up.
    bool activeUnderTheBox = true;
    QTimer::singleShot(0, [&] {
        activeUnderTheBox = owner.IsActive();
        qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->done(0);
    });
    dialogs.ShowMessage("file not found", "", MessageIcon::Error);
    EXPECT_FALSE(activeUnderTheBox);
    EXPECT_TRUE(owner.IsActive());
    owner.Close();
}

// A box raised over a form that then disables or hides itself (the splash does both while it
// loads) still takes the player's Return.
TEST(QtDialogs, ABoxOverAFormThatIsDisabledOrHiddenStillCloses) {
    for (const bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "hidden" : "disabled");
        Form owner(300, 200);
        owner.ShowModeless();
        QApplication::setActiveWindow(&owner);
        QtDialogs dialogs;
        bool stuck = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // Done once the box is already up, since the case is a form that changes beneath an
            // open box. The first pass only disables the form; the second disables it and then
            // closes it as well.
            owner.setEnabled(false);
            if (hide) owner.Close();
            QTest::keyClick(box, Qt::Key_Return);
            // A box that takes no input is closed here, so that the test ends.
            QTimer::singleShot(2000, [box, &stuck] {
                if (!box->isVisible()) return;
                stuck = true;
                box->done(0);
            });
        });
        dialogs.ShowMessage("file not found", "", MessageIcon::Error);
        EXPECT_FALSE(stuck) << "Return did not close the box";
        owner.setEnabled(true);
        owner.Close();
    }
}

}  // namespace
}  // namespace kestrane::platform
