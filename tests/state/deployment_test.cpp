// Deployment: special placements, dispersal quotas, port guards and planes at ports.
#include "state/deployment.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "state/unit_classes.h"
#include "support/test_game.h"
#include "support/unit_placement.h"

namespace kestrane {
namespace {

// Must stay below PlayerIdBase: the map checks take every cell value from there upwards for a unit
// id.
constexpr std::uint16_t kLand = 55500;
// The numbers matter for the selectors: 110 covers classes 10 to 19 and so the submarine, 210
// covers 10 to 49 and so the destroyer but not the cruiser. The cruiser is the ship with two cells
// in these tests.
constexpr int kSub = 13, kDestroyer = 43, kCruiser = 53, kTransport = 3, kFighter = 80;

// An empty map of 60 by 60 cells with start zone 1, to which a test adds only the zones, ports,
// land and units it needs. The placement functions then run on that state, and the results are
// read from the unit records and the map grid, which have to agree.
class DeploymentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildUnitClassTable(s());
        s().MapWidth = 60;
        s().MapHeight = 60;
        s().Zones[1] = ZoneRecord{};
        s().Zones[1].StartAlliance = 2;
        s().Zones[1].OriginX = 50;
        s().Zones[1].OriginY = 50;
    }
    GameState& s() { return t.state(); }
    ScenarioRecord& sc() { return s().CurrentScenario; }
    // A unit on (x, y) (off the map for x 0); two-cell ships get their rear half west of them.
    UnitId Unit(UnitId id, int cls, int x = 0, int y = 0) {
        PlaceTestUnit(s(), id, cls, x, y, Placement{});
        // The fleet's count is the highest slot in use, not a tally. The maximum keeps it right
        // when a lower slot is filled after a higher one.
        if (IsComputerId(id))
            s().ComputerUnitCount = std::max<std::uint8_t>(s().ComputerUnitCount, id - ComputerIdBase);
        else
            s().BrBROD = std::max<std::uint8_t>(s().BrBROD, id - PlayerIdBase);
        return id;
    }
    void Put(UnitId id, int x, int y) { PutOnMap(s(), id, x, y); }
    // Group g of the given classes, in start zone 1, members placed in a row of the start area.
    std::vector<UnitId> Group(int g, std::initializer_list<int> classes) {
        GroupRecord& group = s().Groups[g];
        group.GroupZone = 1;
        std::vector<UnitId> ids;
        for (int cls : classes) {
            // Slots run on across groups, so no two groups share a unit. Slot 1 stands in column 3
            // and slot 2 in column 5: the free column between them takes the rear half of a
            // two-cell ship.
            const int slot = ++nextComputerSlot;
            const UnitId id = Unit(ComputerUnitId(slot), cls, 2 * slot + 1, 58);
            // The link is kept on both sides, group number in the unit and unit id in the group.
            // The member list starts at index 1.
            s().Units[id].GRUPA = static_cast<std::uint8_t>(g);
            group.BRODOVI[++group.GroupSize] = id;
            ids.push_back(id);
        }
        s().GroupCount = static_cast<std::uint8_t>(std::max<int>(s().GroupCount, g));
        return ids;
    }
    // Real zones begin at number 5, behind the start zones. A port value of 0 makes an open patrol
    // zone, any other a port zone.
    void RealZone(int z, int size, int ox, int oy, int port = 0) {
        ZoneRecord& zone = s().Zones[z];
        zone.Size = static_cast<std::uint8_t>(size);
        zone.OriginX = static_cast<std::uint8_t>(ox);
        zone.OriginY = static_cast<std::uint8_t>(oy);
        zone.ZonePort = static_cast<std::uint8_t>(port);
        // Zones 1 to 4 are not counted: adding zone 8 gives a count of 4, whatever order the zones
        // are added in.
        s().ZoneCount = static_cast<std::uint8_t>(std::max<int>(s().ZoneCount, z - 4));
    }
    int AddPort(int x, int y, int owner, int portClass, int zone) {
        // The x of entry 0 serves as the number of ports, so raising it yields the index of the
        // new port, the first being 1.
        const int p = ++s().Ports[0].x;
        // The record is filled by position, with the zone before the port class, while the
        // parameters come the other way round.
        s().Ports[p] = PortRecord{static_cast<std::uint8_t>(x),
                                  static_cast<std::uint8_t>(y),
                                  static_cast<std::uint8_t>(owner),
                                  static_cast<std::uint8_t>(owner),
                                  static_cast<std::uint8_t>(zone),
                                  static_cast<std::uint8_t>(portClass),
                                  0};
        // The port's cell gets a tile that depends on the owner, the player being 1. Both tiles
        // lie below the unit ids.
        s().MapGrid(x, y) = owner == 1 ? 3900 : 4000;
        return p;
    }
    // Both corners belong to the rectangle.
    void Land(int x0, int y0, int x1, int y1) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) s().MapGrid(x, y) = kLand;
    }
    // Every unit's cell holds its id, and every cell holding an id is that unit's.
    void ExpectMapMatchesUnits() {
        // Goes from the grid to the units: an id left behind in an old cell shows up as a wrong
        // position. A unit whose own cell holds something else is found by the pass over units in
        // ExpectNoUnitCovered.
        for (int x = 1; x <= 60; ++x)
            for (int y = 1; y <= 60; ++y) {
                const std::uint16_t v = s().MapGrid(x, y);
                if (v >= PlayerIdBase) {
                    EXPECT_EQ(s().Units[v].X, x) << v;
                    EXPECT_EQ(s().Units[v].Y, y) << v;
                }
            }
    }
    // ... and no unit stands on another (the tile a unit keeps is never a unit).
    void ExpectNoUnitCovered() {
        ExpectMapMatchesUnits();
        for (UnitId id = FirstUnitId; id <= LastUnitId; ++id) {
            const UnitRecord& u = s().Units[id];
            // Column 0 means off the map, so there is no cell to compare.
            if (u.X == 0) continue;
            // A cell holds one id, so when two units share a position this fails for one of them.
            EXPECT_EQ(s().MapGrid(u.X, u.Y), id) << "unit " << id << " is hidden";
            // The kept tile goes back to the map when the unit leaves. If it were a unit id, the
            // move would put that unit's number back on the grid, wherever it is by then.
            EXPECT_LT(u.POZADINA, PlayerIdBase) << "unit " << id << " covers " << u.POZADINA;
        }
    }
    TestGame t;
    // Shared by all calls of Group within a test; the first unit gets slot 1.
    int nextComputerSlot = 0;
};

// Ranges include both ends, so a single class is a range with equal ends. Selectors that stand for
// no class, such as 0 and 205, give an empty optional.
TEST(DispersalSelectors, ClassRanges) {
    using R = std::optional<std::pair<int, int>>;
    EXPECT_EQ(DispersalClassRange(0), R{});
    EXPECT_EQ(DispersalClassRange(43), (R{{43, 43}}));
    EXPECT_EQ(DispersalClassRange(110), (R{{10, 19}}));
    EXPECT_EQ(DispersalClassRange(200), (R{{100, 109}}));
    EXPECT_EQ(DispersalClassRange(210), (R{{10, 49}}));
    EXPECT_EQ(DispersalClassRange(205), R{});
}

// A group is chosen by its first member and then moves as a whole: the cruiser, class 53, lies
// outside 10 to 19 but goes along with the submarine that leads it.
TEST_F(DeploymentTest, SubmarineSelectorMovesOnlySubmarineLedGroups) {
    RealZone(5, 20, 10, 10);
    RealZone(6, 20, 30, 10);
    sc().DispersalClass1 = 110;
    sc().DispersalClass2 = 180;  // planes are never dispersed, whatever the selector
    const auto subs = Group(1, {kSub, kCruiser});
    const auto planes = Group(2, {kFighter});
    const auto escorts = Group(3, {kDestroyer});
    DisperseComputerGroups(t.game);

    const int z = s().Groups[1].GroupZone;
    // Either open zone is a correct result. The check must stop the test because the number is
    // used as an index below.
    ASSERT_TRUE(z == 5 || z == 6);
    EXPECT_EQ(s().Groups[1].PreviousZone, z);
    const ZoneRecord& zone = s().Zones[z];
    // Half of the zone's size of 20 is 10, so the centres are (20, 20) and (40, 20).
    const int cx = zone.OriginX + 10, cy = zone.OriginY + 10;
    for (UnitId id : subs) {
        const UnitRecord& u = s().Units[id];
        EXPECT_LE(std::abs(u.X - cx), 4);
        EXPECT_LE(std::abs(u.Y - cy), 4);
        EXPECT_EQ(u.ZONA, z);
        EXPECT_EQ(u.STANJE, kStatePatrol);
        EXPECT_EQ(u.Heading, South);
    }
    const UnitRecord& rear = s().Units[RearHalfOf(subs[1])];
    // The cruiser heads south, so its rear half lies one row to the north; rows count upwards to
    // the south.
    EXPECT_EQ(rear.X, s().Units[subs[1]].X);
    EXPECT_EQ(rear.Y, s().Units[subs[1]].Y - 1);
    EXPECT_EQ(s().Groups[2].GroupZone, 1);
    EXPECT_EQ(s().Groups[3].GroupZone, 1);
    // The fighter was the third unit created, so its start column is 2 * 3 + 1 = 7: it has not
    // moved.
    EXPECT_EQ(s().Units[planes[0]].X, 7);
    ExpectMapMatchesUnits();
}

// Seven groups over three open zones make a quota of two each, which uses up six groups. The
// seventh goes to any of the three.
TEST_F(DeploymentTest, SevenGroupsOverThreeZonesGoTwoTwoTwoThenThree) {
    RealZone(5, 12, 2, 2);
    RealZone(6, 12, 20, 2);
    RealZone(7, 6, 40, 2, 1);  // port zone: never drawn
    RealZone(8, 12, 2, 20);
    sc().DispersalClass1 = 210;
    for (int g = 1; g <= 7; ++g) Group(g, {kDestroyer});
    DisperseComputerGroups(t.game);
    std::map<int, int> firstSix, all;
    for (int g = 1; g <= 7; ++g) {
        const int z = s().Groups[g].GroupZone;
        // Counting by group number works because the groups are dispersed in that order.
        if (g <= 6) ++firstSix[z];
        ++all[z];
    }
    EXPECT_EQ(firstSix, (std::map<int, int>{{5, 2}, {6, 2}, {8, 2}}));
    // Asked with count, since reading the map by index would insert the missing zone.
    EXPECT_EQ(all.count(7), 0u);
    // With two groups in each zone after six, a total of seven means that one zone has three.
    EXPECT_EQ(all[5] + all[6] + all[8], 7);
}

// The one open zone has no quota to share out, so all six destroyers crowd round its centre at
// (20, 20). The limit is five cells here, one more than in the test with a single moved group.
TEST_F(DeploymentTest, ASinglePatrolZoneTakesEveryGroupWithinFiveCells) {
    RealZone(5, 20, 10, 10);
    sc().DispersalClass1 = 43;
    for (int g = 1; g <= 3; ++g) Group(g, {kDestroyer, kDestroyer});
    DisperseComputerGroups(t.game);
    for (int g = 1; g <= 3; ++g) {
        EXPECT_EQ(s().Groups[g].GroupZone, 5);
        for (int k = 1; k <= 2; ++k) {
            const UnitRecord& u = s().Units[s().Groups[g].BRODOVI[k]];
            EXPECT_LE(std::abs(u.X - 20), 5);
            EXPECT_LE(std::abs(u.Y - 20), 5);
        }
    }
}

// Runs the dispersal twice. At first there is no open zone, so even the group's zone stays as it
// was; then there is one, but without a free cell.
TEST_F(DeploymentTest, NoRoomOrOnlyPortZonesLeaveShipsWhereTheyAre) {
    RealZone(5, 6, 10, 10, 1);
    RealZone(6, 6, 20, 10, 2);
    sc().DispersalClass1 = 43;
    const auto ids = Group(1, {kDestroyer});
    DisperseComputerGroups(t.game);
    EXPECT_EQ(s().Groups[1].GroupZone, 1) << "no zone to fill";

    RealZone(7, 12, 30, 30);
    // A zone of 12 cells from column and row 30 ends at 41, so the land fills it completely.
    Land(30, 30, 41, 41);
    DisperseComputerGroups(t.game);
    // The group takes the new zone although its ship found no cell there, so zone and position can
    // disagree after a dispersal.
    EXPECT_EQ(s().Groups[1].GroupZone, 7);
    EXPECT_EQ(s().Units[ids[0]].X, 3) << "no free cell near the centre: the ship stays";
    EXPECT_EQ(s().Units[ids[0]].Y, 58);
}

// Three computer ports, of which only the one in zone 6 has class 1. The group led by a submarine
// and the one with a transport are passed over, which leaves the third group.
TEST_F(DeploymentTest, PortObjectiveGuardsOnlyTheMajorPort) {
    s().MissionObjectives[1].Kind = ConquerMajorPorts;
    RealZone(5, 6, 10, 10, 1);
    RealZone(6, 6, 30, 10, 2);
    RealZone(7, 6, 10, 30, 3);
    AddPort(12, 12, 2, 2, 5);
    AddPort(32, 12, 2, 1, 6);
    AddPort(12, 32, 2, 2, 7);
    const auto sub = Group(1, {kSub});
    const auto convoy = Group(2, {kDestroyer, kTransport});
    const auto guards = Group(3, {kDestroyer, kCruiser, kDestroyer});
    GuardComputerPorts(t.game);

    EXPECT_EQ(s().Groups[1].GroupZone, 1);
    EXPECT_EQ(s().Groups[2].GroupZone, 1);
    ASSERT_EQ(s().Groups[3].GroupZone, 6);
    EXPECT_EQ(s().Groups[3].T, 0);
    struct Where {
        int x, y;
    };
    // Guards start at fixed offsets from the zone's origin (30, 10): one cell in on both axes,
    // then four across, then four down.
    const Where expected[] = {{31, 11}, {34, 11}, {31, 14}};
    for (std::size_t k = 0; k < guards.size(); ++k) {
        const UnitRecord& u = s().Units[guards[k]];
        EXPECT_EQ(u.X, expected[k].x) << k;
        EXPECT_EQ(u.Y, expected[k].y) << k;
        EXPECT_EQ(u.STANJE, kStateGuardPort);
        EXPECT_EQ(u.ZONA, 6);
        EXPECT_EQ(u.Heading, South);
    }
    // The cruiser's front is at (34, 11) heading south, so its rear half is in row 10.
    EXPECT_EQ(s().Units[RearHalfOf(guards[1])].Y, 10);
    ExpectMapMatchesUnits();
}

// Here the scenario's flag, not the objective, calls for guards, and the port's class does not
// matter. Three ports qualify for two groups, so one port stays without a guard.
TEST_F(DeploymentTest, PortGuardSendsOneGroupToEachComputerPortWhileGroupsLast) {
    sc().PortGuard = 1;
    s().MissionObjectives[1].Kind = EliminateClass;
    RealZone(5, 6, 10, 10, 1);
    RealZone(6, 6, 30, 10, 2);
    RealZone(7, 6, 10, 30, 3);
    AddPort(12, 12, 2, 2, 5);
    AddPort(32, 12, 2, 1, 6);
    AddPort(12, 32, 2, 2, 7);
    AddPort(40, 40, 2, 2, 9);  // its zone does not exist
    AddPort(45, 45, 1, 2, 0);  // the player's
    Group(1, {kDestroyer});
    Group(2, {kDestroyer});
    GuardComputerPorts(t.game);
    // Two different zones in the set mean that each group got a port of its own.
    std::set<int> zones{s().Groups[1].GroupZone, s().Groups[2].GroupZone};
    EXPECT_EQ(zones.size(), 2u) << "no group guards two ports";
    for (int z : zones) EXPECT_TRUE(z >= 5 && z <= 7) << z;
    // Groups sent by the flag are on patrol, unlike those sent for a port objective, which get the
    // guard state.
    EXPECT_EQ(s().Units[s().Groups[1].BRODOVI[1]].STANJE, kStatePatrol);
}

TEST_F(DeploymentTest, StationedMemberStepsAlongTheRowPastOccupiedCells) {
    s().MissionObjectives[1].Kind = DefendMajorPorts;
    RealZone(5, 6, 10, 10, 1);
    AddPort(12, 12, 2, 1, 5);
    // Covers the first member's start cell (11, 11) and the next one, so it must move on twice, to
    // column 13. The second member's start cell in column 14 is still free.
    Land(11, 11, 12, 11);
    const auto ids = Group(1, {kDestroyer, kDestroyer, kDestroyer, kDestroyer});
    GuardComputerPorts(t.game);
    EXPECT_EQ(s().Units[ids[0]].X, 13);
    EXPECT_EQ(s().Units[ids[1]].X, 14);
    EXPECT_EQ(s().Units[ids[2]].X, 11);
    EXPECT_EQ(s().Units[ids[2]].Y, 14);
    EXPECT_EQ(s().Units[ids[3]].X, 14) << "a fourth member starts at the zone's fourth row and column";
    EXPECT_EQ(s().Units[ids[3]].Y, 14);
}

// For a plane the unit's ZONA holds the index of its port. Three ports belong to the player, so
// the first three planes must take one each and the fourth doubles up; the computer's port is no
// choice.
TEST_F(DeploymentTest, PlanesSpreadOverOwnPortsFirst) {
    const int a = AddPort(10, 10, 1, 2, 0), b = AddPort(30, 10, 1, 2, 0), c = AddPort(10, 30, 1, 2, 0);
    AddPort(30, 30, 2, 2, 0);
    // Each own port gets three land cells on its west side, so none is full even when two planes
    // share it.
    for (int p : {a, b, c})
        Land(s().Ports[p].x - 1, s().Ports[p].y - 1, s().Ports[p].x - 1, s().Ports[p].y + 1);
    for (int slot = 1; slot <= 4; ++slot) Unit(PlayerUnitId(slot), kFighter);
    PlaceAircraftAtPorts(t.game);
    std::set<int> firstThree;
    for (int slot = 1; slot <= 4; ++slot) {
        const UnitRecord& u = s().Units[PlayerUnitId(slot)];
        ASSERT_NE(u.X, 0);
        EXPECT_TRUE(u.ZONA == a || u.ZONA == b || u.ZONA == c) << int(u.ZONA);
        EXPECT_EQ(u.X, s().Ports[u.ZONA].x - 1);
        EXPECT_LE(std::abs(u.Y - s().Ports[u.ZONA].y), 1);
        EXPECT_EQ(u.Heading, North);
        EXPECT_EQ(s().MapGrid(u.X, u.Y), PlayerUnitId(slot));
        if (slot <= 3) firstThree.insert(u.ZONA);
    }
    EXPECT_EQ(firstThree.size(), 3u);
}

// Spreading evenly would send the second plane to the port without land. The two land cells beside
// the other port are just enough for both.
TEST_F(DeploymentTest, PlanesAvoidPortsWithoutLandAndStayOffWithoutAny) {
    const int bare = AddPort(10, 10, 2, 2, 0);
    const int coast = AddPort(30, 10, 2, 2, 0);
    Land(31, 10, 31, 11);
    const UnitId first = Unit(ComputerUnitId(1), kFighter);
    const UnitId second = Unit(ComputerUnitId(2), kFighter);
    PlaceAircraftAtPorts(t.game);
    EXPECT_EQ(s().Units[first].ZONA, coast);
    EXPECT_EQ(s().Units[second].ZONA, coast)
        << "the port without land has no room; the plane joins the other";
    EXPECT_NE(s().Units[first].ZONA, bare);

    // A second game whose only port has no land at all. The plane is made directly in its record,
    // so it starts off the map and has to stay there.
    TestGame other;
    BuildUnitClassTable(other.state());
    other.state().Ports[0].x = 1;
    other.state().Ports[1] = PortRecord{10, 10, 1, 1, 0, 2, 0};
    other.state().Units[PlayerUnitId(1)].Alive = 1;
    other.state().Units[PlayerUnitId(1)].TIP = kFighter;
    other.state().BrBROD = 1;
    PlaceAircraftAtPorts(other.game);
    EXPECT_EQ(other.state().Units[PlayerUnitId(1)].X, 0);
}

// Entries are served in order, and each takes the first unit of its class that has not been used
// yet, so the second entry gets the second cruiser. An entry without a unit or an empty one in the
// middle does not end the list.
TEST_F(DeploymentTest, SpecialPlacementsUseTheNextColumnAndDistinctUnits) {
    const UnitId c1 = Unit(PlayerUnitId(1), kCruiser, 5, 5);
    const UnitId d = Unit(PlayerUnitId(2), kDestroyer, 7, 5);
    const UnitId c2 = Unit(PlayerUnitId(3), kCruiser, 9, 5);
    const UnitId blocker = Unit(PlayerUnitId(4), kDestroyer, 20, 20);
    sc().SpecialHeading = North;
    sc().SpecialPlacements[0] = {kCruiser, 20, 20};
    sc().SpecialPlacements[1] = {kCruiser, 30, 30};
    sc().SpecialPlacements[2] = {kCruiser, 40, 40};  // no third cruiser: skipped
    sc().SpecialPlacements[3] = {0, 0, 0};
    sc().SpecialPlacements[4] = {kDestroyer, 12, 40};
    PlaceSpecialUnits(t.game);

    EXPECT_EQ(s().Units[c1].X, 21) << "the cell was taken: one column further";
    EXPECT_EQ(s().Units[c1].Y, 20);
    EXPECT_EQ(s().Units[RearHalfOf(c1)].X, 21);
    EXPECT_EQ(s().Units[RearHalfOf(c1)].Y, 21) << "heading north puts the rear half south";
    EXPECT_EQ(s().Units[c2].X, 30);
    EXPECT_EQ(s().Units[c2].Heading, North);
    // Two destroyers exist; the one in the lower slot is taken, so the blocker keeps its cell.
    EXPECT_EQ(s().Units[d].X, 12);
    EXPECT_EQ(s().Units[blocker].X, 20);
    // Both halves of the cruiser's old position are checked, the front at (5, 5) and the rear at
    // (4, 5).
    EXPECT_EQ(s().MapGrid(5, 5), 0) << "the old cells get their tiles back";
    EXPECT_EQ(s().MapGrid(4, 5), 0);
    ExpectMapMatchesUnits();
}

// The two fleets a few cells apart: special cells on and beside the computer's ships.
TEST_F(DeploymentTest, ASpecialPlacementNeverCoversAnotherUnit) {
    struct Case {
        const char* what;
        int x, heading;
        int wantX;  // where the cruiser's front ends; 5 = it stays in its start block
    };
    // The computer's ships fill columns 11 to 13 of row 5. At 10 heading west the rear half would
    // need 11, and one column further the front would, so the cruiser stays. At 6 heading east its
    // rear half falls on 5, a cell it is leaving itself.
    const Case cases[] = {
        {"the cell and the next column hold ships", 12, West, 5},
        {"the rear half's cell holds a ship", 10, West, 5},
        {"the cell holds a ship, the next column is free", 13, North, 14},
        {"the ship's own cells do not count", 6, East, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame fresh;
        // Replacing the whole state also discards what SetUp did, so the class table and the map
        // size are made again for every case.
        t.state() = fresh.state();
        nextComputerSlot = 0;
        BuildUnitClassTable(s());
        s().MapWidth = 60;
        s().MapHeight = 60;
        const UnitId cruiser = Unit(PlayerUnitId(1), kCruiser, 5, 5);  // rear half at (4, 5)
        Unit(ComputerUnitId(1), kCruiser, 12, 5);                      // rear half at (11, 5)
        Unit(ComputerUnitId(2), kDestroyer, 13, 5);
        sc().SpecialHeading = static_cast<std::uint8_t>(c.heading);
        sc().SpecialPlacements[0] = {kCruiser, static_cast<std::uint8_t>(c.x), 5};
        PlaceSpecialUnits(t.game);
        // Converted to int so that a failure prints a number; the test library prints byte fields
        // as characters.
        EXPECT_EQ(int{s().Units[cruiser].X}, c.wantX);
        EXPECT_EQ(int{s().Units[cruiser].Y}, 5);
        ExpectNoUnitCovered();
    }
}

TEST_F(DeploymentTest, APlaneAGroupTookAlongLeavesTheSeaWhenBasedAtAPort) {
    RealZone(5, 20, 10, 10);
    sc().DispersalClass1 = 43;
    const int port = AddPort(40, 40, 2, 2, 0);
    Land(41, 39, 41, 41);
    const auto ids = Group(1, {kDestroyer, kFighter});
    DisperseComputerGroups(t.game);
    // A reference to the live record: after the second call it shows the plane's new place, which
    // is why the sea cell is copied first.
    const UnitRecord& plane = s().Units[ids[1]];
    const int seaX = plane.X, seaY = plane.Y;
    // Makes sure the plane really is at sea before the move; otherwise the check that its cell is
    // cleared would prove nothing.
    ASSERT_EQ(s().MapGrid(seaX, seaY), ids[1]) << "the group took the plane to its zone";
    PlaceAircraftAtPorts(t.game);
    EXPECT_EQ(plane.ZONA, port);
    EXPECT_EQ(plane.X, 41);
    EXPECT_EQ(s().MapGrid(seaX, seaY), 0) << "the sea cell gets its tile back";
    ExpectNoUnitCovered();
}

// An empty first entry switches the whole list off, even with a valid second one, while an empty
// entry further down is merely passed over.
TEST_F(DeploymentTest, NothingIsPlacedWhenTheFirstTripleIsEmpty) {
    const UnitId c1 = Unit(PlayerUnitId(1), kCruiser, 5, 5);
    sc().SpecialPlacements[1] = {kCruiser, 30, 30};
    PlaceSpecialUnits(t.game);
    EXPECT_EQ(s().Units[c1].X, 5);
}

}  // namespace
}  // namespace kestrane
