// Move area: what a unit may reach in grid and display mode (land, units, corner pieces,
// speed limits) and that hiding the marks gives every cell its code back.
#include "state/move_area.h"

#include <gtest/gtest.h>

#include "state/tile_codes.h"
#include "support/scripted_player.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

constexpr UnitId kShip = PlayerUnitId(1);
constexpr std::uint16_t kLand = 55500;

struct MoveAreaTest : ::testing::Test {
    TestGame t;
    GameState& s = t.state();
    void SetUp() override { BuildPracticeMission(t.game, PracticeMission{96, 0, 0, false}); }
    int GridCount() const {
        int n = 0;
        for (int dx = -10; dx <= 10; ++dx)
            for (int dy = -10; dy <= 10; ++dy) n += s.MoveRangeGrid(dx, dy);
        return n;
    }
    bool Marked(int x, int y) const { return DecodeTerrainCell(s, x, y).InMoveArea == 1; }
};

TEST_F(MoveAreaTest, OpenSeaGivesTheKingsMoveSquareWithoutTheOwnCell) {
    PlaceTestUnit(t.game, kShip, 43, 20, 20);  // speed 3
    ComputeMoveArea(t.game, kShip, true);
    EXPECT_EQ(GridCount(), 7 * 7 - 1);
    EXPECT_EQ(s.MoveRangeGrid(0, 0), 0);
    EXPECT_EQ(s.MoveRangeGrid(3, -3), 1);
    EXPECT_EQ(s.MoveRangeGrid(4, 0), 0);
    // At the map's corner the square is cut by the edge.
    PlaceTestUnit(t.game, PlayerUnitId(2), 43, 1, 1);
    ComputeMoveArea(t.game, PlayerUnitId(2), true);
    EXPECT_EQ(GridCount(), 4 * 4 - 1);
}

TEST_F(MoveAreaTest, ShipsStayOffLandAircraftFlyOverIt) {
    for (int y = 1; y <= 96; ++y) s.MapGrid(22, y) = kLand;  // a wall of land two columns east
    struct Case {
        int classCode;
        bool entersLand;
        int beyond;  // reached cells east of the wall
    };
    for (const Case& c : {Case{43, false, 0}, Case{3, false, 0}, Case{80, true, 33}, Case{86, true, 75}}) {
        SCOPED_TRACE(c.classCode);
        s.MapGrid(20, 20) = 0;
        PlaceTestUnit(t.game, kShip, c.classCode, 20, 20);
        ComputeMoveArea(t.game, kShip, true);
        EXPECT_EQ(s.MoveRangeGrid(2, 0) == 1, c.entersLand);
        int beyond = 0;
        for (int dx = 3; dx <= 10; ++dx)
            for (int dy = -10; dy <= 10; ++dy) beyond += s.MoveRangeGrid(dx, dy);
        EXPECT_EQ(beyond, c.beyond);
        s.MapGrid(20, 20) = 0;
    }
}

TEST_F(MoveAreaTest, SpeedZeroDoesNothingAtAll) {
    PlaceTestUnit(t.game, kShip, 103, 30, 30);  // port battery, speed 0
    s.MoveRangeGrid(1, 1) = 1;                   // left from an earlier search: not even cleared
    t.screen.recordDrawing = true;
    ComputeMoveArea(t.game, kShip, true);
    ShowMoveArea(t.game, kShip, true);
    EXPECT_EQ(GridCount(), 1);
    EXPECT_EQ(s.MapGrid(31, 31), 0);
    EXPECT_TRUE(t.screen.calls.empty());
}

TEST_F(MoveAreaTest, UnitsBlockOrPassByModeAndVisibility) {
    PlaceTestUnit(t.game, kShip, 43, 20, 20);
    PlaceTestUnit(t.game, PlayerUnitId(2), 43, 21, 20);      // own ship: blocks
    PlaceTestUnit(t.game, PlayerUnitId(95), 43, 19, 20);     // slot 95: display only
    PlaceTestUnit(t.game, ComputerUnitId(1), 43, 20, 21);    // unseen enemy: display only
    PlaceTestUnit(t.game, ComputerUnitId(2), 43, 20, 19);    // seen enemy: blocks
    s.Units[ComputerUnitId(2)].VID = 1;
    struct Case {
        int dx, dy;
        bool grid, display;
    };
    ComputeMoveArea(t.game, kShip, true);
    const Case cases[] = {{1, 0, false, false}, {-1, 0, false, true}, {0, 1, false, true}, {0, -1, false, false}, {1, 1, true, true}};
    for (const Case& c : cases) EXPECT_EQ(s.MoveRangeGrid(c.dx, c.dy) == 1, c.grid) << c.dx << "," << c.dy;
    ShowMoveArea(t.game, kShip, true);
    for (const Case& c : cases) EXPECT_EQ(Marked(20 + c.dx, 20 + c.dy), c.display) << c.dx << "," << c.dy;
    // A unit keeps its cell: the mark goes into its POZADINA.
    EXPECT_EQ(s.MapGrid(20, 21), ComputerUnitId(1));
    EXPECT_EQ(s.Units[ComputerUnitId(1)].POZADINA, 50);
    EXPECT_FALSE(Marked(20, 20)) << "the unit's own cell is never marked";
}

TEST_F(MoveAreaTest, CornerPiecesStopDiagonalStepsByMode) {
    // Speed 1 from (10,10): the south-east cell can be reached only by the diagonal step.
    struct Case {
        std::uint16_t gpm;
        bool grid, display;
        const char* what;
    };
    const Case cases[] = {
        {27, false, false, "visible piece in the SE corner"},
        {23, false, true, "hidden piece in the SE corner"},
        {2327, false, false, "two pieces"},
        {26, true, true, "piece in another corner"},
        {0, true, true, "no piece"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.MapGrid.Fill(0);
        s.GpM.Fill(0);
        PlaceTestUnit(t.game, kShip, 43, 10, 10);
        s.Units[kShip].Speed = 1;
        s.GpM(10, 10) = c.gpm;
        ComputeMoveArea(t.game, kShip, true);
        EXPECT_EQ(s.MoveRangeGrid(1, 1) == 1, c.grid);
        EXPECT_EQ(s.MoveRangeGrid(-1, -1), 1);
        ShowMoveArea(t.game, kShip, true);
        EXPECT_EQ(Marked(11, 11), c.display);
    }
}

TEST_F(MoveAreaTest, HideGivesEveryCellItsCodeBackAndDrawsIt) {
    for (int x = 1; x <= 96; ++x)
        for (int y = 1; y <= 96; ++y) s.MapGrid(x, y) = static_cast<std::uint16_t>(((x * 7 + y) % 5) * 10);  // coverage
    s.MapGrid(22, 22) = kLand;
    s.MapGrid(18, 21) = 3902;  // own port with two corner pieces
    PlaceTestUnit(t.game, kShip, 43, 20, 20);
    PlaceTestUnit(t.game, ComputerUnitId(3), 43, 21, 19);
    const auto before = s.MapGrid;
    const auto enemyBack = s.Units[ComputerUnitId(3)].POZADINA;
    t.screen.recordDrawing = true;
    ShowMoveArea(t.game, kShip, true);
    EXPECT_TRUE(Marked(18, 21));
    EXPECT_EQ(s.MapGrid(18, 21), 3952);
    EXPECT_FALSE(Marked(22, 22));
    const int drawn = t.screen.Count("CopyCellToView");
    // All but the own cell, the land cell and (23,23), which only the land cell leads to in three.
    EXPECT_EQ(drawn, 7 * 7 - 3);
    EXPECT_FALSE(Marked(23, 23));
    EXPECT_EQ(t.screen.Count("DrawUnit " + std::to_string(ComputerUnitId(3))), 1);
    ShowMoveArea(t.game, kShip, false);
    EXPECT_EQ(s.MapGrid, before);
    EXPECT_EQ(s.Units[ComputerUnitId(3)].POZADINA, enemyBack);
    EXPECT_EQ(t.screen.Count("CopyCellToView"), 2 * drawn);
}

TEST_F(MoveAreaTest, FasterThanTheGridIsSearchedTenSteps) {
    PlaceTestUnit(t.game, kShip, 86, 50, 50);
    s.Units[kShip].Speed = 12;
    ComputeMoveArea(t.game, kShip, true);
    EXPECT_EQ(GridCount(), 21 * 21 - 1);
    ShowMoveArea(t.game, kShip, true);
    HideMoveArea(t.game, kShip);
    for (int x = 1; x <= 96; ++x)
        for (int y = 1; y <= 96; ++y) ASSERT_FALSE(s.MapGrid(x, y) < PlayerIdBase && Marked(x, y));
}

}  // namespace
}  // namespace kestrane
