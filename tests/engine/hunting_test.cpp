// Hunting and port attacks: firing bands by class, the firing cell search, reach, the hunt's
// three passes, support calls filtered by torpedo hits, and the port-attack planner's turns
// and choice of group.
#include "engine/hunting.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/enemy_phase.h"
#include "opponent_fixture.h"

namespace kestrane {
namespace {

using testing::OpponentGame;

// Checks how the computer's units find and strike targets, from the smallest step to the whole
// enemy phase. The number of firing bands limits the search for a firing cell, the hunt sends
// units within reach to such cells, and hit units raise support calls that others answer. The
// port-attack tests build on the same fixture and add two linked zones, a port and a group. All of
// them work on one shared game state and map, so a test that places units repeatedly clears the
// map in between, or cells from the previous case would still count as occupied.
struct HuntTest : ::testing::Test {
    OpponentGame t;
    GameState& s = t.state();
};

// The count says how many distance rings around a target the cell search may try, starting with
// the nearest. A class without an entry falls back to the narrowest search instead of being
// refused.
TEST(FiringBands, ByClass) {
    struct Case {
        int cls, bands;
    };
    const Case cases[] = {
        {20, 1}, {23, 1}, {26, 1}, {30, 1},                     // escorts
        {10, 2}, {18, 2}, {40, 2}, {48, 2},  {80, 2}, {83, 2},  // submarines, destroyers, fighters
        {50, 3}, {58, 3}, {86, 3}, {88, 3},                     // cruisers, bombers
        {60, 4}, {68, 4},                                       // battleships
        {70, 5}, {78, 5},                                       // carriers
        {3, 1},  {84, 1}, {93, 1}, {103, 1},                    // not in the table: band 1 only
    };
    for (const Case& c : cases) EXPECT_EQ(FiringBandCount(c.cls), c.bands) << c.cls;
}

TEST_F(HuntTest, FiringCellByBandsSpeedLandAndOccupation) {
    struct Case {
        int cls, x, y;
        bool blockInner;  // land on bands 1 to 4 around the target
        // The cell (0, 0) stands for no cell found, which works because map coordinates start at
        // 1.
        MapCell expected;
        const char* why;
    };
    const Case cases[] = {
        {20, 10, 13, false, {10, 11}, "escort: the first orthogonal cell within its speed"},
        {20, 12, 12, false, {0, 0}, "escort: the orthogonal cells are farther than its speed 2"},
        {43, 12, 12, false, {11, 10}, "destroyer: first band cell within speed 3"},
        {43, 10, 14, true, {0, 0}, "destroyer: bands 1 and 2 on land"},
        {70, 10, 14, true, {12, 12}, "carrier: a diagonal cell two away (band 5)"},
        {80, 10, 14, true, {10, 9}, "aircraft: land does not matter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        s.MapGrid.Fill(0);
        if (c.blockInner)
            for (int e = 2; e <= 21; ++e)
                s.MapGrid(10 + s.FiringRings[e].dx, 10 + s.FiringRings[e].dy) = testing::kLandTile;
        const UnitId u = t.Computer(1, c.cls, c.x, c.y);
        EXPECT_EQ(FindFiringCell(s, u, 10, 10), c.expected);
    }
    // An occupied cell is skipped; cells off the map are skipped.
    s.MapGrid.Fill(0);
    const UnitId d = t.Computer(1, 43, 10, 13);
    t.Player(1, 43, 10, 11);
    // From (10, 13) the cell (11, 10) is sqrt 10 = 3.16 away, which is already too far for speed
    // 3: the search does not round the distance. So it moves on to band 2 and takes (11, 11), sqrt
    // 5 = 2.24 away.
    EXPECT_EQ(FindFiringCell(s, d, 10, 10), (MapCell{11, 11})) << "band 1 taken or too far";
    const UnitId e = t.Computer(2, 20, 1, 3);
    // The cell (2, 1) is out as well, being 2.24 away for a speed of 2, so the cell below the
    // target is left.
    EXPECT_EQ(FindFiringCell(s, e, 1, 1), (MapCell{1, 2})) << "(1, 0) lies off the map";
}

// The result is the rounded distance, or 0 when the cell is beyond speed + range - 1, here 3 + 1 -
// 1 = 3. A caller cannot tell its own cell from one out of reach, as both give 0. With speed 5 the
// limit is 5, and sqrt 13 = 3.6 is returned as 4.
TEST_F(HuntTest, ReachIsSpeedPlusRangeLessOne) {
    // Destroyer 43: speed 3, range class 1.
    const UnitId u = t.Computer(1, 43, 10, 10);
    struct Case {
        int x, y, expected;
    };
    const Case cases[] = {
        {10, 10, 0},                            // its own cell
        {11, 10, 1}, {13, 10, 3}, {12, 12, 3},  // sqrt 8 rounds to 3
        {14, 10, 0}, {13, 12, 0},               // 4 and sqrt 13 (4) are beyond reach 4 - 1
    };
    for (const Case& c : cases) EXPECT_EQ(InReach(s, u, c.x, c.y), c.expected) << c.x << "," << c.y;
    t.U(u).Speed = 5;
    EXPECT_EQ(InReach(s, u, 13, 12), 4);
}

TEST_F(HuntTest, AircraftHuntFirstAndASunkTargetEndsTheHunt) {
    const UnitId target = t.Player(1, 43, 15, 15);
    // Leaves the target so weak that the one air strike sinks it; the checks on the ship depend on
    // that.
    t.U(target).oklop = 1;
    const UnitId plane = t.Computer(1, 80, 15, 20);
    // The next test has a ship of the same class on the same cell, and there it does sail. Here
    // the sunk target alone holds it back.
    const UnitId ship = t.Computer(2, 46, 15, 12);
    ChaseTarget(t.game, target);
    EXPECT_EQ(t.U(plane).Done, 1);
    EXPECT_EQ(t.U(plane).X, 15) << "the aircraft strikes from its cell";
    EXPECT_EQ(t.U(plane).Y3, 16u) << "its goal is the firing cell";
    EXPECT_EQ(t.U(target).Alive, 0) << "sunk by the air strike";
    EXPECT_EQ(t.U(ship).Done, 0) << "nobody is sent after a sunk target";
    EXPECT_EQ(t.U(ship).Y, 12);
}

TEST_F(HuntTest, ShipsThenOtherClassesAndNobodyOutOfReach) {
    const UnitId target = t.Player(1, 43, 15, 15);
    const UnitId ship = t.Computer(1, 46, 15, 12);
    const UnitId transport = t.Computer(2, 3, 17, 15);
    // About 14 cells away, against a reach of 3 for this class.
    const UnitId far = t.Computer(3, 43, 25, 25);
    const UnitId porting = t.Computer(4, 43, 13, 15);
    // At (13, 15) this destroyer is 2 cells from the target and well within reach, so its state is
    // the one thing that can keep it out of the hunt.
    t.U(porting).STANJE = StateToZonePort;
    ChaseTarget(t.game, target);
    EXPECT_EQ(t.U(ship).Done, 1);
    EXPECT_EQ(t.U(ship).Y, 14) << "on the cell north of the target";
    EXPECT_EQ(t.U(transport).Done, 1) << "the third pass takes the other classes";
    EXPECT_EQ(t.U(far).Done, 0);
    EXPECT_EQ(t.U(porting).Done, 0) << "units heading for their port are not sent";
    // Moving units changes both their records and the map, so the two are compared once the hunt
    // is over.
    EXPECT_TRUE(ConsistencyProblems(s).empty());
}

TEST_F(HuntTest, SupportCallsOfHitUnitsUpToTen) {
    // Unit 2 is an aircraft and unit 3 has no hit, which leaves units 1 and 4 to 12 as callers.
    // Each stands at x = 2 * i, so the x of a call tells which unit made it: the second call comes
    // from unit 4 at x 8, the tenth from unit 12 at x 24.
    for (int i = 1; i <= 12; ++i) {
        const UnitId u = t.Computer(i, i == 2 ? 80 : 43, i * 2, 5);
        t.U(u).HitCode = static_cast<std::uint8_t>(i == 3 ? 0 : 20);
    }
    t.U(ComputerUnitId(5)).HitCode = 123;
    SupportCallList list;
    // A leftover in the last place shows that the collector overwrites old calls: x must be 24
    // afterwards, not 9.
    list.calls[10] = SupportCall{9, 9, 9};
    CollectSupportCalls(s, list);
    EXPECT_EQ(list.count, 10);
    EXPECT_EQ(list.calls[1].x, 2);
    EXPECT_EQ(list.calls[2].x, 8) << "the aircraft and the unhit unit make no call";
    EXPECT_EQ(list.calls[3].x, 10);
    EXPECT_EQ(list.calls[3].code, 123);
    EXPECT_EQ(list.calls[10].x, 24) << "the last two calls are dropped";
}

// Hit codes 3 and 123 count as torpedo hits, which the cruiser leaves to units with sonar. For
// codes 20 and 100 both ships answer.
TEST_F(HuntTest, TorpedoHitCallsOnlySonarClasses) {
    struct Case {
        int code;
        bool cruiserAnswers;
    };
    for (const Case c : {Case{3, false}, Case{123, false}, Case{20, true}, Case{100, true}}) {
        s.MapGrid.Fill(0);
        const UnitId caller = t.Computer(1, 43, 15, 15);
        const UnitId destroyer = t.Computer(2, 43, 15, 18);  // sonar
        const UnitId cruiser = t.Computer(3, 53, 19, 15);    // no sonar
        // Done is what shows that a unit answered, so it must be 0 for all three before every
        // call.
        for (UnitId u : {caller, destroyer, cruiser}) t.U(u).Done = 0;
        AnswerSupportCall(t.game, 15, 15, c.code);
        EXPECT_EQ(t.U(destroyer).Done, 1) << c.code;
        EXPECT_EQ(t.U(cruiser).Done, c.cruiserAnswers ? 1 : 0) << c.code;
        EXPECT_EQ(t.U(caller).Done, 0) << "the caller never answers itself";
    }
}

// Zone 5 (portless) links zone 6, a port zone around the player's major port 1.
struct PortAttackTest : HuntTest {
    UnitId a = 0;
    // The zones are given by number, size, origin, links and port. Zone 5 covers cells 1 to 12 and
    // holds the group; zone 6 is 6 wide from (14, 14), with the port at (16, 16).
    void SetUp() override {
        t.Zone(5, 12, 1, 1, {6});
        t.Zone(6, 6, 14, 14, {5}, 1);
        t.Port(16, 16, OwnerPlayer, 1, 6);
        const int sec = t.Sector(5, 'H', 3, 1, 4, 12, 4);
        a = t.Computer(1, 43, 10, 10);
        t.Group(1, 5, {a});
        s.Groups[1].GroupSector = static_cast<std::uint8_t>(sec);
        // A group's place in a sector is recorded twice, in the group and in the sector. Both have
        // to be set for the group to look like one on patrol.
        s.Zones[5].Sectors[sec].OccupyingGroup = 1;
        t.Player(1, 43, 28, 28);
    }
    bool Attacked() const { return s.Groups[1].GroupZone == 6; }
    // Undoes just enough for the next case: the group's zone and the unit's state. The sector
    // entries stay as the attack left them.
    void Back() {
        s.Groups[1].GroupZone = 5;
        t.U(a).STANJE = StatePatrol;
    }
};

// An attack comes on turns that are a multiple of the interval: with 2, on turns 2, 4 and 6 but
// not 3. Interval 0 switches attacks off, and turn 0 never brings one, although it is a multiple
// of 1.
TEST_F(PortAttackTest, TurnsByInterval) {
    struct Case {
        int interval, turn;
        bool attacks;
    };
    const Case cases[] = {
        {2, 1, false},   {2, 2, true},     {2, 3, false},    {2, 4, true},    {2, 6, true},
        {100, 2, false}, {100, 99, false}, {100, 100, true}, {0, 100, false}, {1, 0, false},
    };
    for (const Case& c : cases) {
        Back();
        s.CurrentScenario.PortAttackInterval = static_cast<std::uint8_t>(c.interval);
        s.GVREME = static_cast<std::uint16_t>(c.turn);
        PortAttackPlanner(t.game);
        EXPECT_EQ(Attacked(), c.attacks) << c.interval << " at turn " << c.turn;
    }
}

TEST_F(PortAttackTest, TheGroupLeavesItsSectorForThePortZone) {
    s.CurrentScenario.PortAttackInterval = 2;
    s.GVREME = 2;
    t.game.globals.GFINALE = 0;
    PortAttackPlanner(t.game);
    ASSERT_TRUE(Attacked());
    EXPECT_EQ(t.screen.messageBoxes, std::vector<std::string>{"MZ300:NAPAD NA LUKU"});
    EXPECT_EQ(s.Groups[1].PreviousZone, 5);
    EXPECT_EQ(s.Groups[1].GroupSector, 0);
    // The sector must be released together with the group's own entry, or it would stay taken by a
    // group that has left the zone.
    EXPECT_EQ(s.Zones[5].Sectors[1].OccupyingGroup, 0);
    EXPECT_EQ(t.U(a).STANJE, StateToZone);
    // The origin 14 plus half the size, 6 / 2, gives 17.
    EXPECT_EQ(t.U(a).X3, 17) << "the centre of the port zone";
    // The port's zone now holds a live group: no candidate any more.
    t.Zone(5, 12, 1, 1, {6});
    const UnitId b = t.Computer(2, 43, 8, 8);
    t.Group(2, 5, {b});
    PortAttackPlanner(t.game);
    EXPECT_EQ(s.Groups[2].GroupZone, 5);
}

TEST_F(PortAttackTest, NearestGroupByDistanceToTheZoneOrigin) {
    // Distances run to the zone's origin (14, 14), not to the port. The first group at (10, 10) is
    // 5.7 away, and the second, placed below at (12, 12), is 2.8 away.
    EXPECT_EQ(NearestGroupForZone(s, 6), 1);
    // A second group nearer wins; an equal distance keeps the earlier group.
    const UnitId b = t.Computer(2, 43, 12, 12);
    t.Group(2, 5, {b});
    EXPECT_EQ(NearestGroupForZone(s, 6), 2);
    s.MapGrid.Fill(0);
    // The offsets are (2, 2) in both cases, so the distances are equal. A later group has to be
    // strictly nearer to win.
    PlaceTestUnit(t.game, a, 43, 12, 16);
    PlaceTestUnit(t.game, b, 43, 16, 12);
    EXPECT_EQ(NearestGroupForZone(s, 6), 1) << "a tie keeps the earlier group";
    // Distance 24 or more, a port-zone group, an unlinked zone: nobody.
    s.MapGrid.Fill(0);
    // Enlarged to 40 cells so that the distant positions below still lie inside the group's own
    // zone.
    t.Zone(5, 40, 1, 1, {6});
    PlaceTestUnit(t.game, a, 43, 30, 38);  // (16, 24) away: 28.8
    PlaceTestUnit(t.game, b, 43, 38, 14);  // 24 away exactly
    EXPECT_EQ(NearestGroupForZone(s, 6), 0);
    PlaceTestUnit(t.game, b, 43, 37, 14);  // 23
    EXPECT_EQ(NearestGroupForZone(s, 6), 2);
    s.Zones[5].Links[1] = 0;
    EXPECT_EQ(NearestGroupForZone(s, 6), 0) << "zone 5 no longer links the port zone";
}

TEST_F(PortAttackTest, PortFarFromEveryGroupIsNotAttacked) {
    t.Zone(5, 40, 1, 1, {6});
    s.MapGrid.Fill(0);
    // The unit is (26, 26) from the origin, about 36.8 cells and thus over the limit of 24. Turn 5
    // with interval 1 is an attack turn, so the distance alone prevents the attack.
    PlaceTestUnit(t.game, a, 43, 40, 40);
    s.CurrentScenario.PortAttackInterval = 1;
    s.GVREME = 5;
    PortAttackPlanner(t.game);
    EXPECT_FALSE(Attacked());
}

TEST_F(PortAttackTest, AnEnemyPhasePlansTwiceSoTwoMajorPortsComeUnderAttack) {
    // A second major port of the player in zone 7, also linked from zone 5, and a second group.
    t.Zone(5, 12, 1, 1, {6, 7});
    t.Zone(7, 6, 14, 2, {5}, 2);
    t.Port(16, 4, OwnerPlayer, 1, 7);
    const UnitId b = t.Computer(2, 43, 10, 6);
    t.Group(2, 5, {b});
    s.CurrentScenario.PortAttackInterval = 1;
    s.GVREME = 3;
    // The first plan puts a group into one port zone, which drops that port from the candidates.
    // The second plan is then left with the other port and the other group.
    RunEnemyPhase(t.game);
    std::vector<int> zones = {s.Groups[1].GroupZone, s.Groups[2].GroupZone};
    // Which group goes to which port is not part of the rule, so the zones are sorted before they
    // are compared.
    std::sort(zones.begin(), zones.end());
    EXPECT_EQ(zones, (std::vector<int>{6, 7})) << "one group for each port";
}

// The order changes the state of each member of a group in the port's zone, except those on hold.
// Group 1 is in zone 5 and must be left alone.
TEST_F(PortAttackTest, SendZoneGroupToPortSkipsHoldingMembers) {
    const UnitId b = t.Computer(2, 43, 15, 15);
    const UnitId c = t.Computer(3, 43, 17, 15);
    t.Group(2, 6, {b, c});
    t.U(c).STANJE = StateHold;
    SendZoneGroupToPort(s, 1);
    EXPECT_EQ(t.U(b).STANJE, StateToZonePort);
    EXPECT_EQ(t.U(c).STANJE, StateHold);
    EXPECT_NE(t.U(a).STANJE, StateToZonePort) << "groups of other zones stay";
}

}  // namespace
}  // namespace kestrane
