// Move area: what a unit may reach in grid and display mode (land, units, corner pieces,
// speed limits) and that hiding the marks gives every cell its code back.
#include "state/move_area.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "state/random.h"
#include "state/tile_codes.h"
#include "state/unit_families.h"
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

TEST_F(MoveAreaTest, BorderAndOverlayCellsFromTheFirstCodeUpAreNeverInAShipsArea) {
    struct Case {
        int dx, dy;
        std::uint16_t code;
        bool inArea;
    };
    const Case cases[] = {
        {1, 0, 37000, false},   // the border overlay, the first code of the families
        {-1, 0, 37030, false},  // the same under radar coverage
        {0, -1, 40700, false},  {0, 1, 51800, false}, {1, 1, 4300, true},  // a sector-grid crossing is sea
        {-1, 1, 3620, true},                                               // texture 36 with coverage
        {1, -1, 7600, true},                                               // a last-seen marker
        {-1, -1, 59900, false},
    };
    for (const Case& c : cases) s.MapGrid(20 + c.dx, 20 + c.dy) = c.code;
    PlaceTestUnit(t.game, kShip, 43, 20, 20);
    ComputeMoveArea(t.game, kShip, true);
    for (const Case& c : cases)
        EXPECT_EQ(s.MoveRangeGrid(c.dx, c.dy) == 1, c.inArea) << "grid, code " << c.code;
    ShowMoveArea(t.game, kShip, true);
    for (const Case& c : cases) {
        EXPECT_EQ(Marked(20 + c.dx, 20 + c.dy), c.inArea) << "display, code " << c.code;
        if (!c.inArea) {
            EXPECT_EQ(s.MapGrid(20 + c.dx, 20 + c.dy), c.code);
        }
    }
}

TEST_F(MoveAreaTest, SpeedZeroDoesNothingAtAll) {
    PlaceTestUnit(t.game, kShip, 103, 30, 30);  // port battery, speed 0
    s.MoveRangeGrid(1, 1) = 1;                  // left from an earlier search: not even cleared
    t.screen.recordDrawing = true;
    ComputeMoveArea(t.game, kShip, true);
    ShowMoveArea(t.game, kShip, true);
    EXPECT_EQ(GridCount(), 1);
    EXPECT_EQ(s.MapGrid(31, 31), 0);
    EXPECT_TRUE(t.screen.calls.empty());
}

TEST_F(MoveAreaTest, UnitsBlockOrPassByModeAndVisibility) {
    PlaceTestUnit(t.game, kShip, 43, 20, 20);
    PlaceTestUnit(t.game, PlayerUnitId(2), 43, 21, 20);    // own ship: blocks
    PlaceTestUnit(t.game, PlayerUnitId(95), 43, 19, 20);   // slot 95: display only
    PlaceTestUnit(t.game, ComputerUnitId(1), 43, 20, 21);  // unseen enemy: display only
    PlaceTestUnit(t.game, ComputerUnitId(2), 43, 20, 19);  // seen enemy: blocks
    s.Units[ComputerUnitId(2)].VID = 1;
    struct Case {
        int dx, dy;
        bool grid, display;
    };
    ComputeMoveArea(t.game, kShip, true);
    const Case cases[] = {{1, 0, false, false},
                          {-1, 0, false, true},
                          {0, 1, false, true},
                          {0, -1, false, false},
                          {1, 1, true, true}};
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
        for (int y = 1; y <= 96; ++y)
            s.MapGrid(x, y) = static_cast<std::uint16_t>(((x * 7 + y) % 5) * 10);  // coverage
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

// The grid mode grows whole rows of the window at a time; the frontier search, cell by cell
// through ExpandMoveAreaCell, is the rule as it stands. Both must reach the same cells on any
// map of sea, land, units and corner pieces, for ships and aircraft, near the map's edges.
TEST(MoveAreaOracle, GridModeMatchesTheFrontierSearchOnRandomMaps) {
    TestGame t;
    GameState& s = t.state();
    Random rng(4242);
    constexpr UnitId kMover = PlayerUnitId(1);
    constexpr std::uint16_t kTiles[] = {0, 10, 20, 30, 40, 1500, 3700, 3902, 37000, 55500, 59900};
    for (int round = 0; round < 2000; ++round) {
        s.MapWidth = 12 + rng.Next(89);
        s.MapHeight = 12 + rng.Next(89);
        const int landShare = rng.Next(40), unitShare = rng.Next(15), cornerShare = rng.Next(30);
        UnitRecord& u = s.Units[kMover];
        u.X = static_cast<std::uint8_t>(1 + rng.Next(s.MapWidth));
        u.Y = static_cast<std::uint8_t>(1 + rng.Next(s.MapHeight));
        // Only the square the search can reach matters.
        for (int x = std::max(1, u.X - 11); x <= std::min(100, u.X + 11); ++x)
            for (int y = std::max(1, u.Y - 11); y <= std::min(100, u.Y + 11); ++y) {
                const int roll = rng.Next(100);
                std::uint16_t v = kTiles[rng.Next(5)];
                if (roll < landShare)
                    v = kTiles[5 + rng.Next(6)];
                else if (roll < landShare + unitShare)
                    v = static_cast<std::uint16_t>(60002 + rng.Next(399));
                s.MapGrid(x, y) = v;
                s.GpM(x, y) = rng.Next(100) < cornerShare
                                  ? static_cast<std::uint16_t>((rng.Next(2) ? 10 + rng.Next(90) : 0) * 100 +
                                                               10 + rng.Next(90))
                                  : 0;
            }
        u.TIP = static_cast<std::uint8_t>(rng.Next(4) == 0 ? 80 + rng.Next(10) : 43);
        u.Speed = static_cast<std::uint8_t>(1 + rng.Next(10));
        s.MapGrid(u.X, u.Y) = kMover;

        ComputeMoveArea(t.game, kMover, true);
        const auto got = s.MoveRangeGrid;

        s.MoveRangeGrid.Fill(0);
        MoveAreaSearch search;
        search.gridMode = true;
        search.unit = kMover;
        search.unitX = u.X;
        search.unitY = u.Y;
        search.width = s.MapWidth;
        search.height = s.MapHeight;
        search.aircraft = AircraftClasses.Has(u.TIP);
        search.lists[0][0] = MoveAreaCell{u.X, u.Y};
        search.counts[0] = 1;
        search.next = 1;
        for (int level = 0; level < u.Speed; ++level) {
            const int current = 1 - search.next;
            search.counts[search.next] = 0;
            for (int i = 0; i < search.counts[current]; ++i)
                ExpandMoveAreaCell(t.game, search, search.lists[current][i].x, search.lists[current][i].y);
            search.next = current;
        }
        ASSERT_EQ(got, s.MoveRangeGrid)
            << "round " << round << ": class " << int(u.TIP) << " speed " << int(u.Speed) << " at "
            << int(u.X) << "," << int(u.Y) << " on " << s.MapWidth << " by " << s.MapHeight;
    }
}

}  // namespace
}  // namespace kestrane
