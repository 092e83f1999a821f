// Units bought during a mission are units like any other: bought at the briefing, placed by air
// deployment on the battle screen, bought mid-mission from the headquarters, raised by a
// technology, they come back from a saved game as they were (also while they still wait for
// placement), and the turn engine moves them and refills them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "battle/in_game_screens_fixture.h"
#include "engine/load_game_flow.h"
#include "engine/turn_sequence.h"
#include "engine/zone_lanes.h"
#include "state/resets.h"
#include "state/saved_game.h"
#include "state/tech_bonus.h"
#include "state/unit_classes.h"
#include "support/scenario_setup.h"
#include "support/scripted_player.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

using namespace testing_support;
namespace fs = std::filesystem;

struct Loaded {
    TestGame t;
    bool ok = false;
};

// The test's own folder for its saved games, gone with the test.
struct SaveFolder {
    const fs::path path = fs::temp_directory_path() / ("kestrane_bought_" + std::to_string(::getpid()));
    SaveFolder() { fs::create_directories(path); }
    ~SaveFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
};

// The turn briefing's SAVE GAME (the previous turn) into a file, then LOAD GAME from the menu of
// a fresh program.
std::unique_ptr<Loaded> SaveAndLoad(InGameFixture& f, const fs::path& folder, const std::string& name) {
    Game& game = f.game();
    FakeScreen saver(&game.state);
    saver.saveAnswer = (folder / name).string();
    ScreenServices* screen = game.screen;
    game.screen = &saver;
    --game.state.GVREME;
    SaveGame(game);
    ++game.state.GVREME;
    game.screen = screen;
    EXPECT_TRUE(saver.messageBoxes.empty()) << (saver.messageBoxes.empty() ? "" : saver.messageBoxes[0]);

    auto l = std::make_unique<Loaded>();
    PrepareMenuState(l->t.game, game.globals.GameDir);
    l->t.screen.openAnswer = SaveFilePathFor(folder, name).string();
    l->ok = LoadGameFlow(l->t.game);
    EXPECT_TRUE(l->ok) << (l->t.screen.messageBoxes.empty() ? "" : l->t.screen.messageBoxes[0]);
    return l;
}

// Every player unit, the technologies, the points and the deployment as they were saved.
void ExpectSamePlayerSide(const GameState& a, const GameState& b) {
    EXPECT_EQ(b.PlayerMoney, a.PlayerMoney);
    EXPECT_EQ(b.BrBROD, a.BrBROD);
    EXPECT_EQ(b.AirDeploymentMode, a.AirDeploymentMode);
    for (int c = 0; c <= TechCategoryMax; ++c)
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(b.TechBonusTable[1][c][k], a.TechBonusTable[1][c][k]) << c << "," << k;
    for (int slot = 1; slot <= a.BrBROD; ++slot) {
        const UnitRecord& x = a.Units[PlayerUnitId(slot)];
        const UnitRecord& y = b.Units[PlayerUnitId(slot)];
        SCOPED_TRACE("slot " + std::to_string(slot));
        EXPECT_EQ(y.Alive, x.Alive);
        if (x.Alive == 0) continue;
        EXPECT_EQ(y.TIP, x.TIP);
        EXPECT_EQ(y.X, x.X);
        EXPECT_EQ(y.Y, x.Y);
        EXPECT_EQ(y.IME, x.IME);
        EXPECT_EQ(y.oklop, x.oklop);
        EXPECT_EQ(y.PALJBA, x.PALJBA);
        EXPECT_EQ(y.Speed, x.Speed);
        EXPECT_EQ(y.RangeClass, x.RangeClass);
        if (x.X != 0) {
            EXPECT_EQ(b.MapGrid(x.X, x.Y), PlayerUnitId(slot));
        }
    }
}

std::vector<UnitId> NewUnits(const GameState& s, const std::vector<bool>& before) {
    std::vector<UnitId> ids;
    for (int slot = 1; slot <= 100; ++slot)
        if (s.Units[PlayerUnitId(slot)].Alive != 0 && !before[static_cast<std::size_t>(slot)])
            ids.push_back(PlayerUnitId(slot));
    return ids;
}
std::vector<bool> LiveSlots(const GameState& s) {
    std::vector<bool> live(101, false);
    for (int slot = 1; slot <= 100; ++slot)
        live[static_cast<std::size_t>(slot)] = s.Units[PlayerUnitId(slot)].Alive != 0;
    return live;
}

// A land cell near an own port where a bought unit may go, with the view put over it.
std::optional<Cell> PlacementCell(InGameFixture& f) {
    GameState& s = f.state();
    for (int p = 1; p <= s.PortCount(); ++p) {
        if (s.Ports[p].Owner != OwnerPlayer) continue;
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy) {
                const int x = s.Ports[p].x + dx, y = s.Ports[p].y + dy;
                if (x < 1 || y < 1 || x > s.MapWidth || y > s.MapHeight || IsUnitId(s.MapGrid(x, y)))
                    continue;
                if (!CanPlaceAircraft(f.game(), x, y, OwnerPlayer)) continue;
                s.ViewOriginX = std::clamp(x - MapViewCols / 2, 0, s.MapWidth - MapViewCols);
                s.ViewOriginY = std::clamp(y - MapViewRows / 2, 0, s.MapHeight - MapViewRows);
                return Cell{x, y};
            }
    }
    return std::nullopt;
}

TEST(PurchasedUnits, BoughtPlacedAndRaisedUnitsSurviveSaveAndLoadAndPlayOn) {
    const SaveFolder folder;
    InGameFixture f(65, false);
    GameState& s = f.state();
    s.PlayerMoney = 3000;
    ASSERT_EQ(s.GVREME, 0);
    const std::vector<bool> atStart = LiveSlots(s);

    // At the briefing: a destroyer, two fighters and a port battery.
    InGameFixture::RunModal(*f.purchase, [&] {
        for (int row : {5, 27, 27, 42}) {
            InGameFixture::SelectRow(f.purchase->DG1, row);
            InGameFixture::Click(*f.purchase, f.purchase->btKUPI);
        }
        InGameFixture::Click(*f.purchase, f.purchase->BTfinish);
    });
    EXPECT_EQ(f.frontEnd.calls, std::vector<std::string>{"ShowObjective"});
    const std::vector<UnitId> briefingUnits = NewUnits(s, atStart);
    ASSERT_EQ(briefingUnits.size(), 4u);
    EXPECT_EQ(s.AirDeploymentMode, 1);
    EXPECT_EQ(UnitsWaitingForPlacement(s), 3);

    f.battle.Show();  // turn 1
    ASSERT_EQ(s.GVREME, 1);
    {
        // Saved at the turn-1 briefing while the three still wait for placement.
        const auto loaded = SaveAndLoad(f, folder.path, "Waiting");
        ASSERT_TRUE(loaded->ok);
        ExpectSamePlayerSide(s, loaded->t.state());
        EXPECT_EQ(UnitsWaitingForPlacement(loaded->t.state()), 3);
        EXPECT_EQ(loaded->t.state().UnitsToDeploy, 3);
    }

    // Placed from the deployment list, each on a free cell near an own port.
    for (int placed = 0; placed < 3 && s.AirDeploymentMode != 0; ++placed) {
        f.battle.form->repaint();  // the list is drawn at every paint
        UnitId next = 0;
        for (UnitId id : briefingUnits)
            if (WaitsForPlacement(s, id)) {
                next = id;
                break;
            }
        ASSERT_NE(next, 0);
        ASSERT_GT(s.Units[next].Y2, 0);
        QTest::mouseClick(f.battle.window(), Qt::LeftButton, {},
                          QPoint(758 + 60, 208 + (s.Units[next].Y2 - 1) * 23 + 10));
        ASSERT_EQ(s.DeployingUnit, next);
        const std::optional<Cell> cell = PlacementCell(f);
        ASSERT_TRUE(cell.has_value());
        f.battle.LeftClickCell(cell->x, cell->y);
        EXPECT_EQ(s.Units[next].X, cell->x);
        EXPECT_EQ(s.MapGrid(cell->x, cell->y), next);
    }
    EXPECT_EQ(s.AirDeploymentMode, 0);
    EXPECT_EQ(UnitsWaitingForPlacement(s), 0);

    // Mid-mission from the headquarters: a cruiser, and armour for the destroyers.
    const std::vector<bool> beforeHq = LiveSlots(s);
    InGameFixture::RunModal(*f.hq, [&] {
        InGameFixture::WhenShown(*f.purchase, [&] {
            InGameFixture::SelectRow(f.purchase->DG1, 13);
            InGameFixture::Click(*f.purchase, f.purchase->btKUPI);
            InGameFixture::Click(*f.purchase, f.purchase->BTfinish);
        });
        InGameFixture::Click(*f.hq, f.hq->btBUY);
        InGameFixture::Settle();
    });
    InGameFixture::RunModal(*f.hq, [&] {
        InGameFixture::WhenShown(*f.tech, [&] {
            InGameFixture::SelectRow(f.tech->DG1, 8);  // destroyers' armour mark 1
            InGameFixture::Click(*f.tech, f.tech->btKUPI);
            InGameFixture::Click(*f.tech, f.tech->btKraj);
        });
        InGameFixture::Click(*f.hq, f.hq->sbtTECH);
        InGameFixture::Settle();
    });
    const std::vector<UnitId> hqUnits = NewUnits(s, beforeHq);
    ASSERT_EQ(hqUnits.size(), 1u);
    EXPECT_EQ(s.Units[hqUnits[0]].TIP, PurchaseRowClass(13));
    EXPECT_GT(s.Units[hqUnits[0]].X, 0);
    EXPECT_EQ(s.TechBonusTable[1][4][BonusArmour], 1);
    const UnitId destroyer = briefingUnits[0];
    ASSERT_EQ(s.Units[destroyer].TIP, PurchaseRowClass(5));
    EXPECT_EQ(s.Units[destroyer].oklop, s.UnitClassTable[s.Units[destroyer].TIP].Armor + 1);

    const auto loaded = SaveAndLoad(f, folder.path, "Bought");
    ASSERT_TRUE(loaded->ok);
    ExpectSamePlayerSide(s, loaded->t.state());

    // The loaded game plays on: the bought units take orders and move, and the end of the
    // player phase refills their fire points like everyone else's.
    GameState& l = loaded->t.state();
    InitZoneLanes(l);
    l.GameMode = 1;
    ScriptedPlayer player(loaded->t.game, loaded->t.screen, 7);  // answers the fire-target waits
    StartPlayerTurn(loaded->t.game);
    for (UnitId id : {destroyer, hqUnits[0]}) {
        SCOPED_TRACE("unit " + std::to_string(id));
        if (l.GameOver != 0) break;
        ASSERT_TRUE(player.LeftClickUnit(id));
        const auto cells = player.MoveAreaCells();
        ASSERT_FALSE(cells.empty());
        const auto [x, y] = cells.back();
        const int fromX = l.Units[id].X, fromY = l.Units[id].Y;
        ASSERT_TRUE(player.RightClick(x, y));
        EXPECT_TRUE(l.Units[id].X != fromX || l.Units[id].Y != fromY);
        EXPECT_EQ(l.MapGrid(l.Units[id].X, l.Units[id].Y), id);
    }
    l.Units[destroyer].PALJBA = 0;
    if (l.GameOver == 0) EndPlayerPhase(loaded->t.game);
    if (l.Units[destroyer].Alive != 0) {
        EXPECT_EQ(l.Units[destroyer].PALJBA, l.UnitClassTable[l.Units[destroyer].TIP].DefaultFire);
    }
    const auto problems = GameConsistencyProblems(l);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
}  // namespace kestrane
