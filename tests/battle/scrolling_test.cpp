// Scrolling, the view switch and the blinking through the battle screen's window.
#include <gtest/gtest.h>

#include "battle/battle_screen_fixture.h"

namespace kestrane {
namespace {

using namespace testing_support;

class Scrolling : public ::testing::Test {
  protected:
    void SetUp() override {
        f.SetUpScenario(65);
        f.Show();
    }
    GameState& s() { return f.state(); }
    const TForm1::Controls& w() { return f.form->Widgets(); }
    // Allows 30 ms for each tick plus 20 ms of slack, so three ticks wait 110 ms. It suits checks
    // that nothing moves; for a change that must happen, Within is less dependent on the machine's
    // speed.
    void WaitTicks(int ticks) { QTest::qWait(ticks * 30 + 20); }
    // Whether the condition comes true within the time, the timers running meanwhile.
    bool Within(const std::function<bool()>& holds, int ms = 2000) {
        // qWait runs the event loop, so the screen's timers fire between the checks. The loop ends
        // as soon as the condition holds, and the last check after it covers a change during the
        // final wait.
        for (int waited = 0; waited < ms && !holds(); waited += 10) QTest::qWait(10);
        return holds();
    }
    // Whether the blink phase leaves `phase` within the time (one 300 ms tick on a quiet machine).
    bool BlinksWithin(int phase, int ms) {
        // Returning at the first change keeps the usual case short, and the full time is spent
        // only when the phase stands still.
        for (int waited = 0; waited < ms; waited += 20) {
            QTest::qWait(20);
            if (f.form->BlinkPhase() != phase) return true;
        }
        return false;
    }
    BattleScreenFixture f;
};

TEST_F(Scrolling, EdgesScrollOneCellPerTickUntilTheBorder) {
    s().ViewOriginX = 0;
    f.MoveTo({0, 300});  // the western border: nothing to scroll
    EXPECT_FALSE(f.form->ScrollTimerRunning());
    // The furthest origin is MapWidth - 18, so starting at MapWidth - 21 leaves three steps before
    // the border.
    s().ViewOriginX = s().MapWidth - 21;
    f.MoveTo({1022, 300});
    EXPECT_TRUE(f.form->ScrollTimerRunning());
    EXPECT_TRUE(Within([&] { return s().ViewOriginX == s().MapWidth - 18; }));
    // Waiting past the border shows that the origin is held there and does not merely pass through
    // that value.
    WaitTicks(3);
    EXPECT_EQ(s().ViewOriginX, s().MapWidth - 18);
    EXPECT_TRUE(f.form->ScrollTimerRunning());  // at the limit the timer runs on
    f.MoveTo(f.CentreOf(w().Panel1));
    EXPECT_FALSE(f.form->ScrollTimerRunning());

    const int y = s().ViewOriginY = 10;
    f.MoveTo({300, 0});
    // The number of ticks that fire before the check is not fixed, so only the direction of the
    // change is compared.
    EXPECT_TRUE(Within([&] { return s().ViewOriginY < y; }));
    f.MoveTo({300, 400});  // the map view stops it too
    EXPECT_FALSE(f.form->ScrollTimerRunning());
    // Read after the timer has stopped, so the starting value for the downward scroll can no
    // longer move.
    const int stopped = s().ViewOriginY;
    f.MoveTo({300, 766});
    EXPECT_TRUE(Within([&] { return s().ViewOriginY > stopped; }));
    f.MoveTo(f.CentreOf(w().LBinfo));
    EXPECT_FALSE(f.form->ScrollTimerRunning());
}

TEST_F(Scrolling, TheStrategicViewDoesNotScroll) {
    f.Click(w().sbtSTR);
    ASSERT_EQ(w().sbtSTR->Caption(), "TAC");
    // Taken after the switch, because entering the strategic view moves the origin itself.
    const int x = s().ViewOriginX, y = s().ViewOriginY;
    f.MoveTo({0, 300});
    f.MoveTo({1022, 300});
    WaitTicks(3);
    EXPECT_EQ(s().ViewOriginX, x);
    EXPECT_EQ(s().ViewOriginY, y);
}

TEST_F(Scrolling, OnOtherDesktopsThePanelsScrollAndTheEdgesDoNot) {
    f.game.globals.ScreenNot1024x768 = 1;
    f.game.globals.FixedLayout[f.game.globals.Edition] = 1;
    f.form->ShowScrollPanels(true);
    f.form->ShowQuickHelpPage(0);
    s().ViewOriginX = 10;
    f.MoveTo({1022, 300});
    WaitTicks(2);
    // Origin 10 has room to move, so an unchanged value means the edge was ignored and not that
    // the border was reached.
    EXPECT_EQ(s().ViewOriginX, 10);
    f.MoveTo(f.CentreOf(w().pnDesni));
    EXPECT_TRUE(f.form->ScrollTimerRunning());
    EXPECT_TRUE(Within([&] { return s().ViewOriginX > 10; }));
    // Going from one panel straight to the other must change the direction without a stop in
    // between.
    f.MoveTo(f.CentreOf(w().pnLevo));
    EXPECT_EQ(f.form->ScrollDirectionNow(), 1);
    f.Shot("scroll_panels");
    f.MoveTo(f.CentreOf(w().Panel1));
    EXPECT_FALSE(f.form->ScrollTimerRunning());
}

TEST_F(Scrolling, ScrolledViewEqualsTheRedrawnViewRangeCircleIncluded) {
    // The selected unit near the eastern side of the view, its range circle shown.
    s().ShowRangeCircle = 1;
    const UnitId sel = s().GMARKobj;
    ASSERT_TRUE(IsPlayerUnit(sel));
    // Puts the unit 15 columns into the view: a unit at X 40 gives origin 25. The upper bound is
    // one less than the furthest origin, so at least one step of scrolling remains even for a unit
    // at the eastern border.
    s().ViewOriginX = std::clamp(s().Units[sel].X - 15, 0, s().MapWidth - 19);
    const int start = s().ViewOriginX;
    f.form->RedrawMapView();
    s().BlinkSelected = 0;  // no blink drawing between the two pictures
    f.MoveTo({1022, 300});
    ASSERT_TRUE(Within([&] { return s().ViewOriginX > start; }));
    // Leaving the edge stops the timer, otherwise another step could fall between the two
    // pictures.
    f.MoveTo(f.CentreOf(w().Panel1));
    // A deep copy is needed, since the redraw below paints the map view again.
    const QImage scrolled = f.form->MapView().Image().copy();
    f.form->RedrawMapView();
    const QImage redrawn = f.form->MapView().Image();
    int differing = 0;
    // Each differing pixel adds one, so a failure reports a single count instead of a message for
    // every pixel.
    for (int y = 0; y < redrawn.height(); ++y)
        for (int x = 0; x < redrawn.width(); ++x) differing += scrolled.pixel(x, y) != redrawn.pixel(x, y);
    EXPECT_EQ(differing, 0);
    scrolled.save(QString::fromStdString(f.ShotPath("scrolled_view")));
}

TEST_F(Scrolling, ViewSwitchCentresTheStrategicWindowAndComesBack) {
    // A map of 96 cells fixes the limits for the numbers below. Switching to the strategic view
    // moves the origin back by 9: 5 - 9 is held at 0, and 80 - 9 = 71 is held at 60. Switching
    // back adds 9, giving 9 and 69, so the first origin does not return once a limit has applied.
    s().MapWidth = s().MapHeight = 96;
    s().ViewOriginX = 5;
    s().ViewOriginY = 80;
    f.Click(w().sbtSTR);
    EXPECT_EQ(w().sbtSTR->Caption(), "TAC");
    EXPECT_EQ(s().ViewOriginX, 0);
    EXPECT_EQ(s().ViewOriginY, 60);
    EXPECT_FALSE(w().btSTAND->isEnabled());
    // Clicks on the map do nothing in the strategic view.
    const int done = s().Units[s().GMARKobj].Done;
    QTest::mouseClick(f.window(), Qt::RightButton, {}, QPoint(300, 300));
    EXPECT_EQ(s().Units[s().GMARKobj].Done, done);
    f.Shot("strategic_view");
    f.Click(w().sbtSTR);
    EXPECT_EQ(w().sbtSTR->Caption(), "STR");
    EXPECT_EQ(s().ViewOriginX, 9);
    EXPECT_EQ(s().ViewOriginY, 69);
    EXPECT_TRUE(w().btSTAND->isEnabled());
}

TEST_F(Scrolling, BlinkingStopsWhereItMustNot) {
    ASSERT_TRUE(IsPlayerUnit(s().GMARKobj));
    const int before = f.form->BlinkPhase();
    // Blinking must be seen first, or the unchanged phases below would prove nothing.
    EXPECT_TRUE(BlinksWithin(before, 1500));
    // Each undo restores the state, so every condition is tested alone and blinking is on again
    // for the last check.
    struct Case {
        const char* name;
        std::function<void()> apply, undo;
    } cases[] = {
        {"group selected", [&] { s().GroupMode = 1; }, [&] { s().GroupMode = 0; }},
        {"enemy phase", [&] { s().EnemyPhaseActive = 1; }, [&] { s().EnemyPhaseActive = 0; }},
        {"strategic view", [&] { f.Click(w().sbtSTR); }, [&] { f.Click(w().sbtSTR); }},
        {"blinking off", [&] { s().BlinkSelected = 0; }, [&] { s().BlinkSelected = 1; }},
    };
    for (const Case& c : cases) {
        c.apply();
        const int phase = f.form->BlinkPhase();
        // 700 ms spans two blink ticks of 300 ms, so a phase that still changes would be noticed.
        QTest::qWait(700);
        EXPECT_EQ(f.form->BlinkPhase(), phase) << c.name;
        c.undo();
    }
    // Another screen over the battle screen.
    platform::Form other(200, 100);
    int phase = -1;
    // ShowModal does not return until the form closes, so both timers are set beforehand and fire
    // inside its event loop. The first reads the phase with the other form already open; the
    // second compares it 700 ms later and closes the form, which lets the test go on.
    QTimer::singleShot(0, [&] { phase = f.form->BlinkPhase(); });
    QTimer::singleShot(700, [&] {
        EXPECT_EQ(f.form->BlinkPhase(), phase);
        other.Close();
    });
    f.modalCloser.stop();
    other.ShowModal();
    // The unit shows its mark again once the screen is active.
    EXPECT_TRUE(BlinksWithin(f.form->BlinkPhase(), 1500));
}

}  // namespace
}  // namespace kestrane
