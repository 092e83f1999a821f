// Input made before a screen was up, or while the game paused, is not played on the next
// screen: clicks during the splash's loading open nothing on the menu, and a double click on
// START GAME or on the briefing's OK leaves the screen that follows it standing.
#include <gtest/gtest.h>

#include <QThread>

#include "e2e/flow_steps.h"

namespace kestrane::e2e {
namespace {

// The splash's yellow "LOADING..." under way.
bool SplashLoadingShown(const QImage& screen) {
    int yellow = 0;
    for (int y = 642; y < 657; ++y)
        for (int x = 478; x < 578; ++x) yellow += Near(PixelOf(screen, x, y), {255, 255, 0}, 60) ? 1 : 0;
    return yellow > 20;
}

// Two clicks of the left button `apartMs` apart, as a player's double click.
void DoubleClick(Session& s, const int (&at)[2], int apartMs) {
    s.MoveMouse(at[0], at[1]);
    s.Xdotool({"click", "--repeat", "2", "--delay", QString::number(apartMs), "1"});
}

// The screen stays as it is for a while after the clicks: nothing queued acts on it.
void ExpectStays(Session& s, bool (*shown)(const QImage&), const std::string& name) {
    QThread::msleep(1500);
    s.WaitForStillScreen(500ms, 10s);
    EXPECT_TRUE(shown(s.Screenshot(name))) << name << " did not stay\n" << s.GameLog();
}

TEST(EarlyInput, ClicksDuringTheSplashAndSecondClicksOfADoubleClickAreNotPlayedOnTheNextScreen) {
    Session s;
    s.StartGame();
    // Clicks where the menu's HALL OF FAME will be, while the splash loads and pauses.
    ASSERT_TRUE(s.WaitFor(SplashLoadingShown, 40s)) << s.GameLog();
    s.Screenshot("early-input-splash-loading");
    for (int i = 0; i < 3; ++i) ClickAt(s, at::MenuHallOfFame);
    E2E_EXPECT_SCREEN(s, MenuShown, "early-input-menu", 40s);
    ExpectStays(s, MenuShown, "early-input-menu-stays");

    ClickAt(s, at::MenuNewMission);
    E2E_EXPECT_SCREEN(s, DifficultyShown, "early-input-difficulty", 15s);
    ClickAt(s, at::DifficultyCadet);
    ClickAt(s, at::DifficultyOk);
    E2E_EXPECT_SCREEN(s, SelectionShown, "early-input-selection", 15s);
    s.Click(at::SelectionRow1[0], at::SelectionRow1[1] + 19);
    QThread::msleep(300);

    DoubleClick(s, at::SelectionStart, 100);
    E2E_EXPECT_SCREEN(s, BriefingShown, "early-input-briefing", 20s);
    ExpectStays(s, BriefingShown, "early-input-briefing-stays");

    DoubleClick(s, at::BriefingOk, 250);
    E2E_EXPECT_SCREEN(s, MissionPictureShown, "early-input-mission-picture", 15s);
    ExpectStays(s, MissionPictureShown, "early-input-mission-picture-stays");

    // The screens still take the clicks made after they were shown.
    s.Click(500, 400);
    E2E_EXPECT_SCREEN(s, TurnMessageShown, "early-input-battle-turn-message", 30s);
}

}  // namespace
}  // namespace kestrane::e2e
