// The fire-target wait of a port battery at the start of a loaded game's turn: what is done
// inside it (a purchase and its deployment) leaves the headquarters shut until the battery has
// fired, the mission then ends once, and the program's exit asked for inside the wait ends it.
#include <gtest/gtest.h>

#include <QThread>

#include "e2e/derived_data.h"
#include "e2e/flow_steps.h"

namespace kestrane::e2e {
namespace {

constexpr int kCell = 42;
constexpr int kFighterRow = 27;  // of the purchase grid
constexpr int kProduction[] = {796, 497};
constexpr int kFirstDeploymentRow[] = {758 + 60, 208 + 10};

// The centre of a map cell in the view standing at (viewX, viewY).
QPoint CellCentre(const BatteryWait& w, int x, int y) {
    return {1 + kCell * (x - w.viewX - 1) + kCell / 2, 1 + kCell * (y - w.viewY - 1) + kCell / 2};
}

// HQ's caption is navy while the button takes clicks, grey while it is switched off.
bool HqOn(const QImage& s) {
    return InkIn(s, 918, 471, 958, 486, {0, 0, 128}, 30);
}

// The message dialog is a window of its own over the battle screen.
bool MessageUp(Session& s) {
    for (const Session::Window& w : s.GameWindows())
        if (w.width >= 300 && w.width < 800 && w.height >= 150 && w.height < 600) return true;
    return false;
}

// An 800 by 600 screen over the battle (the headquarters, the purchase).
bool ScreenOverBattle(Session& s) {
    for (const Session::Window& w : s.GameWindows())
        if (w.width == 800 && w.height == 600) return true;
    return false;
}

// LOAD GAME of the staged file, its briefing, the turn message closed: the battery turns, finds
// the destroyer and waits for the player's target.
void LoadIntoTheWait(Session& s, const BatteryWait& w) {
    E2E_EXPECT_SCREEN(s, MenuShown, "wait-menu", 40s);
    ClickAt(s, at::MenuLoadGame);
    ASSERT_TRUE(WaitForWindow(s, "Tarn  load game", 10s));
    s.Type(w.fileName);
    s.Key("Return");
    E2E_EXPECT_SCREEN(s, BriefingShown, "wait-briefing", 20s);
    ClickAt(s, at::BriefingOk);
    E2E_EXPECT_SCREEN(s, TurnMessageShown, "wait-turn-message", 30s);
    s.Click(600, 300);
    E2E_EXPECT_SCREEN(
        s, [&](const QImage& i) { return BattleShown(i) && !MessageUp(s) && !HqOn(i); }, "wait-battery-waits",
        20s);
    s.WaitForStillScreen(500ms, 10s);
}

TEST(FireTargetWait, ABuyInsideItKeepsHqShutUntilTheShotAndTheMissionEndsOnce) {
    Session s;
    const BatteryWait w = StageBatteryWait(s.DataRoot());
    ASSERT_NE(w.freeLandX, 0);
    s.StartGame();
    LoadIntoTheWait(s, w);

    // Production, one fighter, FINISH; the prompt, the list, the fighter placed near the port.
    ClickAt(s, kProduction);
    E2E_EXPECT_SCREEN(s, PurchaseShown, "wait-purchase", 15s);
    const QImage before = s.Screenshot().copy(kLeft + 170, kTop + 384, 60, 20);
    ClickAt(s, at::PurchaseFirstRow);
    for (int r = 1; r < kFighterRow; ++r) s.Key("Down");
    ClickAt(s, at::PurchaseBuy);
    ASSERT_TRUE(
        s.WaitFor([&](const QImage& now) { return now.copy(kLeft + 170, kTop + 384, 60, 20) != before; }, 5s))
        << "the fighter was not bought";
    ClickAt(s, at::PurchaseFinish);
    E2E_EXPECT_SCREEN(
        s, [&](const QImage& i) { return !PurchaseShown(i) && MessageUp(s); }, "wait-deployment-prompt", 15s);
    s.Click(600, 300);
    E2E_EXPECT_SCREEN(
        s, [&](const QImage& i) { return BattleShown(i) && !MessageUp(s); }, "wait-list", 10s);
    ClickAt(s, kFirstDeploymentRow);
    QThread::msleep(300);
    const QPoint land = CellCentre(w, w.freeLandX, w.freeLandY);
    s.Click(land.x(), land.y());
    E2E_EXPECT_SCREEN(
        s, [&](const QImage&) { return MessageUp(s); }, "wait-deployment-complete", 10s);
    s.Click(600, 300);
    E2E_EXPECT_SCREEN(
        s, [&](const QImage& i) { return BattleShown(i) && !MessageUp(s); }, "wait-fighter-placed", 10s);
    s.WaitForStillScreen(500ms, 10s);

    // Still waiting for the target: HQ is shut and a click on it opens nothing.
    EXPECT_FALSE(HqOn(s.Screenshot("wait-hq-after-deployment")));
    ClickAt(s, at::BattleHq);
    s.WaitForStillScreen(500ms, 10s);
    EXPECT_FALSE(ScreenOverBattle(s)) << "the headquarters opened inside the wait";
    ASSERT_FALSE(AbortedShown(s.Screenshot()));

    // The battery fires at the destroyer until its fire points or the target are used up.
    const QPoint enemy = CellCentre(w, w.enemyX, w.enemyY);
    bool released = false;
    for (int shot = 0; shot < 8 && !released; ++shot) {
        s.Click(enemy.x(), enemy.y(), 3);
        released = s.WaitFor(HqOn, 3s);
    }
    s.Screenshot("wait-after-the-shots");
    ASSERT_TRUE(released) << "the wait did not end with the shots";
    s.WaitForStillScreen(500ms, 10s);

    // HQ, EXIT TO MENU, Yes: one end screen, then the menu and a clean exit.
    ClickAt(s, at::BattleHq);
    s.WaitForStillScreen(500ms, 10s);
    ClickAt(s, at::HqExitToMenu);
    s.WaitForStillScreen(500ms, 10s);
    s.Key("alt+y");
    E2E_EXPECT_SCREEN(s, AbortedShown, "wait-mission-aborted", 15s);
    ClickAt(s, at::EndOk);
    E2E_EXPECT_SCREEN(s, MenuShown, "wait-menu-after-abort", 15s);
    s.WaitForStillScreen(1s, 10s);
    EXPECT_TRUE(MenuShown(s.Screenshot("wait-menu-stays")));
    EXPECT_FALSE(MessageBoxShown(s, 500ms));
    ClickAt(s, at::MenuExitGame);
    EXPECT_EQ(s.WaitForExit(15s), 0) << s.GameLog();
}

TEST(FireTargetWait, AltF4OrAWindowCloseInsideItEndsTheProgram) {
    for (const bool altF4 : {true, false}) {
        SCOPED_TRACE(altF4 ? "Alt+F4" : "a window-system close");
        Session s;
        const BatteryWait w = StageBatteryWait(s.DataRoot());
        ASSERT_NE(w.enemyX, 0);
        s.StartGame();
        LoadIntoTheWait(s, w);
        if (altF4) {
            s.Key("alt+F4");
        } else {
            Session::Window battle;
            for (const Session::Window& win : s.GameWindows())
                if (win.width == 1024 && win.height == 768) battle = win;
            ASSERT_FALSE(battle.id.empty());
            ASSERT_TRUE(s.RequestClose(battle));
        }
        ASSERT_TRUE(MessageBoxShown(s, 10s)) << "GAME OVER. NEXT TIME USE EXIT BUTTON";
        s.Screenshot(altF4 ? "wait-alt-f4-message" : "wait-close-message");
        s.Key("Return");
        EXPECT_EQ(s.WaitForExit(10s), 0) << s.GameLog();
    }
}

}  // namespace
}  // namespace kestrane::e2e
