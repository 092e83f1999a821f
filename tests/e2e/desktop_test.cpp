// The desktop the game finds: at 1024 by 768 it is left alone; on a larger one the display-mode
// helper is asked for 1024 by 768 and, when the player leaves, for the desktop's own mode
// again, and the battle screen scrolls by its N, W, E, S panels.
#include <gtest/gtest.h>

#include <QThread>

#include "e2e/flow_steps.h"

namespace kestrane::e2e {
namespace {

using Starts = std::vector<std::vector<std::string>>;

TEST(Desktop, AtTheGamesOwnSizeNothingIsStarted) {
    Session s(1024, 768);
    s.StartGame();
    E2E_EXPECT_SCREEN(s, MenuShown, "desktop-1024-menu", 40s);
    ClickAt(s, at::MenuExitGame);
    EXPECT_EQ(s.WaitForExit(15s), 0) << s.GameLog();
    EXPECT_EQ(s.StartedPrograms(), Starts{});
}

TEST(Desktop, ALargerDesktopIsSwitchedAndRestoredAndTheBattleScrollsByItsPanels) {
    Session s(1280, 1024);
    s.StartGame();
    // The notice of the switch, yellow on the splash's black, during the waits around it.
    QImage notice;
    EXPECT_TRUE(s.WaitFor(
        [&](const QImage& i) {
            notice = i;
            return InkIn(i, 10, 26, 330, 42, {255, 255, 0}, 60);
        },
        20s))
        << "CHANGING SCREEN RESOLUTION was not seen";
    notice.save(QString(KESTRANE_BUILD_DIR "/e2e/desktop-1280-notice.png"));
    NewGameToBriefing(s, at::MenuNewMission, 2);
    EXPECT_EQ(s.StartedPrograms(), (Starts{{"velmora.bat", "/w1024", "/h768", "/b24"}}));
    BriefingToBattle(s);
    s.Click(600, 300);  // the turn message goes
    s.MoveMouse(300, 300);
    s.WaitForStillScreen(500ms, 10s);
    const QImage before = s.Screenshot("desktop-1280-battle");
    EXPECT_TRUE(Shows(before, {{at::ScrollNorth[0], at::ScrollNorth[1], {192, 192, 192}}}))
        << "the scroll panels are shown";

    // Resting on a panel scrolls the map until the mouse leaves it for the mini-map.
    s.MoveMouse(at::ScrollSouth[0], at::ScrollSouth[1]);
    QThread::msleep(400);
    s.MoveMouse(860, 100);
    s.WaitForStillScreen(500ms, 10s);
    const QImage after = s.Screenshot("desktop-1280-scrolled");
    EXPECT_NE(before.copy(1, 1, 756, 756), after.copy(1, 1, 756, 756)) << "the map did not scroll";

    ClickAt(s, at::BattleHq);
    s.WaitForStillScreen(500ms, 10s);
    ClickAt(s, at::HqExitToWindows);
    s.WaitForStillScreen(500ms, 10s);
    s.Key("alt+y");
    EXPECT_EQ(s.WaitForExit(15s), 0) << s.GameLog();
    EXPECT_EQ(s.StartedPrograms(), (Starts{{"velmora.bat", "/w1024", "/h768", "/b24"},
                                           {"velmora.bat", "/w1280", "/h1024", "/b24"}}));
}

// A desktop the helper does not switch (the stand-in switches nothing) that is smaller than the
// game's screens: a box names both sizes, its OK ends the program, and the desktop's own mode
// is asked for again.
TEST(Desktop, ASmallerDesktopThatStaysSmallIsNamedInABoxAndTheProgramEnds) {
    const struct { int width, height; } cases[] = {{800, 600}, {1024, 600}};
    for (const auto& c : cases) {
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        SCOPED_TRACE(size);
        Session s(c.width, c.height);
        s.StartGame();
        ASSERT_TRUE(MessageBoxShown(s, 40s)) << s.GameLog();
        s.WaitForStillScreen(300ms, 5s);
        s.Screenshot("desktop-" + size + "-too-small");
        s.Key("Return");
        EXPECT_EQ(s.WaitForExit(15s), 0) << s.GameLog();
        EXPECT_EQ(s.StartedPrograms(), (Starts{{"velmora.bat", "/w1024", "/h768", "/b24"},
                                               {"velmora.bat", "/w" + std::to_string(c.width),
                                                "/h" + std::to_string(c.height), "/b24"}}));
    }
}

}  // namespace
}  // namespace kestrane::e2e
