// Enemy phase: the unit state rules as tables (rail ends, passes, zone arrival, zone changes,
// the aircraft's patrol point), the phase's own bookkeeping, re-sectoring after five passes or
// a hit, and a group led from its start zone to its rails on a one-zone map.
#include "engine/enemy_phase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "engine/enemy_groups.h"
#include "engine/zone_lanes.h"
#include "opponent_fixture.h"

namespace kestrane {
namespace {

using testing::OpponentGame;

// Tests the rules that move computer units from state to state, first one function at a time and
// then through whole calls of RunEnemyPhase. The tables put a unit into a given state, sector and
// goal, call one rule and compare the state, goal or pass count that comes out. Later fixtures
// build on this one, adding linked zones for zone changes and a two-zone map for the full phase.
// The reference s points into the state owned by t, so t has to stay declared first. Cases in a
// table share one game, which is why they reset the grid and other leftovers before they place
// units again.
struct EnemyStateTest : ::testing::Test {
    OpponentGame t;
    GameState& s = t.state();
};

TEST_F(EnemyStateTest, RailEndStartsThePatrolNearTheRailByType) {
    t.Zone(5, 24, 1, 1);
    const int h = t.Sector(5, 'H', 3, 3, 4, 20, 4);
    const int v = t.Sector(5, 'V', 3, 4, 3, 4, 20);
    const int k = t.Sector(5, 'K', 1, 1, 1, 24, 24);
    struct Case {
        int sector, x, y, goalX, goalY;
        std::uint8_t expected;
    };
    // An H sector compares rows and a V sector compares columns, however far the goal still is
    // along the rail. The unit at (10, 5) is ten columns short of its goal but one row off, so it
    // starts its patrol. In the K sector both distances count: (22, 22) is 2 and 2 from the goal,
    // while (21, 22) is 3 columns away and fails.
    const Case cases[] = {
        {h, 10, 5, 20, 4, StatePatrol},                                      // one row off the rail's row
        {h, 10, 6, 20, 4, StateToRail},   {v, 5, 10, 4, 20, StatePatrol},    // one column off
        {v, 6, 10, 4, 20, StateToRail},   {k, 22, 22, 24, 24, StatePatrol},  // within two both ways
        {k, 21, 22, 24, 24, StateToRail},
    };
    for (const Case& c : cases) {
        // Each case places slot 1 again, so the grid is wiped to leave no mark of the unit at its
        // former cell.
        s.MapGrid.Fill(0);
        const UnitId u = t.Computer(1, 43, c.x, c.y);
        t.Group(1, 5, {u});
        t.U(u).SEKTOR = static_cast<std::uint8_t>(c.sector);
        t.U(u).STANJE = StateToRail;
        t.U(u).X3 = static_cast<std::uint8_t>(c.goalX);
        t.U(u).Y3 = static_cast<std::uint16_t>(c.goalY);
        CheckRailEnd(s, u);
        EXPECT_EQ(t.U(u).STANJE, c.expected) << c.sector << " at " << c.x << "," << c.y;
    }
}

TEST_F(EnemyStateTest, FollowRailTurnsAtEachEndAndCountsThePasses) {
    struct Case {
        char type;
        int ax, ay, bx, by;
        int port;  // zone port: the turning tolerance drops from 2 to 1
        int x, y;
        int goalX, goalY, passes;
        const char* why;
    };
    // An end counts as reached within 2 cells along the rail and 3 across it, or within 3 both
    // ways in a K sector. At (18, 7) the end (20, 4) is 2 columns and 3 rows away, which is
    // enough; at row 8 it is not. On the short rail, x 4 is one column from both 3 and 5, so both
    // ends count a pass and the goal left standing is (3, 4).
    const Case cases[] = {
        {'H', 3, 4, 20, 4, 0, 5, 4, 20, 4, 1, "H first end within 2 columns"},
        {'H', 3, 4, 20, 4, 0, 6, 4, 9, 9, 0, "H 3 columns from the end: no turn"},
        {'H', 3, 4, 20, 4, 0, 18, 7, 3, 4, 1, "H second end, row within 3"},
        {'H', 3, 4, 20, 4, 0, 18, 8, 9, 9, 0, "H row 4 away is not near"},
        {'H', 3, 4, 20, 4, 1, 5, 4, 9, 9, 0, "port zone: tolerance 1"},
        {'H', 3, 4, 20, 4, 1, 4, 4, 20, 4, 1, "port zone: 1 column from the end"},
        {'H', 3, 2, 20, 2, 0, 4, 1, 20, 2, 1, "near clamps at 0 below the rail"},
        {'H', 3, 4, 5, 4, 0, 4, 4, 3, 4, 2, "short rail: both ends hold, the first end wins"},
        {'V', 4, 3, 4, 20, 0, 6, 5, 4, 20, 1, "V first end"},
        {'V', 4, 3, 4, 20, 0, 4, 18, 4, 3, 1, "V second end"},
        {'K', 2, 2, 20, 20, 0, 5, 5, 20, 20, 1, "K near the first end both ways"},
        {'K', 2, 2, 20, 20, 0, 6, 5, 9, 9, 0, "K 4 columns off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        s.MapGrid.Fill(0);
        // Sectors are appended to the zone, so an empty record makes numbering start again and
        // drops the port of the case before.
        s.Zones[5] = ZoneRecord{};
        t.Zone(5, 24, 1, 1, {}, c.port);
        const int sec = t.Sector(5, c.type, 3, c.ax, c.ay, c.bx, c.by);
        const UnitId u = t.Computer(1, 43, c.x, c.y);
        t.Group(1, 5, {u});
        UnitRecord& r = t.U(u);
        r.SEKTOR = static_cast<std::uint8_t>(sec);
        r.SINA = 2;
        r.STANJE = StatePatrol;
        // (9, 9) is not an end of any rail in the table, so finding it unchanged proves that the
        // unit did not turn.
        r.X3 = 9;
        r.Y3 = 9;
        r.AlertCount = 0;
        FollowRail(s, u);
        EXPECT_EQ(r.X3, c.goalX);
        EXPECT_EQ(r.Y3, c.goalY);
        EXPECT_EQ(r.AlertCount, c.passes);
    }
}

TEST_F(EnemyStateTest, ZoneArrivalByDistanceAndPortOwner) {
    struct Case {
        int otherZoneSize;  // 6 makes zone 5 the only non-port zone
        int dx, dy;
        int portOwner;  // 0: the zone has no port
        std::uint8_t before, after;
        const char* why;
    };
    // Zone 5 starts at 1 with size 12, so its centre is 1 + 6 = 7 and the offsets are counted from
    // (7, 7). With a single non-port zone the distance no longer matters: a unit at (17, 17) has
    // arrived, but a unit on hold keeps its state.
    const Case cases[] = {
        {12, 3, -3, 0, StateToZone, StateInZone, "within 3 of the centre"},
        {12, 4, 0, 0, StateToZone, StateToZone, "4 columns off: still travelling"},
        {12, 2, 2, OwnerPlayer, StateToZone, StateToZonePort, "the player holds the zone's port"},
        {12, 2, 2, OwnerComputer, StateToZone, StateInZone, "own port: just in the zone"},
        {6, 10, 10, 0, StateToZone, StateInZone, "one non-port zone: arrived wherever it is"},
        {6, 10, 10, 0, StateHold, StateHold, "one non-port zone keeps a holding unit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        s.MapGrid.Fill(0);
        // Ports[0].x serves as the port count, so setting it to 0 removes the port left by the
        // case before.
        s.Ports[0].x = 0;
        int port = 0;
        if (c.portOwner != 0) port = t.Port(28, 28, c.portOwner, 1, 5);
        t.Zone(5, 12, 1, 1, {}, port);
        t.Zone(6, c.otherZoneSize, 15, 1);
        const UnitId u = t.Computer(1, 43, 7 + c.dx, 7 + c.dy);
        t.Group(1, 5, {u});
        t.U(u).STANJE = c.before;
        t.U(u).X3 = 7;
        t.U(u).Y3 = 7;
        CheckZoneArrival(s, u);
        EXPECT_EQ(t.U(u).STANJE, c.after);
    }
}

// Zone 1 is the computer's start zone, linked to zone 5 (10 sectors, one free of room 3).
struct ZoneChangeTest : EnemyStateTest {
    UnitId a = 0, b = 0;
    void SetUp() override {
        t.Zone(1, 0, 0, 0, {5});
        t.Zone(5, 24, 1, 1, {6, 7});
        t.Zone(6, 12, 1, 30);
        t.Zone(7, 6, 25, 25, {}, 1);
        // The loop counts from 0 and sectors from 1, so i == 4 gives sector 5 a VELICINA of 3 and
        // leaves the other nine at 0. It is therefore the one place in zone 5 for the pair, and
        // taking it closes the zone to them.
        for (int i = 0; i < 10; ++i) t.Sector(5, 'H', i == 4 ? 3 : 0, 1, 1, 24, 1);
        for (int i = 0; i < 10; ++i) t.Sector(6, 'H', 3, 1, 30, 12, 30);
        a = t.Computer(1, 43, 2, 2);
        b = t.Computer(2, 43, 4, 2);
        t.Group(1, 1, {a, b});
    }
};

TEST_F(ZoneChangeTest, StartZoneGroupMovesToALinkedZoneWithRoom) {
    EXPECT_TRUE(ZoneWithRoom(s, a));
    EXPECT_TRUE(ShouldChangeZone(t.game, a));
    s.Groups[1].TurnsInZone = 7;
    ChangeZone(t.game, a);
    EXPECT_EQ(s.Groups[1].GroupZone, 5);
    EXPECT_EQ(s.Groups[1].PreviousZone, 1);
    EXPECT_EQ(s.Groups[1].TurnsInZone, 0);
    // Choosing the zone and ordering the ships there are two steps. ChangeZone updates the group's
    // record, and the goals and states of the ships are checked after this call.
    SendGroupToZone(s, 1);
    for (UnitId u : {a, b}) {
        EXPECT_EQ(t.U(u).STANJE, StateToZone);
        EXPECT_EQ(t.U(u).ZONA, 5);
        EXPECT_EQ(t.U(u).X3, 13) << "the centre of zone 5";
        EXPECT_EQ(t.U(u).Y3, 13);
    }
}

TEST_F(ZoneChangeTest, WhenAGroupWantsToChangeZone) {
    struct Case {
        int zone, turnsInZone, turn, occupiedFree;
        bool expected;
        const char* why;
    };
    // The turn is 5 throughout, which keeps the random draw of turn 1 out of the table. The limit
    // on turns is strict: 13 turns in zone 5 make the group want to leave and 12 do not.
    const Case cases[] = {
        {1, 0, 5, 0, true, "a start zone always wants to leave"},
        {1, 0, 5, 1, false, "the linked zone's only fitting sector is taken"},
        {7, 20, 5, 0, false, "a group in a port zone stays"},
        {0, 20, 5, 0, false, "a group without a zone never changes"},
        {5, 13, 5, 0, true, "more than 12 turns with two portless zones"},
        {5, 12, 5, 0, false, "12 turns are not enough"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        s.Groups[1].GroupZone = static_cast<std::uint8_t>(c.zone);
        s.Groups[1].TurnsInZone = static_cast<std::uint8_t>(c.turnsInZone);
        s.GVREME = static_cast<std::uint16_t>(c.turn);
        // Group 9 stands for any other occupier. Writing 0 in the remaining cases matters too,
        // since the value would otherwise carry over from the case before.
        s.Zones[5].Sectors[5].OccupyingGroup = static_cast<std::uint8_t>(c.occupiedFree ? 9 : 0);
        EXPECT_EQ(ShouldChangeZone(t.game, a), c.expected);
    }
}

TEST_F(ZoneChangeTest, FirstTurnDrawDecidesForAPortlessZone) {
    s.Groups[1].GroupZone = 5;
    s.GVREME = 1;
    int yes = 0;
    // An even draw gives about 100 in 200 with a standard deviation near 7, so the bounds 60 and
    // 140 lie more than five deviations out and a chance failure is very unlikely.
    for (int i = 0; i < 200; ++i) yes += ShouldChangeZone(t.game, a) ? 1 : 0;
    EXPECT_GT(yes, 60);
    EXPECT_LT(yes, 140);
    s.GVREME = 2;
    EXPECT_FALSE(ShouldChangeZone(t.game, a));
}

TEST_F(ZoneChangeTest, NoLinkOrOnlyRejectedDrawsKeepTheZone) {
    // With GFINALE at 0 the message boxes are shown, and their text tells which of the two
    // refusals took place.
    t.game.globals.GFINALE = 0;
    // Zone 6 has no links at all.
    s.Groups[1].GroupZone = 6;
    ChangeZone(t.game, a);
    EXPECT_EQ(s.Groups[1].GroupZone, 6);
    EXPECT_EQ(t.screen.messageBoxes.back(), "NEMA VEZU ZA DRUGU ZONU,OSTAJE U STROJ");
    // Zone 8 links a port zone first and a full zone third: one usable slot counted, so only
    // slot 1 (the port zone) is ever drawn and every draw is rejected.
    t.Zone(8, 12, 40, 40, {7, 0, 6});
    s.Groups[1].GroupZone = 8;
    s.Groups[1].TurnsInZone = 9;
    ChangeZone(t.game, a);
    EXPECT_EQ(s.Groups[1].GroupZone, 8);
    // A failed change still writes the record: the previous zone becomes the present one and the
    // turn count restarts, so the group must again wait more than 12 turns before the count makes
    // it want to leave.
    EXPECT_EQ(s.Groups[1].PreviousZone, 8);
    EXPECT_EQ(s.Groups[1].TurnsInZone, 0);
    EXPECT_EQ(t.screen.messageBoxes.back(), "OSTAJE U STROJ ZONI 8");
    t.game.globals.GFINALE = 1;
    // The recorder still holds the boxes of the two refusals above, so it has to be emptied before
    // the check for silence.
    t.screen.messageBoxes.clear();
    s.Groups[1].GroupZone = 6;
    ChangeZone(t.game, a);
    EXPECT_TRUE(t.screen.messageBoxes.empty()) << "the release build shows nothing";
}

TEST_F(ZoneChangeTest, ZoneChangeReleasesTheSectorTheGroupHeld) {
    s.Groups[1].GroupZone = 5;
    s.Groups[1].GroupSector = 5;
    // The group and the sector name each other. Leaving the zone must clear both sides, or sector
    // 5 would stay taken by a group that is no longer there.
    s.Zones[5].Sectors[5].OccupyingGroup = 1;
    s.Groups[1].TurnsInZone = 13;
    ASSERT_TRUE(ShouldChangeZone(t.game, a));
    ChangeZone(t.game, a);  // zone 7 is a port zone: only zone 6 can be drawn
    EXPECT_EQ(s.Groups[1].GroupZone, 6);
    EXPECT_EQ(s.Groups[1].PreviousZone, 5);
    EXPECT_EQ(s.Groups[1].GroupSector, 0);
    EXPECT_EQ(s.Zones[5].Sectors[5].OccupyingGroup, 0);
}

TEST_F(ZoneChangeTest, GroupWithOnlyAPortZoneLinkHeadsForItsOwnZonesCentre) {
    t.game.globals.GFINALE = 0;
    // Both sectors have room for the pair, so it is the port, and not a lack of space, that keeps
    // the group out of zone 7.
    t.Sector(7, 'K', 3, 25, 25, 29, 29);
    t.Sector(7, 'K', 3, 25, 25, 29, 29);
    t.Zone(8, 12, 10, 10, {7});
    s.Groups[1].GroupZone = 8;
    s.Groups[1].TurnsInZone = 13;
    // The ships start on patrol, so StateToZone at the end shows that the failed zone change gave
    // them new orders.
    for (UnitId u : {a, b}) t.U(u).STANJE = StatePatrol;
    RunEnemyPhase(t.game);
    EXPECT_EQ(s.Groups[1].GroupZone, 8);
    EXPECT_EQ(t.screen.messageBoxes.front(), "NEMA VEZU ZA DRUGU ZONU,OSTAJE U STROJ");
    for (UnitId u : {a, b}) {
        EXPECT_EQ(t.U(u).STANJE, StateToZone);
        EXPECT_EQ(t.U(u).X3, 16) << "the centre of its own zone";
        EXPECT_EQ(t.U(u).Y3, 16);
    }
    EXPECT_GT(t.U(a).X, 2) << "on its way";
}

TEST_F(EnemyStateTest, AircraftPatrolPointMovesBySpeedOrHalfOntoSea) {
    const UnitId plane = t.Computer(1, 80, 15, 15);  // speed 5
    std::set<std::pair<int, int>> offsets;
    // Eight directions at two distances, 5 and 5 / 2 = 2, make 16 candidates. If they are equally
    // likely, 400 draws miss one of them with a chance of about one in ten billion.
    for (int i = 0; i < 400; ++i) {
        AircraftPatrolPoint(t.game, plane);
        offsets.insert({t.U(plane).X3 - 15, static_cast<int>(t.U(plane).Y3) - 15});
    }
    const std::set<std::pair<int, int>> allowed = {{5, 0},  {-5, 0},  {0, 5},  {0, -5}, {5, 5}, {5, -5},
                                                   {-5, 5}, {-5, -5}, {2, 0},  {-2, 0}, {0, 2}, {0, -2},
                                                   {2, 2},  {2, -2},  {-2, 2}, {-2, -2}};
    EXPECT_EQ(offsets, allowed) << "all 16 candidates are drawn, nothing else";
    EXPECT_EQ(t.U(plane).X, 15) << "the aircraft itself stays on its cell";

    // In a corner, behind land: only the sea cells inside the map are taken.
    s.MapGrid.Fill(0);
    // From (1, 1) the steps west and north leave the map and those to the south end on land. East
    // remains, at 1 + 2 = 3 or 1 + 5 = 6, with the row unchanged.
    const UnitId corner = t.Computer(2, 80, 1, 1);
    t.Land(1, 2, 10, 10);
    for (int i = 0; i < 100; ++i) {
        AircraftPatrolPoint(t.game, corner);
        EXPECT_EQ(t.U(corner).Y3, 1u);
        EXPECT_TRUE(t.U(corner).X3 == 3 || t.U(corner).X3 == 6);
    }
}

TEST_F(EnemyStateTest, AircraftPatrolPointGivesUpOnAllLandAndScansFromItsCell) {
    t.Land(1, 1, 30, 30);
    const UnitId plane = t.Computer(1, 86, 15, 15);
    AircraftPatrolPoint(t.game, plane);
    // No candidate can be accepted here, so the search has to end by itself, and the patrol point
    // falls back to the aircraft's own cell.
    EXPECT_EQ(t.U(plane).X3, 15);
    EXPECT_EQ(t.U(plane).Y3, 15);
}

// The whole phase on a hand-made zone.
struct PhaseTest : EnemyStateTest {
    void SetUp() override {
        t.Zone(5, 24, 1, 1);
        t.Zone(6, 24, 1, 30);  // a second non-port zone, so arrival needs the centre
        t.Player(1, 43, 29, 29);
    }
};

TEST_F(PhaseTest, BookkeepingOfAPhase) {
    const UnitId a = t.Computer(1, 43, 10, 10);
    const UnitId battery = t.Computer(2, 103, 20, 20);
    t.Group(1, 5, {a});
    s.Groups[1].T = 4;
    s.Groups[1].TurnsInZone = 2;
    t.U(a).PALJBA = 0;
    // The flag is left over as if from an earlier turn. The phase must clear it at the start, or
    // the unit would count as having acted already.
    t.U(a).Done = 1;
    s.TechBonusTable[2][4][BonusFire] = 3;  // not added to the refill
    s.AGONIC[0] = 1;
    // The entry lies beyond the count of 1 set above, so the check below shows that the whole list
    // is wiped and not just its counted part.
    s.AGONIC[3] = PlayerUnitId(1);
    s.GVREME = 3;
    RunEnemyPhase(t.game);
    EXPECT_EQ(t.screen.calls.front(), "DelayMs 300");
    ASSERT_FALSE(t.screen.log.empty());
    EXPECT_EQ(t.screen.log.back(), "--------------------------End of 3. turn");
    EXPECT_EQ(s.AGONIC[0], 0);
    EXPECT_EQ(s.AGONIC[3], 0);
    EXPECT_EQ(t.U(a).PALJBA, s.UnitClassTable[43].DefaultFire);
    EXPECT_EQ(t.U(battery).Done, 1) << "batteries act first";
    EXPECT_EQ(t.U(a).Done, 0) << "a new unit with nothing to do stays undone";
    EXPECT_EQ(t.U(a).X, 10);
    EXPECT_EQ(s.Groups[1].T, 5);
    EXPECT_EQ(s.Groups[1].TurnsInZone, 3);
    EXPECT_EQ(s.EnemyPhaseActive, 0);
}

TEST_F(PhaseTest, FifthPassOrAHitGivesTheGroupANewSector) {
    struct Case {
        std::uint8_t state, alert;
        bool freeSector;
        std::uint8_t expectedState;
        const char* why;
    };
    // Counts above 4 trigger the search for a sector, so 5 passes and the 100 that stands for a
    // hit both do, while 4 leaves everything as it was. A hit works in the travelling states too,
    // not just on patrol.
    const Case cases[] = {
        {StatePatrol, 5, true, StateToRail, "fifth pass: a new sector"},
        {StatePatrol, 5, false, StatePatrol, "no free sector: back on the rails"},
        {StateToRail, 100, true, StateToRail, "hit on the way to the rail"},
        {StateToZone, 100, true, StateToRail, "hit on the way to the zone"},
        {StatePatrol, 4, true, StatePatrol, "four passes are not enough"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        s.MapGrid.Fill(0);
        // The count restarts for each case, so the held sector is number 1 again and the free one,
        // when there is one, is held + 1 = 2.
        s.Zones[5].SectorCount = 0;
        // The held sector is too small to be drawn again, so the new sector is the free one.
        const int held = t.Sector(5, 'H', 1, 2, 10, 22, 10);
        if (c.freeSector) t.Sector(5, 'V', 3, 20, 2, 20, 22);
        t.Player(1, 43, 29, 29);
        const UnitId a = t.Computer(1, 43, 10, 10);
        const UnitId b = t.Computer(2, 43, 14, 10);
        t.Group(1, 5, {a, b});
        s.Groups[1].GroupSector = static_cast<std::uint8_t>(held);
        s.Zones[5].Sectors[held].OccupyingGroup = 1;
        for (UnitId u : {a, b}) {
            t.U(u).STANJE = c.state;
            t.U(u).SEKTOR = static_cast<std::uint8_t>(held);
            t.U(u).SINA = u == a ? 1 : 2;
            t.U(u).X3 = 22;
            t.U(u).Y3 = 10;
            t.U(u).ZONA = 5;
        }
        // One ship carries the count, yet its partner's counter and the group's sector are checked
        // as well, because the reaction belongs to the group.
        t.U(a).AlertCount = c.alert;
        RunEnemyPhase(t.game);
        EXPECT_EQ(t.U(a).STANJE, c.expectedState);
        if (c.alert > 4) {
            EXPECT_EQ(t.U(a).AlertCount, 0);
            EXPECT_EQ(t.U(b).AlertCount, 0) << "the whole group starts counting again";
        }
        if (c.freeSector && c.alert > 4) {
            EXPECT_EQ(s.Groups[1].GroupSector, held + 1);
            EXPECT_EQ(s.Zones[5].Sectors[held].OccupyingGroup, 0);
            EXPECT_EQ(t.U(a).X3, 20) << "the new rail";
        }
        EXPECT_TRUE(ConsistencyProblems(s).empty());
    }
}

TEST_F(PhaseTest, StateElevenTakesASectorAndStateTwelveHeadsForThePort) {
    t.Sector(5, 'H', 3, 2, 10, 22, 10);
    const int port = t.Port(20, 3, OwnerPlayer, 1, 5);
    // SetUp made zone 5 without a port. The zone has to name the port by its index for a ship in
    // StateToZonePort to find (20, 3).
    s.Zones[5].ZonePort = static_cast<std::uint8_t>(port);
    const UnitId a = t.Computer(1, 43, 10, 12);
    const UnitId b = t.Computer(2, 43, 14, 5);
    t.Group(1, 5, {a});
    t.Group(2, 5, {b});
    t.U(a).STANJE = StateInZone;
    t.U(b).STANJE = StateToZonePort;
    RunEnemyPhase(t.game);
    EXPECT_EQ(t.U(a).STANJE, StateToRail);
    EXPECT_EQ(t.U(a).X, 10) << "it takes its sector standing";
    // Taking a sector uses up the ship's move for this phase: the state changes to StateToRail,
    // but the cell stays (10, 12).
    EXPECT_EQ(t.U(a).Y, 12);
    EXPECT_EQ(t.U(b).X3, 20);
    EXPECT_EQ(t.U(b).Y3, 3);
    EXPECT_GT(t.U(b).X, 14) << "on its way to the port";
}

TEST_F(PhaseTest, TargetsFoundAndCallsMadeInThePhaseAreAnsweredByLaterUnits) {
    const UnitId target = PlayerUnitId(1);
    // Moves the player's ship from the corner where SetUp put it to a cell midway between the
    // radar and the hunter.
    PlaceTestUnit(t.game, target, 43, 12, 10);
    const UnitId radar = t.Computer(1, 109, 10, 10);  // scans first, cannot fire
    // Slot order carries this test, since a unit can react only to what happened before its turn.
    // The radar in slot 1 reports the target for the hunter in slot 2, and the hit unit in slot 3
    // calls before the helper in slot 4 acts.
    const UnitId hunter = t.Computer(2, 43, 14, 10);  // new, no task of its own
    const UnitId caller = t.Computer(3, 43, 20, 20);
    t.U(caller).HitCode = 20;
    t.U(caller).PALJBA = 0;
    const UnitId helper = t.Computer(4, 43, 20, 23);
    RunEnemyPhase(t.game);
    EXPECT_EQ(t.U(radar).Done, 1);
    EXPECT_EQ(s.AGONIC[1], target) << "the radar's scan reported the target";
    EXPECT_EQ(t.U(hunter).Done, 1) << "sent after a target found earlier in the same phase";
    // The hunter starts two columns from the target, so a sum of at most 1 means that it closed in
    // to a neighbouring cell.
    EXPECT_LE(std::abs(t.U(hunter).X - 12) + std::abs(t.U(hunter).Y - 10), 1);
    EXPECT_EQ(t.U(helper).Done, 1) << "a new unit acts only when it answers the hit unit's call";
}

TEST_F(PhaseTest, ComputerAircraftPatrolsFromItsCellWithoutAMoveOrder) {
    const UnitId plane = t.Computer(1, 80, 15, 15);
    RunEnemyPhase(t.game);
    EXPECT_EQ(t.U(plane).Done, 1);
    EXPECT_EQ(t.U(plane).X, 15);
    EXPECT_EQ(t.U(plane).Y, 15);
    // Column and row are packed into one number so that a change in either shows. Rows here stay
    // below 100, so two different points cannot give the same value.
    EXPECT_NE(t.U(plane).X3 * 100 + t.U(plane).Y3, 15 * 100 + 15) << "a new patrol point";
    EXPECT_EQ(t.U(plane).X2, 0) << "the aircraft gets no destination of its own";
    EXPECT_EQ(t.U(plane).Y2, 0);
}

TEST(EnemyPhaseGroups, OneZoneMapLeadsAGroupFromItsStartZoneToItsRails) {
    OpponentGame t(40);
    GameState& s = t.state();
    s.ComputerNation = Japan;
    t.Zone(1, 0, 0, 0, {5}).StartAlliance = Japan;
    t.Zone(5, 24, 8, 8);
    InitZoneLanes(s);
    t.Player(1, 43, 39, 39);
    const UnitId a = t.Computer(1, 43, 2, 2, 2);
    const UnitId b = t.Computer(2, 46, 2, 5, 2);
    t.U(a).GRUPA = t.U(b).GRUPA = 1;
    s.GroupCount = 1;
    BuildEnemyGroups(s);
    // Stops here if the group did not form in the start zone, as everything below follows its way
    // out of zone 1.
    ASSERT_EQ(s.Groups[1].GroupZone, 1);

    RunEnemyPhase(t.game);  // leaves the start zone; one non-port zone: in the zone at once
    EXPECT_EQ(s.Groups[1].GroupZone, 5);
    EXPECT_EQ(t.U(a).STANJE, StateInZone);
    EXPECT_NE(t.U(a).X, 2) << "it sailed toward the zone's centre";
    // The test advances the turn itself before each further phase.
    ++s.GVREME;
    RunEnemyPhase(t.game);
    EXPECT_EQ(t.U(a).STANJE, StateToRail);
    EXPECT_NE(s.Groups[1].GroupSector, 0);
    EXPECT_EQ(t.U(a).SINA, 1);
    EXPECT_EQ(t.U(b).SINA, 2);
    bool patrolled = false;
    // Patrol is noted whenever it occurs instead of being checked after the last turn, because a
    // ship may leave that state again, for instance after its fifth pass. The state is checked for
    // consistency after every phase, so a failure stops at the first turn that broke it.
    for (int turn = 0; turn < 12; ++turn) {
        ++s.GVREME;
        RunEnemyPhase(t.game);
        patrolled = patrolled || t.U(a).STANJE == StatePatrol;
        const auto problems = ConsistencyProblems(s);
        ASSERT_TRUE(problems.empty()) << problems.front();
    }
    EXPECT_TRUE(patrolled);
}

}  // namespace
}  // namespace kestrane
