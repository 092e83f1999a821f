// What the platform layer does with input only a real X server delivers: the player's presses
// queued during a busy pause, the later clicks of a double click on a box, and the keyboard of a box when a
// form is activated beneath it. Run under a private Xvfb, with input from xdotool.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"

namespace kestrane::platform {
namespace {

void Xdotool(const std::string& args) {
    ASSERT_EQ(std::system(("xdotool " + args).c_str()), 0) << args;
}

// Handles events until `done` holds or the time is up.
template <class Done>
bool ProcessUntil(Done done, int maxMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < maxMs) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

void ProcessFor(int ms) {
    ProcessUntil([] { return false; }, ms);
}

TEST(InputUnderX, APressMadeDuringAPauseIsDroppedAndOneAfterItActs) {
    Form form(300, 200);
    form.CenterOnScreen();
    auto* button = new Button(&form, 50, 50, 200, 60, "B", FontSpec::Pixels("Arial", 15, true), false);
    int clicks = 0;
    button->OnClick = [&] { ++clicks; };
    form.ShowModeless();
    form.WaitUntilExposed();
    ProcessFor(300);
    const QPoint at = button->mapToGlobal(button->rect().center());
    Xdotool("mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()));
    ProcessFor(200);

    // The click comes well inside the pause, and is over well before its end.
    std::atomic<bool> pausing = false, clicked = false;
    std::thread player([&] {
        while (!pausing) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        clicked = std::system("xdotool click 1") == 0;
    });
    pausing = true;
    PauseWithoutInput(4000);
    const bool duringThePause = clicked;
    player.join();
    ASSERT_TRUE(duringThePause) << "the click came after the pause";
    ProcessFor(500);
    EXPECT_EQ(clicks, 0) << "the click made during the pause acted after it";

    Xdotool("click 1");
    EXPECT_TRUE(ProcessUntil([&] { return clicks == 1; }, 15000)) << "a click after the pause";
}

TEST(InputUnderX, TheSecondClickOfADoubleClickOnABoxsOkDoesNotActOnTheFormBeneath) {
    Form form(600, 400);
    form.CenterOnScreen();
    auto* button = new Button(&form, 0, 0, 600, 400, "B", FontSpec::Pixels("Arial", 15, true), false);
    int clicks = 0;
    button->OnClick = [&] { ++clicks; };
    form.ShowModeless();
    form.WaitUntilExposed();
    ProcessFor(300);
    // Two clicks 150 ms apart are a double click however late a loaded machine sends the second.
    QStyleHints* hints = QGuiApplication::styleHints();
    const int interval = hints->mouseDoubleClickInterval();
    hints->setMouseDoubleClickInterval(5000);
    // The clicks come from another thread, so that the box goes at the first one's release,
    // as it does for a player, and the second lands on the form's window.
    std::atomic<bool> doubleClicked = false;
    std::thread player;
    QTimer fallback;  // should the click not reach the box, it is closed all the same
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    QTimer::singleShot(300, &form, [&] {
        fallback.start(15000);
        QWidget* box = QApplication::activeModalWidget();
        QPushButton* ok = box != nullptr ? box->findChild<QPushButton*>() : nullptr;
        if (ok == nullptr) return;
        const QPoint at = ok->mapToGlobal(ok->rect().center());
        player = std::thread([&doubleClicked, at] {
            const std::string move =
                "xdotool mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y());
            doubleClicked = std::system((move + " click --repeat 2 --delay 150 1").c_str()) == 0;
        });
    });
    QtDialogs dialogs;
    dialogs.ShowMessage("A box", "", MessageIcon::None);
    ProcessFor(800);
    if (player.joinable()) player.join();
    hints->setMouseDoubleClickInterval(interval);
    ASSERT_TRUE(doubleClicked) << "no box with an OK to double-click";
    ProcessFor(300);
    EXPECT_EQ(clicks, 0) << "the second click on the box's OK acted on the form beneath";

    Xdotool("mousemove_relative 40 40 click 1");  // away from the double click: a click of its own
    EXPECT_TRUE(ProcessUntil([&] { return clicks == 1; }, 15000)) << "a later click on the form";
    form.Close();
}

TEST(InputUnderX, AFormActivatedWhileABoxIsUpLeavesTheBoxOnTopWithTheKeyboard) {
    Form below(400, 300);
    below.CenterOnScreen();
    below.ShowModeless();
    below.WaitUntilExposed();
    Form over(800, 600);  // wholly covers the box
    over.CenterOnScreen();
    over.SetColor(Color(0, 255, 0));
    bool forced = false, boxShown = false;
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            forced = true;
            box->close();
        }
    });
    QTimer::singleShot(300, &over, [&] {
        over.ShowModeless();
        over.WaitUntilExposed();
        // What the X server shows where the box stands: the box, not the form's green.
        const QWidget* box = QApplication::activeModalWidget();
        boxShown = ProcessUntil(
            [&] {
                const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
                int green = 0, sampled = 0;
                for (int y = box->y() + 5; y < box->y() + box->height() - 5; y += 4)
                    for (int x = box->x() + 5; x < box->x() + box->width() - 5; x += 4, ++sampled)
                        green += screen.pixel(x, y) == qRgb(0, 255, 0) ? 1 : 0;
                return sampled > 0 && green * 2 < sampled;
            },
            5000);
        std::system("xdotool key Return");
        // Should Return not reach it, the box is closed all the same, so that the test ends;
        // timed from the key, however long a loaded machine took to get there.
        fallback.start(10000);
    });
    QtDialogs dialogs;
    dialogs.ShowMessage("A box", "", MessageIcon::None);
    EXPECT_TRUE(boxShown) << "the form activated under the box covers it";
    EXPECT_FALSE(forced) << "the box lost the keyboard to the form activated under it";
    over.Close();
    below.Close();
}

}  // namespace
}  // namespace kestrane::platform
