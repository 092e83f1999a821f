// A new mission played as a player plays it: bought, briefed, a move and a turn, saved,
// abandoned, loaded back and left.
#include <gtest/gtest.h>

#include <QFile>
#include <QThread>
#include <fstream>
#include <iterator>

#include "e2e/flow_steps.h"

namespace kestrane::e2e {
namespace {

constexpr int kCell = 42, kViewCells = 18;

QPoint CellCentre(int cx, int cy) {
    return {1 + kCell * cx + kCell / 2, 1 + kCell * cy + kCell / 2};
}

int NavyPixels(const QImage& s, int cx, int cy) {
    int n = 0;
    for (int y = 1 + kCell * cy; y < 1 + kCell * (cy + 1); ++y)
        for (int x = 1 + kCell * cx; x < 1 + kCell * (cx + 1); ++x)
            if (Near(PixelOf(s, x, y), {0, 0, 128}, 10)) ++n;
    return n;
}

// A cell of the move area carries a small navy mark at its centre and nothing else navy.
bool MarkedForMove(const QImage& s, int cx, int cy) {
    const QPoint c = CellCentre(cx, cy);
    return Near(PixelOf(s, c.x(), c.y()), {0, 0, 128}, 10) && NavyPixels(s, cx, cy) < 20;
}

// A cell showing one of the player's units (drawn in navy).
bool ShowsPlayerUnit(const QImage& s, int cx, int cy) {
    return NavyPixels(s, cx, cy) >= 40;
}

struct Cell {
    int x = -1, y = -1;
};

Cell FirstPlayerUnit(const QImage& s) {
    for (int cy = 0; cy < kViewCells; ++cy)
        for (int cx = 0; cx < kViewCells; ++cx)
            if (ShowsPlayerUnit(s, cx, cy)) return {cx, cy};
    return {};
}

// The marked cell farthest from the unit, so that the move is plain to see.
Cell FarthestMarkedCell(const QImage& s, Cell from) {
    Cell best;
    int bestDistance = -1;
    for (int cy = 0; cy < kViewCells; ++cy)
        for (int cx = 0; cx < kViewCells; ++cx) {
            const int d = (cx - from.x) * (cx - from.x) + (cy - from.y) * (cy - from.y);
            if (MarkedForMove(s, cx, cy) && d > bestDistance) {
                best = {cx, cy};
                bestDistance = d;
            }
        }
    return best;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(MissionFlow, BuyBriefMoveStandSaveAbortLoadAndExit) {
    Session s;
    s.StartGame();
    NewGameToBriefing(s, at::MenuNewMission, 2);

    // One patrol boat bought: the points shown change and the purchase ends back at the briefing.
    ClickAt(s, at::BriefingProduction);
    E2E_EXPECT_SCREEN(s, PurchaseShown, "purchase", 15s);
    const QImage before = s.Screenshot().copy(kLeft + 170, kTop + 384, 60, 20);
    ClickAt(s, at::PurchaseFirstRow);
    ClickAt(s, at::PurchaseBuy);
    ASSERT_TRUE(
        s.WaitFor([&](const QImage& now) { return now.copy(kLeft + 170, kTop + 384, 60, 20) != before; }, 5s))
        << "the production points did not change";
    s.Screenshot("purchase-bought");
    ClickAt(s, at::PurchaseFinish);
    E2E_EXPECT_SCREEN(s, BriefingShown, "briefing-after-purchase", 15s);

    BriefingToBattle(s);
    s.Click(600, 300);  // any click closes the turn message
    E2E_EXPECT_SCREEN(
        s, [](const QImage& i) { return BattleShown(i) && !TurnMessageShown(i); }, "battle-turn-1", 10s);

    // Select a unit and move it to the far end of its move area.
    const QImage view = s.Screenshot();
    const Cell unit = FirstPlayerUnit(view);
    ASSERT_GE(unit.x, 0) << "no unit of the player in view";
    const QPoint unitAt = CellCentre(unit.x, unit.y);
    s.Click(unitAt.x(), unitAt.y());
    s.WaitForStillScreen(500ms, 5s);
    const QImage selected = s.Screenshot("battle-selected");
    const Cell goal = FarthestMarkedCell(selected, unit);
    ASSERT_GE(goal.x, 0) << "no move area shown";
    const QPoint goalAt = CellCentre(goal.x, goal.y);
    s.Click(goalAt.x(), goalAt.y(), 3);
    ASSERT_TRUE(s.WaitFor([&](const QImage& i) { return ShowsPlayerUnit(i, goal.x, goal.y); }, 15s))
        << "the unit did not arrive";
    s.WaitForStillScreen(500ms, 10s);
    s.Screenshot("battle-moved");

    // STAND for the rest until the enemy phase has run and the second turn's message is up.
    bool secondTurn = false;
    for (int i = 0; i < 120 && !secondTurn; ++i) {
        ClickAt(s, at::BattleStand);
        s.WaitForStillScreen(300ms, 10s);
        secondTurn = TurnMessageShown(s.Screenshot());
    }
    s.Screenshot("battle-turn-2-message");
    ASSERT_TRUE(secondTurn) << "the second turn did not come";

    // SAVE GAME saves the turn before: the file's turn is 1.
    ClickAt(s, at::TurnMessageSave);
    ASSERT_TRUE(WaitForWindow(s, "Tarn  Save game", 10s));
    s.Key("ctrl+a");
    s.Type("e2e flow");
    s.Key("Return");
    const std::string saved = s.DataRoot() + "/SAVE/e2e flow.sav";
    ASSERT_TRUE(s.WaitFor([&](const QImage&) { return QFile::exists(QString::fromStdString(saved)); }, 10s));
    const std::string bytes = ReadFile(saved);
    ASSERT_GT(bytes.size(), 64u);
    EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(bytes[3])), 1) << "the saved turn";
    s.WaitForStillScreen(500ms, 10s);
    if (TurnMessageShown(s.Screenshot())) s.Click(600, 300);

    // HQ, EXIT TO MENU, Yes: the mission ends aborted, then the menu.
    ClickAt(s, at::BattleHq);
    s.WaitForStillScreen(500ms, 10s);
    s.Screenshot("headquarters");
    ClickAt(s, at::HqExitToMenu);
    s.WaitForStillScreen(500ms, 10s);
    s.Key("alt+y");
    E2E_EXPECT_SCREEN(s, AbortedShown, "mission-aborted", 15s);
    ClickAt(s, at::EndOk);
    E2E_EXPECT_SCREEN(s, MenuShown, "menu-after-abort", 15s);

    // LOAD GAME of that file: the briefing, then the battle at turn 2.
    ClickAt(s, at::MenuLoadGame);
    ASSERT_TRUE(WaitForWindow(s, "Tarn  load game", 10s));
    s.Type("e2e flow.sav");
    s.Key("Return");
    E2E_EXPECT_SCREEN(s, BriefingShown, "briefing-loaded", 20s);
    ClickAt(s, at::BriefingOk);
    E2E_EXPECT_SCREEN(s, TurnMessageShown, "battle-loaded-turn-message", 30s);
    s.Click(600, 300);
    s.MoveMouse(300, 300);  // the turn label follows the mouse over the map
    s.WaitForStillScreen(500ms, 10s);
    s.Screenshot("battle-loaded");

    // HQ, EXIT TO WINDOWS, Yes: the program ends with code 0.
    ClickAt(s, at::BattleHq);
    s.WaitForStillScreen(500ms, 10s);
    ClickAt(s, at::HqExitToWindows);
    s.WaitForStillScreen(500ms, 10s);
    s.Key("alt+y");
    EXPECT_EQ(s.WaitForExit(15s), 0) << s.GameLog();
}

}  // namespace
}  // namespace kestrane::e2e
