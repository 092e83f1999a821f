// Computer groups: forming groups from GRUPA, taking a sector, rails by group make-up, and
// the rail end each ship heads for.
#include "engine/enemy_groups.h"

#include <gtest/gtest.h>

#include <set>

#include "support/test_game.h"

namespace kestrane {
namespace {

// Checks how computer ships are gathered into groups, given a sector and rails, and sent to a rail
// end. The fixture writes units, groups and sectors straight into the game state, so a test can
// start at the step it is about. The steps feed one another: a group needs its member list and a
// zone before AssignSector, and SetRailTargets then reads the sector and the rail numbers to fill
// each ship's goal.
constexpr int kDestroyer = 43, kCruiser = 53, kEscort = 20, kBattery = 100;

class EnemyGroupsTest : public ::testing::Test {
  protected:
    GameState& s() { return t.state(); }
    // Fills in class, group and alive flag and leaves the rest of the record as it was. The unit
    // count is raised to the highest slot used and never lowered, so slots may be filled in any
    // order.
    UnitId Unit(int slot, int cls, int group, bool alive = true) {
        const UnitId id = ComputerUnitId(slot);
        UnitRecord& u = s().Units[id];
        u.TIP = static_cast<std::uint8_t>(cls);
        u.GRUPA = static_cast<std::uint8_t>(group);
        u.Alive = alive ? 1 : 0;
        s().ComputerUnitCount = static_cast<std::uint8_t>(std::max<int>(s().ComputerUnitCount, slot));
        return id;
    }
    // Sets a group's members without BuildEnemyGroups. BRODOVI is filled from index 1, and entries
    // beyond the given list are not cleared.
    void Group(int g, std::initializer_list<UnitId> ids) {
        GroupRecord& group = s().Groups[g];
        int k = 0;
        for (UnitId id : ids) group.BRODOVI[++k] = id;
        group.GroupSize = static_cast<std::uint8_t>(k);
    }
    // Returns the sector itself, so that a test can go on to set its occupier or its rails.
    // SectorCount grows to cover number i.
    SectorRecord& Sector(int z, int i, int velicina) {
        ZoneRecord& zone = s().Zones[z];
        zone.SectorCount = static_cast<std::uint8_t>(std::max<int>(zone.SectorCount, i));
        zone.Sectors[i].VELICINA = static_cast<std::uint8_t>(velicina);
        return zone.Sectors[i];
    }
    TestGame t;
};

TEST_F(EnemyGroupsTest, BuildFormsGroupsInTheComputersStartZone) {
    s().ComputerNation = Italy;  // shares the Third Reich's start area
    s().Zones[1].StartAlliance = ThirdReich;
    s().Zones[2].StartAlliance = UnitedStates;
    s().Zones[3].StartAlliance = ThirdReich;
    // Group 2 is offered four units. The battery in slot 2 and the dead destroyer in slot 3 are
    // passed over, so slots 1 and 5 close up to entries 1 and 2.
    const UnitId a = Unit(1, kDestroyer, 2);
    Unit(2, kBattery, 2);
    Unit(3, kDestroyer, 2, false);
    const UnitId b = Unit(4, kCruiser, 5);
    const UnitId c = Unit(5, kEscort, 2);
    for (int slot = 6; slot <= 9; ++slot) Unit(slot, kEscort, 7);
    BuildEnemyGroups(s());

    const GroupRecord& g2 = s().Groups[2];
    EXPECT_EQ(g2.GroupSize, 2);
    EXPECT_EQ(g2.BRODOVI[1], a);
    EXPECT_EQ(g2.BRODOVI[2], c);
    EXPECT_EQ(g2.BRODOVI[3], 0);
    EXPECT_EQ(g2.GroupZone, 3) << "the last matching start zone";
    EXPECT_EQ(g2.PreviousZone, 3);
    EXPECT_EQ(g2.GroupSector, 0);
    EXPECT_EQ(s().Groups[5].BRODOVI[1], b);
    EXPECT_EQ(s().Groups[7].GroupSize, 4);
    EXPECT_EQ(s().Groups[1].GroupZone, 0) << "an empty group gets no zone";
}

TEST_F(EnemyGroupsTest, AFifthUnitOfAGroupIsLeftOut) {
    for (int slot = 1; slot <= 5; ++slot) Unit(slot, kEscort, 1);
    BuildEnemyGroups(s());
    EXPECT_EQ(s().Groups[1].GroupSize, 4);
    EXPECT_EQ(s().Groups[1].BRODOVI[4], ComputerUnitId(4));
}

TEST_F(EnemyGroupsTest, RailsByGroupMakeUp) {
    struct Case {
        std::vector<int> classes;
        std::vector<int> rails;
    };
    // Rails depend on the mix of ships: a second destroyer gets rail 2, but a cruiser behind a
    // destroyer gets rail 3.
    const Case cases[] = {
        {{kDestroyer, kDestroyer}, {1, 2}},
        {{kDestroyer, kCruiser}, {1, 3}},
        {{kEscort, kEscort, kEscort}, {1, 2, 3}},
        {{kCruiser}, {1}},
        {{kEscort, kEscort, kEscort, kEscort}, {1, 9, 9, 9}},  // slots 2..4 keep what they had
    };
    int g = 0;
    for (const Case& c : cases) {
        ++g;
        std::vector<UnitId> ids;
        for (std::size_t k = 0; k < c.classes.size(); ++k) {
            // Each case has its own block of five slots, such as 5 to 9 for group 1, so the units
            // of one case never overwrite those of another.
            const UnitId id = Unit(g * 5 + static_cast<int>(k), c.classes[k], g);
            // No case assigns rail 9, so a 9 found afterwards shows that AssignRails did not touch
            // the unit.
            s().Units[id].SINA = 9;
            ids.push_back(id);
        }
        GroupRecord& group = s().Groups[g];
        for (std::size_t k = 0; k < ids.size(); ++k) group.BRODOVI[static_cast<long>(k + 1)] = ids[k];
        AssignRails(s(), g);
        for (std::size_t k = 0; k < ids.size(); ++k)
            EXPECT_EQ(s().Units[ids[k]].SINA, c.rails[k]) << g << "/" << k;
    }
}

TEST_F(EnemyGroupsTest, SectorRoomDecidesBetweenASectorAndHold) {
    Sector(5, 1, 1).OccupyingGroup = 0;
    Sector(5, 2, 3).OccupyingGroup = 4;  // taken
    const UnitId lone = Unit(1, kDestroyer, 1);
    Group(1, {lone});
    s().Groups[1].GroupZone = 5;
    AssignSector(t.game, 1);
    EXPECT_EQ(s().Groups[1].GroupSector, 1) << "one ship fits a sector of VELICINA 1";
    EXPECT_EQ(s().Zones[5].Sectors[1].OccupyingGroup, 1);

    // Sector 1 now belongs to group 1 and has room for one ship in any case, and sector 2 belongs
    // to group 4. The pair finds nothing and goes on hold, state 20.
    const UnitId p = Unit(2, kDestroyer, 2), q = Unit(3, kDestroyer, 2);
    Group(2, {p, q});
    s().Groups[2].GroupZone = 5;
    AssignSector(t.game, 2);
    EXPECT_EQ(s().Groups[2].GroupSector, 0);
    EXPECT_EQ(s().Units[p].STANJE, 20);
    EXPECT_EQ(s().Units[q].STANJE, 20);
}

TEST_F(EnemyGroupsTest, FourLiveShipsNeverFitButThreeSurvivorsDo) {
    Sector(5, 1, 3);
    std::vector<UnitId> ids;
    for (int k = 1; k <= 4; ++k) ids.push_back(Unit(k, kEscort, 1));
    Group(1, {ids[0], ids[1], ids[2], ids[3]});
    s().Groups[1].GroupZone = 5;
    AssignSector(t.game, 1);
    for (UnitId id : ids) EXPECT_EQ(s().Units[id].STANJE, 20);

    s().Units[ids[2]].Alive = 0;
    // The size is lowered by hand to match the loss, while BRODOVI still lists the dead ship as
    // entry 3.
    s().Groups[1].GroupSize = 3;
    AssignSector(t.game, 1);
    EXPECT_EQ(s().Groups[1].GroupSector, 1);
    EXPECT_EQ(s().Units[ids[0]].SINA, 1);
}

TEST_F(EnemyGroupsTest, TakingASectorReleasesTheOldOneWhichMayBeDrawnAgain) {
    Sector(5, 1, 3);
    Sector(5, 2, 3);
    const UnitId u = Unit(1, kDestroyer, 1);
    Group(1, {u});
    s().Groups[1].GroupZone = 5;
    // A held sector is recorded on both sides, in the group and in the zone, and the two must
    // agree.
    s().Groups[1].GroupSector = 2;
    s().Zones[5].Sectors[2].OccupyingGroup = 1;
    std::set<int> drawn;
    // If both sectors are equally likely, the chance that 40 draws miss one of them is about 2 in
    // 2^40.
    for (int run = 0; run < 40; ++run) {
        AssignSector(t.game, 1);
        const int held = s().Groups[1].GroupSector;
        drawn.insert(held);
        EXPECT_EQ(s().Zones[5].Sectors[held].OccupyingGroup, 1);
        // With two sectors, 3 - held gives the other one: 1 becomes 2 and 2 becomes 1.
        EXPECT_EQ(s().Zones[5].Sectors[3 - held].OccupyingGroup, 0) << "the other sector is free";
    }
    EXPECT_EQ(drawn.size(), 2u);
}

TEST_F(EnemyGroupsTest, AGroupWithoutZoneUsesItsFirstShipsZone) {
    Sector(6, 1, 3);
    const UnitId u = Unit(1, kDestroyer, 1);
    s().Units[u].ZONA = 6;
    Group(1, {u});
    t.game.globals.GFINALE = 0;
    AssignSector(t.game, 1);
    EXPECT_EQ(t.screen.messageBoxes.size(), 1u);
    EXPECT_EQ(s().Groups[1].GroupSector, 1);
    // The zone borrowed from the ship is not stored in the group, so SetRailTargets has to manage
    // without a group zone as well.
    EXPECT_EQ(s().Groups[1].GroupZone, 0);
    SetRailTargets(t.game, 1);
    EXPECT_EQ(s().Units[u].SEKTOR, 1);
}

TEST_F(EnemyGroupsTest, ShipsHeadForTheFartherRailEnd) {
    SectorRecord& sec = Sector(5, 3, 3);
    // Rail 1 runs from (10, 20) to (30, 20). The ship at x 12 is 2 columns from the first end and
    // 18 from the second, so it is sent to x 30; the one at x 29 goes to x 10.
    sec.Rails[1] = RailRecord{0, 10, 20, 30, 20, 3};
    sec.Rails[2] = RailRecord{0, 10, 23, 30, 23, 3};
    const UnitId near0 = Unit(1, kDestroyer, 1), mid = Unit(2, kDestroyer, 1), held = Unit(3, kDestroyer, 1);
    const UnitId noRail = Unit(4, kDestroyer, 1);
    s().Units[near0].X = 12, s().Units[near0].Y = 20, s().Units[near0].SINA = 1;
    s().Units[mid].X = 20, s().Units[mid].Y = 25, s().Units[mid].SINA = 2;
    s().Units[held].X = 29, s().Units[held].Y = 20, s().Units[held].SINA = 1, s().Units[held].STANJE = 20;
    // SINA 0 means no rail yet. The ship is put on rail 1 and then gets its goal from that rail.
    s().Units[noRail].X = 29, s().Units[noRail].Y = 21, s().Units[noRail].SINA = 0;
    s().Units[near0].AlertCount = 7;
    Group(1, {near0, mid, held, noRail});
    s().Groups[1].GroupZone = 5;
    s().Groups[1].GroupSector = 3;
    SetRailTargets(t.game, 1);

    EXPECT_EQ(s().Units[near0].X3, 30);
    EXPECT_EQ(s().Units[near0].STANJE, 1);
    EXPECT_EQ(s().Units[near0].AlertCount, 0);
    EXPECT_EQ(s().Units[near0].SEKTOR, 3);
    EXPECT_EQ(s().Units[mid].X3, 10) << "a tie goes to the first end";
    EXPECT_EQ(s().Units[mid].Y3, 23);
    EXPECT_EQ(s().Units[held].X3, 10);
    EXPECT_EQ(s().Units[held].STANJE, 20) << "a ship on hold stays on hold";
    EXPECT_EQ(s().Units[noRail].SINA, 1);
    EXPECT_EQ(s().Units[noRail].X3, 10);
}

}  // namespace
}  // namespace kestrane
