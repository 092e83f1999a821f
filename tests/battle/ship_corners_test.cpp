// Corner pieces of diagonal two-cell ships: entries written and erased in GpM with the corner
// counts of the tile codes, shared cells, hidden ships, standing units and the map edge.
#include <gtest/gtest.h>

#include "drawing/cell_drawing.h"
#include "state/tile_codes.h"
#include "state/unit_creation.h"
#include "support/default_mission.h"

namespace kestrane {
namespace {

using namespace testing_support;

class ShipCornersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartUpInitialisation(battle.game, DefaultDataRoot());
        s().MapWidth = s().MapHeight = 30;
        RebuildTerrainImages(battle.view.Pictures());
    }
    GameState& s() { return battle.game.state; }
    // A two-cell ship of class 63 with its front at (x, y).
    UnitId Ship(UnitId id, int x, int y, int heading, int hull = 2) {
        UnitRecord& u = s().Units[id];
        u.TIP = 63;
        u.X = static_cast<std::uint8_t>(x);
        u.Y = static_cast<std::uint8_t>(y);
        u.Heading = static_cast<std::uint8_t>(heading);
        u.HullKind = static_cast<std::uint8_t>(hull);
        u.VID = 1;
        u.Alive = 1;
        s().MapGrid(x, y) = id;
        return id;
    }
    DefaultBattle battle;
};

TEST_F(ShipCornersTest, WriteThenEraseRestoresTheCells) {
    s().MapGrid(9, 10) = 3700;  // a port under the first corner
    const UnitId id = Ship(PlayerUnitId(1), 10, 10, SouthEast);
    UpdateShipCorners(battle.view.Graphics(), id, 0);
    EXPECT_EQ(s().GpM(9, 10), (2 * 10 + 2 + 4) * 100) << "first slot: hull 2, corner 2, shown";
    EXPECT_EQ(s().GpM(10, 9), (2 * 10 + 4 + 4) * 100);
    EXPECT_EQ(s().MapGrid(9, 10), 3701);
    EXPECT_EQ(s().MapGrid(10, 9), 1);
    // Writing again after the ship was hidden replaces the entries without counting twice.
    s().Units[id].VID = 0;
    UpdateShipCorners(battle.view.Graphics(), id, 0);
    EXPECT_EQ(s().GpM(9, 10), 2200);
    EXPECT_EQ(s().MapGrid(9, 10), 3701);
    EXPECT_EQ(DecodeCornerCell(s(), 9, 10).Entries[1].Hidden, 1);
    UpdateShipCorners(battle.view.Graphics(), id, 1);
    EXPECT_EQ(s().GpM(9, 10), 0);
    EXPECT_EQ(s().GpM(10, 9), 0);
    EXPECT_EQ(s().MapGrid(9, 10), 3700);
    EXPECT_EQ(s().MapGrid(10, 9), 0);
}

TEST_F(ShipCornersTest, TwoShipsShareACellAndAComputerShipMarksItsSide) {
    // Cell (10, 9): corner 4 of a player ship heading south-east from (10, 10) and corner 2 of a
    // computer ship heading north-west from (10, 8).
    const UnitId a = Ship(PlayerUnitId(1), 10, 10, SouthEast, 1);
    const UnitId b = Ship(ComputerUnitId(1), 10, 8, NorthWest, 3);
    UpdateShipCorners(battle.view.Graphics(), a, 0);
    UpdateShipCorners(battle.view.Graphics(), b, 0);
    const CornerInfo shared = DecodeCornerCell(s(), 10, 9);
    EXPECT_EQ(shared.Entries[1].Corner, 4);
    EXPECT_EQ(shared.Entries[1].ComputerSide, 0);
    EXPECT_EQ(shared.Entries[2].Corner, 2);
    EXPECT_EQ(shared.Entries[2].ComputerSide, 1);
    EXPECT_EQ(shared.Entries[2].Hull, 3);
    EXPECT_EQ(s().MapGrid(10, 9), 2);
    UpdateShipCorners(battle.view.Graphics(), a, 1);
    EXPECT_EQ(s().GpM(10, 9), 0 * 100 + (8 * 10 + 2 + 4)) << "only the player's entry goes";
    EXPECT_EQ(s().MapGrid(10, 9), 1);
}

TEST_F(ShipCornersTest, AUnitStandingInACornerCellKeepsTheCountInItsBackground) {
    const UnitId boat = PlayerUnitId(5);
    s().Units[boat].TIP = 43;
    s().Units[boat].X = 9;
    s().Units[boat].Y = 10;
    s().Units[boat].POZADINA = 0;
    s().MapGrid(9, 10) = boat;
    const UnitId id = Ship(PlayerUnitId(1), 10, 10, SouthEast);
    UpdateShipCorners(battle.view.Graphics(), id, 0);
    EXPECT_EQ(s().MapGrid(9, 10), boat);
    EXPECT_EQ(s().Units[boat].POZADINA, 1);
    UpdateShipCorners(battle.view.Graphics(), id, 1);
    EXPECT_EQ(s().Units[boat].POZADINA, 0);
}

TEST_F(ShipCornersTest, AnEraseThatFindsNoPieceLeavesTheCodeAlone) {
    const UnitId id = Ship(PlayerUnitId(1), 10, 10, SouthWest);
    s().MapGrid(10, 9) = 3700;
    UpdateShipCorners(battle.view.Graphics(), id, 1);
    EXPECT_EQ(s().MapGrid(10, 9), 3700) << "no wrap into another tile family";
    EXPECT_EQ(s().MapGrid(11, 10), 0);
}

TEST_F(ShipCornersTest, CellsOffTheGridAreSkipped) {
    const UnitId id = Ship(PlayerUnitId(1), 1, 1, SouthEast);
    UpdateShipCorners(battle.view.Graphics(), id, 0);  // (0, 1) and (1, 0) do not exist
    UpdateShipCorners(battle.view.Graphics(), id, 1);
    EXPECT_EQ(s().GpM(1, 1), 0);
}

}  // namespace
}  // namespace kestrane
