// Scrolling, the view switch and the blinking through the battle screen's window.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/battle_screen_fixture.h"
#include "ingame/message_dialog.h"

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

// An edge strip stops the running scroll before it starts its own, except the right one: a
// scroll running another way goes on when the view cannot move east. Each case starts a scroll
// along the other axis, so that its ticks leave the border the second strip looks at.
TEST_F(Scrolling, EveryEdgeButTheRightOneStopsTheRunningScroll) {
    const int eastLimit = s().MapWidth - 18, southLimit = s().MapHeight - 18;
    const struct {
        const char* name;
        QPoint first, second;
        int x, y;  // the view when the mouse reaches the second strip
        bool runs;
    } cases[] = {
        {"left edge at the western border", {300, 766}, {0, 300}, 0, 5, false},
        {"top edge at the northern border", {1022, 300}, {300, 0}, 5, 0, false},
        {"bottom edge at the southern border", {1022, 300}, {300, 766}, 5, southLimit, false},
        {"right edge at the eastern border", {300, 0}, {1022, 300}, eastLimit, 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.MoveTo(f.CentreOf(w().Panel1));
        s().ViewOriginX = c.x == 0 ? 5 : c.x;
        s().ViewOriginY = c.y == 0 ? 5 : c.y;
        f.MoveTo(c.first);
        ASSERT_TRUE(f.form->ScrollTimerRunning());
        const int running = f.form->ScrollDirectionNow();
        if (c.x == 0 || c.x == eastLimit) s().ViewOriginX = c.x;
        if (c.y == 0 || c.y == southLimit) s().ViewOriginY = c.y;
        f.MoveTo(c.second);
        EXPECT_EQ(f.form->ScrollTimerRunning(), c.runs);
        if (c.runs) {
            EXPECT_EQ(f.form->ScrollDirectionNow(), running);
        }
    }
    f.MoveTo(f.CentreOf(w().Panel1));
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

// One scroll step each way: the shifted picture with its new strip equals the view drawn anew.
// The selected unit stands next to the side the view moves to, so that its range circle
// reaches into the new strip.
TEST_F(Scrolling, ScrolledViewEqualsTheRedrawnViewRangeCircleIncluded) {
    const int maxX = s().MapWidth - 18, maxY = s().MapHeight - 18;
    const struct {
        const char* name;
        QPoint edge;
        int column, row;               // of the unit in the view before the step (0: any)
        int lowX, highX, lowY, highY;  // allowed origins
    } cases[] = {
        {"east", {1022, 300}, 18, 0, 0, maxX - 1, 0, maxY},
        {"west", {0, 300}, 1, 0, 1, maxX, 0, maxY},
        {"north", {300, 0}, 0, 1, 0, maxX, 1, maxY},
        {"south", {300, 766}, 0, 18, 0, maxX, 0, maxY - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A free sea cell with a view origin that puts it there.
        int ox = -1, oy = -1;
        Cell at{0, 0};
        for (int y = 1; y <= s().MapHeight && at.x == 0; ++y)
            for (int x = 1; x <= s().MapWidth && at.x == 0; ++x) {
                ox = c.column != 0 ? x - c.column : std::clamp(x - 9, c.lowX, c.highX);
                oy = c.row != 0 ? y - c.row : std::clamp(y - 9, c.lowY, c.highY);
                if (ox >= c.lowX && ox <= c.highX && oy >= c.lowY && oy <= c.highY &&
                    s().MapGrid(x, y) < 100 && s().GpM(x, y) == 0)
                    at = {x, y};
            }
        ASSERT_NE(at.x, 0);
        s().ViewOriginX = ox;
        s().ViewOriginY = oy;
        const UnitId unit = f.PlaceOwn(30, at);
        f.LeftClickCell(at.x, at.y);
        ASSERT_EQ(s().GMARKobj, unit);
        s().ShowRangeCircle = 1;
        f.form->RedrawMapView();
        s().BlinkSelected = 0;  // no blink drawing between the two pictures
        f.MoveTo(c.edge);
        ASSERT_TRUE(Within([&] { return s().ViewOriginX != ox || s().ViewOriginY != oy; }));
        f.MoveTo(f.CentreOf(w().Panel1));
        const QImage scrolled = f.form->MapView().Image().copy();
        f.form->RedrawMapView();
        const QImage redrawn = f.form->MapView().Image();
        int differing = 0;
        for (int y = 0; y < redrawn.height(); ++y)
            for (int x = 0; x < redrawn.width(); ++x)
                differing += scrolled.pixel(x, y) != redrawn.pixel(x, y);
        EXPECT_EQ(differing, 0);
        scrolled.save(QString::fromStdString(f.ShotPath(std::string("scrolled_view_") + c.name)));
    }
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
    EXPECT_TRUE(BlinksWithin(before, 3000));
    struct Case {
        const char* name;
        std::function<void()> apply, undo;
    } cases[] = {
        {"group selected", [&] { s().GroupMode = 1; }, [&] { s().GroupMode = 0; }},
        {"enemy phase", [&] { s().EnemyPhaseActive = 1; }, [&] { s().EnemyPhaseActive = 0; }},
        {"strategic view", [&] { f.Click(w().sbtSTR); }, [&] { f.Click(w().sbtSTR); }},
        {"blinking off", [&] { s().BlinkSelected = 0; }, [&] { s().BlinkSelected = 1; }},
    };
    // Sampled every 20 ms, so that any toggle shows, an even number of them too.
    for (const Case& c : cases) {
        c.apply();
        EXPECT_FALSE(BlinksWithin(f.form->BlinkPhase(), 700)) << c.name;
        c.undo();
    }
    // Another screen over the battle screen.
    platform::Form other(200, 100);
    int phase = -1;
    bool toggled = false;
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout, [&] {
        if (phase < 0) phase = f.form->BlinkPhase();
        toggled = toggled || f.form->BlinkPhase() != phase;
    });
    QTimer::singleShot(0, [&] { sample.start(20); });
    QTimer::singleShot(700, [&] {
        sample.stop();
        other.Close();
    });
    f.modalCloser.stop();
    other.ShowModal();
    EXPECT_GE(phase, 0);
    EXPECT_FALSE(toggled) << "another screen active";
    // The unit shows its mark again once the screen is active.
    EXPECT_TRUE(BlinksWithin(f.form->BlinkPhase(), 3000));
}

// Pixels of the mini-map that none of its cell colours explain: the inverting view frame.
// Scenario 65's land is olive; the frame over it and over every other cell colour is none of them.
struct FrameCount {
    int onFrame = 0, elsewhere = 0, frameLength = 0;
};
FrameCount CountFramePixels(const QImage& mini, const GameState& s) {
    static const QRgb kCellColours[] = {qRgb(0, 0, 255),   qRgb(0, 0, 128),     qRgb(255, 0, 0),
                                        qRgb(255, 255, 0), qRgb(192, 192, 192), qRgb(128, 128, 0)};
    const int scale = s.MiniMapScale, left = scale * s.ViewOriginX, top = scale * s.ViewOriginY;
    const int right = left + scale * MapViewCols - 1, bottom = top + scale * MapViewRows - 1;
    FrameCount n;
    for (int y = 0; y < mini.height(); ++y)
        for (int x = 0; x < mini.width(); ++x) {
            const bool outline = x >= left && x <= right && y >= top && y <= bottom &&
                                 (x == left || x == right || y == top || y == bottom);
            n.frameLength += outline;
            const QRgb p = mini.pixel(x, y) | 0xFF000000u;
            if (std::find(std::begin(kCellColours), std::end(kCellColours), p) != std::end(kCellColours))
                continue;
            ++(outline ? n.onFrame : n.elsewhere);
        }
    return n;
}

// The mini-map as the window shows it.
QImage ShownMiniMap(BattleScreenFixture& f) {
    const QWidget& mini = f.form->MiniMap();
    const QImage window = f.form->screen()->grabWindow(f.form->winId()).toImage();
    return window.copy(QRect(mini.mapTo(f.form.get(), QPoint(0, 0)), mini.size()));
}

// A turn start with batteries far apart: the turn message closes, the view re-centres on each
// battery and then on the first ship; in every pause and afterwards the mini-map shows one
// whole frame, where the view stands.
TEST(MiniMapViewFrame, OneFrameWhereTheViewStandsThroughATurnStartWithBatteries) {
    BattleScreenFixture f;
    TF70_PORUKA message{f.screens};
    f.screens.message = &message;
    f.SetUpScenario(65);
    f.Show();
    GameState& s = f.state();
    const Cell corners[] = {{5, 5}, {s.MapWidth - 5, 5}, {5, s.MapHeight - 5}};
    for (const Cell want : corners) {
        Cell at{0, 0};
        for (int r = 0; r < 10 && at.x == 0; ++r)
            for (int dx = -r; dx <= r && at.x == 0; ++dx)
                for (int dy = -r; dy <= r && at.x == 0; ++dy) {
                    const Cell c{want.x + dx, want.y + dy};
                    if (s.MapGrid(c.x, c.y) < 59901 && s.GpM(c.x, c.y) == 0) at = c;
                }
        ASSERT_NE(at.x, 0);
        const UnitId battery = f.PlaceOwn(100, at);
        s.Units[battery].Done = 1;  // placed during the turn, as a deployed battery is
    }
    auto shown = [&] { return ShownMiniMap(f); };
    std::set<std::pair<int, int>> origins;
    int checked = 0;
    auto check = [&](const char* when) {
        const FrameCount n = CountFramePixels(shown(), s);
        EXPECT_EQ(n.elsewhere, 0) << when << " at view " << s.ViewOriginX << "," << s.ViewOriginY;
        EXPECT_EQ(n.onFrame, n.frameLength) << when << " at view " << s.ViewOriginX << "," << s.ViewOriginY;
        ++checked;
    };
    f.form->onPause = [&] {
        origins.insert({s.ViewOriginX, s.ViewOriginY});
        check("in a pause");
    };
    for (int i = 0; i < 60 && s.GVREME == 1; ++i) f.Click(f.form->Widgets().btSTAND);
    f.form->onPause = nullptr;
    ASSERT_EQ(s.GVREME, 2);
    EXPECT_GE(f.modalsClosed, 1) << "the turn message";
    EXPECT_GE(origins.size(), 4u) << "the view did not re-centre on the batteries";
    EXPECT_GT(checked, 20);
    check("after the turn start");
    shown().save(QString::fromStdString(f.ShotPath("mini_map_after_turn_start")));
}

// A screen closed over the battle screen leaves it to be painted afresh; the mini-map clicked
// before that paint has run (the paint then comes in the middle of the frame's move) still
// shows one frame, where the view went.
TEST(MiniMapViewFrame, AClickRightAfterAScreenOverTheBattleClosedLeavesOneFrame) {
    BattleScreenFixture f;
    f.SetUpScenario(65);
    f.Show();
    GameState& s = f.state();
    QWidget& mini = f.form->MiniMap();
    auto shown = [&] { return ShownMiniMap(f); };
    const std::pair<int, int> start{s.ViewOriginX, s.ViewOriginY};
    platform::Form other(300, 200);
    f.modalCloser.stop();
    QTimer::singleShot(0, [&] { other.Close(); });
    other.ShowModal();
    QTest::mouseClick(f.window(), Qt::LeftButton, {}, mini.mapTo(f.form.get(), QPoint(100, 60)));
    ASSERT_NE(std::make_pair(s.ViewOriginX, s.ViewOriginY), start);
    const FrameCount n = CountFramePixels(shown(), s);
    EXPECT_EQ(n.elsewhere, 0);
    EXPECT_EQ(n.onFrame, n.frameLength);
    shown().save(QString::fromStdString(f.ShotPath("mini_map_click_after_a_screen_closed")));
}

}  // namespace
}  // namespace kestrane
