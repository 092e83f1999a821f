// Input made before a screen was up is not played on it: a triple click on START GAME or a
// double click on the briefing's OK leaves the screen that follows it standing.
#include <gtest/gtest.h>

#include <QThread>

#include "e2e/flow_steps.h"

namespace kestrane::e2e {
namespace {

// Clicks of the left button `apartMs` apart on one spot, as a player's double or triple click.
void MultiClick(Session& s, const int (&at)[2], int clicks, int apartMs) {
    s.MoveMouse(at[0], at[1]);
    s.Xdotool({"click", "--repeat", QString::number(clicks), "--delay", QString::number(apartMs), "1"});
}

// The screen stays as it is for a while after the clicks: nothing queued acts on it.
void ExpectStays(Session& s, bool (*shown)(const QImage&), const std::string& name) {
    QThread::msleep(1500);
    s.WaitForStillScreen(500ms, 10s);
    EXPECT_TRUE(shown(s.Screenshot(name))) << name << " did not stay\n" << s.GameLog();
}

TEST(EarlyInput, TheLaterClicksOfADoubleOrTripleClickAreNotPlayedOnTheScreenTheFirstOneOpened) {
    Session s;
    s.StartGame();
    E2E_EXPECT_SCREEN(s, MenuShown, "early-input-menu", 40s);
    ClickAt(s, at::MenuNewMission);
    E2E_EXPECT_SCREEN(s, DifficultyShown, "early-input-difficulty", 15s);
    ClickAt(s, at::DifficultyCadet);
    ClickAt(s, at::DifficultyOk);
    E2E_EXPECT_SCREEN(s, SelectionShown, "early-input-selection", 15s);
    s.Click(at::SelectionRow1[0], at::SelectionRow1[1] + 19);
    QThread::msleep(300);

    MultiClick(s, at::SelectionStart, 3, 100);
    E2E_EXPECT_SCREEN(s, BriefingShown, "early-input-briefing", 20s);
    ExpectStays(s, BriefingShown, "early-input-briefing-stays");

    MultiClick(s, at::BriefingOk, 2, 250);
    E2E_EXPECT_SCREEN(s, MissionPictureShown, "early-input-mission-picture", 15s);
    ExpectStays(s, MissionPictureShown, "early-input-mission-picture-stays");

    // The screens still take the clicks made after they were shown.
    s.Click(500, 400);
    E2E_EXPECT_SCREEN(s, TurnMessageShown, "early-input-battle-turn-message", 30s);
}

}  // namespace
}  // namespace kestrane::e2e
