// Unit movement: the stop chosen towards a far destination, the computer's spacing rule, the
// step-by-step walk of one- and two-cell units with their pauses, standing still, and the
// computer aircraft's strike from its own cell.
#include "engine/unit_movement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted_player.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

// Plays single unit actions on a practice mission and compares the resulting state and recorded
// screen calls with values worked out by hand. A test places units, writes a destination into
// X2/Y2 and then either calls ComputeMoveTarget, which replaces that destination with the chosen
// stop in the same two fields, or FinishUnitMove, which carries the action through. Results are
// read back from Units, MapGrid and the calls and sounds collected in t.screen. Those collections
// keep growing within a test, so a test that loops over cases and counts calls has to clear them
// between passes.
constexpr UnitId kShip = PlayerUnitId(1);
constexpr std::uint16_t kLand = 55500;

struct MovementTest : ::testing::Test {
    TestGame t;
    // Bound to the state inside t, so t must stay declared before it: members are initialised in
    // declaration order.
    GameState& s = t.state();
    // A ready unit far away keeps the player phase open, so a test sees one action alone.
    static constexpr UnitId kFarAway = PlayerUnitId(50);
    void SetUp() override {
        BuildPracticeMission(t.game, PracticeMission{96, 0, 0, false});
        PlaceTestUnit(t.game, kFarAway, 43, 90, 90);
        s.BrBROD = 50;
        s.MissionObjectives[1].Kind = ObjectiveNone;  // without computer units a death match is won at once
    }
    // Returns the recorded calls that start with the prefix, in the order they were made. The
    // match is on text alone, so a prefix that ends in a number also matches longer numbers
    // beginning with the same digits.
    std::vector<std::string> Calls(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& c : t.screen.calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
    // The destination goes in and the stop comes out through the same X2/Y2 fields. The ship
    // itself stays where it was placed, so repeated calls in one test all measure from the same
    // cell. Coordinates have to fit a byte.
    MapCell Target(int x2, int y2) {
        s.Units[kShip].X2 = static_cast<std::uint8_t>(x2);
        s.Units[kShip].Y2 = static_cast<std::uint8_t>(y2);
        ComputeMoveTarget(t.game, kShip);
        return {s.Units[kShip].X2, s.Units[kShip].Y2};
    }
};

TEST_F(MovementTest, MoveTargetFromTenTenTakesTheSpeedSquareEdge) {
    PlaceTestUnit(t.game, kShip, 43, 10, 10);  // speed 3
    struct Case {
        int tx, ty;
        MapCell stop;
    };
    // With speed 3 from (10,10) the stop lies within 7..13 on both axes. The axis with the larger
    // difference goes to the edge, the other by half its own difference, limited to 3. For (5,5)
    // both differences are -5: the column goes to 7, and -5/2 gives -2, so the row is 8.
    const Case cases[] = {
        {20, 12, {13, 11}},  // east edge, half the row difference
        {11, 20, {10, 13}},  // south edge, half the column difference (truncated)
        {20, 20, {13, 13}},  // a tie goes along x; the half row is cut to the square
        {14, 14, {13, 12}},  // an exact diagonal goes to the east edge, half the row difference
        {5, 5, {7, 8}},      // to the west edge; the half is truncated towards zero
        {14, 6, {13, 8}},    // north-east: the east edge
        {1, 10, {7, 10}},    // west edge
        {12, 11, {12, 11}},  // inside the square: the destination itself
        {10, 10, {9, 9}},    // the own cell is never reachable: the first cell around it
    };
    for (const Case& c : cases) EXPECT_EQ(Target(c.tx, c.ty), c.stop) << c.tx << "," << c.ty;
}

TEST_F(MovementTest, BlockedGoalFallsBackToTheNearestReachableCell) {
    PlaceTestUnit(t.game, kShip, 43, 10, 10);
    s.MapGrid(13, 11) = kLand;
    // r = 1: columns -1..0 (the east end would leave the square), rows -1..1, column first.
    EXPECT_EQ(Target(20, 12), (MapCell{12, 10}));
    // The first land cell is still in place, so now both (13,11) and (12,10) are blocked. The
    // search goes on down column 12 and takes (12,11) before it tries column 13.
    s.MapGrid(12, 10) = kLand;
    EXPECT_EQ(Target(20, 12), (MapCell{12, 11}));
}

// A neighbour is a computer unit on the cell or on one of the eight cells around it: (41,41)
// touches the unit at (40,40) diagonally, (42,42) does not. The rows after that cover what is left
// out, namely the mover's own halves, player units, state 12, two classes and a mover that belongs
// to the player.
TEST(ComputerSpacing, HasComputerNeighbourTable) {
    TestGame t;
    BuildPracticeMission(t.game, PracticeMission{96, 0, 0, false});
    const UnitId mover = ComputerUnitId(1);
    PlaceTestUnit(t.game, mover, 53, 30, 30);  // rear half at (29,30)
    PlaceTestUnit(t.game, ComputerUnitId(2), 43, 40, 40);
    PlaceTestUnit(t.game, PlayerUnitId(1), 43, 50, 50);
    PlaceTestUnit(t.game, PlayerUnitId(2), 43, 60, 60);
    struct Case {
        UnitId unit;
        int classCode, state, x, y;
        bool expected;
        const char* what;
    };
    const Case cases[] = {
        {mover, 53, 0, 41, 41, true, "a computer unit on a neighbour"},
        {mover, 53, 0, 40, 40, true, "a computer unit on the cell"},
        {mover, 53, 0, 42, 42, false, "two cells away"},
        {mover, 53, 0, 30, 31, false, "only its own halves around"},
        {mover, 53, 0, 51, 51, false, "a player unit does not count"},
        {mover, 53, 12, 41, 41, false, "heading for its zone's port"},
        {mover, 20, 0, 41, 41, false, "corvette"},
        {mover, 30, 0, 41, 41, false, "frigate"},
        {PlayerUnitId(2), 43, 0, 41, 41, false, "the player's unit"},
    };
    for (const Case& c : cases) {
        // Class and state are overwritten on a unit that is already placed, so the map stays the
        // same for every row and only the rule under test changes.
        t.state().Units[c.unit].TIP = static_cast<std::uint8_t>(c.classCode);
        t.state().Units[c.unit].STANJE = static_cast<std::uint8_t>(c.state);
        EXPECT_EQ(HasComputerNeighbour(t.state(), c.unit, c.x, c.y), c.expected) << c.what;
    }
    t.state().Units[mover].TIP = 53;
}

TEST_F(MovementTest, ComputerUnitKeepsApartOrStays) {
    const UnitId mover = ComputerUnitId(1);
    PlaceTestUnit(t.game, mover, 43, 10, 10);
    PlaceTestUnit(t.game, ComputerUnitId(2), 43, 14, 10);
    // Kept by hand, because the loop further down increments it to hand out the next free computer
    // unit numbers, starting with 3.
    s.ComputerUnitCount = 2;
    // The goal (13,10) touches the unit at (14,10), so the mover has to look for another stop. The
    // search begins one column back and one row up, and (12,9) is already two columns away from
    // that unit.
    s.Units[mover].X2 = 13;
    s.Units[mover].Y2 = 10;
    ComputeMoveTarget(t.game, mover);
    const MapCell stop{s.Units[mover].X2, s.Units[mover].Y2};
    EXPECT_FALSE(HasComputerNeighbour(s, mover, stop.x, stop.y));
    EXPECT_EQ(stop, (MapCell{12, 9}));
    // Surrounded: no stop qualifies, so it does not move but still acts.
    for (int x = 5; x <= 15; x += 2)
        for (int y = 5; y <= 15; y += 2)
            if (s.MapGrid(x, y) == 0) PlaceTestUnit(t.game, ComputerUnitId(++s.ComputerUnitCount), 2, x, y);
    // Units now stand on the odd cells from 5 to 15, so each cell the mover could reach, 7..13 on
    // both axes, is either occupied or touches one of them. The goal (12,12), for example, lies
    // between (11,11) and (13,13).
    s.Units[mover].X2 = 12;
    s.Units[mover].Y2 = 12;
    FinishUnitMove(t.game, mover);
    EXPECT_EQ(s.Units[mover].X, 10);
    EXPECT_EQ(s.Units[mover].Done, 1);
    EXPECT_EQ(s.Units[mover].X2, 0);
    EXPECT_EQ(t.screen.sounds.size(), 0u) << "computer moves make no movement sound";
}

TEST_F(MovementTest, TwoCellShipRearFollowsOntoTheCellTheFrontLeft) {
    PlaceTestUnit(t.game, kShip, 53, 10, 10);  // cruiser, speed 3, rear at (9,10)
    s.GMARKobj = kShip;
    // Read before the move. It is the value the rear half covers at (9,10), and the map must show
    // it there again once the ship has left.
    const std::uint16_t under = s.Units[RearHalfOf(kShip)].POZADINA;
    t.screen.recordDrawing = true;
    s.Units[kShip].X2 = 13;
    s.Units[kShip].Y2 = 10;
    FinishUnitMove(t.game, kShip);
    // Three steps with two lines each, old cell first and new cell second. Within a step the front
    // half moves before the rear, which then enters the cell the front has just left: front 10 to
    // 11, then rear 9 to 10.
    const std::vector<std::string> expected = {
        "DrawMiniMapCell 10 10 11 10", "DrawMiniMapCell 9 10 10 10",  "DrawMiniMapCell 11 10 12 10",
        "DrawMiniMapCell 10 10 11 10", "DrawMiniMapCell 12 10 13 10", "DrawMiniMapCell 11 10 12 10",
    };
    EXPECT_EQ(Calls("DrawMiniMapCell"), expected);
    EXPECT_EQ(s.MapGrid(13, 10), kShip);
    EXPECT_EQ(s.MapGrid(12, 10), RearHalfOf(kShip));
    EXPECT_EQ(s.MapGrid(9, 10), under);
    EXPECT_EQ(s.MapGrid(10, 10), 0);
    // One sound for the whole move, not one per step. Its number equals the class code the ship
    // was placed with.
    EXPECT_EQ(t.screen.sounds, std::vector<int>{53});
    EXPECT_EQ(Calls("DelayMs 18").size(), 2u) << "between steps, not after the last";
    EXPECT_TRUE(ConsistencyProblems(s).empty());
}

TEST_F(MovementTest, DiagonalShipRewritesItsCornersAroundEveryStep) {
    PlaceTestUnit(t.game, kShip, 53, 10, 10, 1);  // heading south-east, rear at (9,9)
    t.screen.recordDrawing = true;
    s.Units[kShip].X2 = 13;
    s.Units[kShip].Y2 = 13;
    FinishUnitMove(t.game, kShip);
    const std::string id = std::to_string(kShip);
    // Each of the three diagonal steps makes one call with 1 and then one with 0, which gives six
    // calls in strict alternation.
    const std::vector<std::string> pairs = {
        "UpdateShipCorners " + id + " 1", "UpdateShipCorners " + id + " 0", "UpdateShipCorners " + id + " 1",
        "UpdateShipCorners " + id + " 0", "UpdateShipCorners " + id + " 1", "UpdateShipCorners " + id + " 0",
    };
    EXPECT_EQ(Calls("UpdateShipCorners"), pairs);
    EXPECT_EQ(s.MapGrid(13, 13), kShip);
    EXPECT_EQ(s.MapGrid(12, 12), RearHalfOf(kShip));
    EXPECT_EQ(s.Units[RearHalfOf(kShip)].Heading, 1);
}

TEST_F(MovementTest, StepPausesByKindAndBuild) {
    struct Case {
        int classCode;
        std::uint8_t gfinale;
        std::size_t pauses;
    };
    // The path from column 10 to 13 has three steps, so a ship pauses twice when GFINALE is 1 and
    // not at all when it is 0. Class 86 makes the same three steps without a pause even with
    // GFINALE at 1.
    for (const Case& c : {Case{43, 1, 2}, Case{43, 0, 0}, Case{86, 1, 0}}) {
        SCOPED_TRACE(c.classCode * 10 + c.gfinale);
        // The previous pass left the ship on (13,10). The map is emptied so that placing it again
        // at (10,10) leaves no second copy behind.
        s.MapGrid.Fill(0);
        t.screen.calls.clear();
        t.game.globals.GFINALE = c.gfinale;
        PlaceTestUnit(t.game, kShip, c.classCode, 10, 10);
        s.Units[kShip].X2 = 13;
        s.Units[kShip].Y2 = 10;
        FinishUnitMove(t.game, kShip);
        EXPECT_EQ(s.Units[kShip].X, 13);
        EXPECT_EQ(Calls("DelayMs 18").size(), c.pauses);
    }
    // These checks read what the last case of the loop left behind, so the aircraft, class 86, has
    // to stay last in the list.
    EXPECT_EQ(s.Units[kShip].X3, 10) << "a player aircraft keeps its take-off cell";
    EXPECT_EQ(s.Units[kShip].Y3, 10);
}

TEST_F(MovementTest, StandingStillOnlyScansAndSelectsTheNext) {
    PlaceTestUnit(t.game, kShip, 43, 10, 10);
    PlaceTestUnit(t.game, PlayerUnitId(2), 43, 12, 12);
    s.GMARKobj = kShip;
    t.screen.recordDrawing = true;
    // A destination equal to the unit's own cell is the order to stand still. FinishUnitMove keeps
    // the unit there, whereas ComputeMoveTarget would turn the same input into (9,9).
    s.Units[kShip].X2 = 10;
    s.Units[kShip].Y2 = 10;
    FinishUnitMove(t.game, kShip);
    EXPECT_TRUE(Calls("DrawMiniMapCell").empty());
    EXPECT_TRUE(t.screen.sounds.empty());
    EXPECT_EQ(Calls("DrawRangeCircle " + std::to_string(kShip)).size(), 2u)
        << "the scan draws it, the mover erases it";
    EXPECT_EQ(s.Units[kShip].Done, 1);
    EXPECT_EQ(s.Units[kShip].X2, 0);
    EXPECT_EQ(s.GMARKobj, PlayerUnitId(2));
    EXPECT_FALSE(t.screen.repairEnabled);
}

TEST_F(MovementTest, BatteriesAndHoldingComputerUnitsStayButScan) {
    struct Case {
        UnitId unit;
        int classCode, stanje;
        const char* what;
    };
    const Case cases[] = {
        {PlayerUnitId(1), 103, 0, "a port battery"},
        {PlayerUnitId(1), 107, 0, "a radar station"},
        {ComputerUnitId(1), 43, 20, "a computer unit holding its place"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.MapGrid.Fill(0);
        // Emptying the map also wiped this unit's cell, so it is placed again for every case.
        PlaceTestUnit(t.game, kFarAway, 43, 90, 90);
        t.screen.calls.clear();
        t.screen.sounds.clear();
        PlaceTestUnit(t.game, c.unit, c.classCode, 10, 10);
        s.Units[c.unit].STANJE = static_cast<std::uint8_t>(c.stanje);
        // Speed is forced to 3 so that staying put must come from the class or the state and not
        // from a unit that could not move anyway.
        s.Units[c.unit].Speed = 3;
        // The selection starts on a unit that takes no part, so any step to a next unit would show
        // up as a change.
        s.GMARKobj = kFarAway;
        s.Units[c.unit].X2 = 12;
        s.Units[c.unit].Y2 = 10;
        FinishUnitMove(t.game, c.unit);
        EXPECT_EQ(s.Units[c.unit].X, 10);
        EXPECT_EQ(s.MapGrid(10, 10), c.unit);
        EXPECT_TRUE(t.screen.sounds.empty());
        EXPECT_TRUE(Calls("DrawMiniMapCell").empty());
        EXPECT_EQ(Calls("DrawRangeCircle " + std::to_string(c.unit)).size(), 2u)
            << "scanned, circle taken off";
        EXPECT_EQ(s.Units[c.unit].Done, 1);
        EXPECT_EQ(s.Units[c.unit].X2, 0);
        EXPECT_EQ(s.GMARKobj, kFarAway) << "neither selects the next unit";
    }
}

TEST_F(MovementTest, TransportsDoNotScan) {
    PlaceTestUnit(t.game, kShip, 3, 10, 10);
    s.Units[kShip].X2 = 12;
    s.Units[kShip].Y2 = 10;
    FinishUnitMove(t.game, kShip);
    EXPECT_EQ(t.screen.Count("DrawRangeCircle"), 0);
    // The ship did reach its destination, so the missing range circle is due to its class and not
    // to an action that never ran.
    EXPECT_EQ(s.Units[kShip].X, 12);
}

// The destination repeats the cell stored in X3/Y3, and the aircraft must still be on (40,40)
// afterwards, both in its record and on the map. VID decides only the pauses here: 1 gives 200 and
// then 900, 0 gives none, and the action leaves VID itself unchanged.
TEST_F(MovementTest, ComputerAircraftStrikesFromItsOwnCell) {
    for (int vid : {1, 0}) {
        SCOPED_TRACE(vid);
        s.MapGrid.Fill(0);
        t.screen.calls.clear();
        const UnitId plane = ComputerUnitId(1);
        PlaceTestUnit(t.game, plane, 86, 40, 40);
        s.Units[plane].VID = static_cast<std::uint8_t>(vid);
        s.Units[plane].X3 = 45;
        s.Units[plane].Y3 = 45;
        s.Units[plane].X2 = 45;
        s.Units[plane].Y2 = 45;
        FinishUnitMove(t.game, plane);
        EXPECT_EQ(s.Units[plane].X, 40);
        EXPECT_EQ(s.MapGrid(40, 40), plane);
        EXPECT_EQ(s.Units[plane].VID, vid);
        EXPECT_EQ(Calls("DelayMs").size(), vid == 1 ? 2u : 0u);
        if (vid == 1) {
            EXPECT_EQ(Calls("DelayMs"), (std::vector<std::string>{"DelayMs 200", "DelayMs 900"}));
        }
    }
}

TEST_F(MovementTest, AnimateStepWithoutDestinationDoesNothing) {
    PlaceTestUnit(t.game, kShip, 43, 10, 10);
    const auto before = s.MapGrid;
    // A zero in either target coordinate means there is no destination, so the step returns before
    // it touches map or heading. Both coordinates are tried separately.
    AnimateUnitMove(t.game, kShip, 10, 10, 0, 11, 2, false);
    AnimateUnitMove(t.game, kShip, 10, 10, 11, 0, 2, false);
    EXPECT_EQ(s.MapGrid, before);
    EXPECT_EQ(s.Units[kShip].Heading, 0);
    FinishUnitMove(t.game, 0);
    // Covers the two animation calls as well as the action for unit 0, since nothing has been
    // cleared since the start of the test.
    EXPECT_TRUE(t.screen.calls.empty());
}

}  // namespace
}  // namespace kestrane
