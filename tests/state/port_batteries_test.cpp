// The computer's port batteries: how many, which classes, where, and the free-cell draw.
#include "state/port_batteries.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "common/errors.h"
#include "state/resets.h"
#include "state/unit_classes.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

// Puts the computer's port batteries on small hand-made maps and checks their number, classes and
// cells. AddPort and LandAround shape the map, PlaceEnemyPortArtillery adds units behind
// ComputerUnitCount, and the tests read the slots and the grid back. CreateEnemyObject and
// RandomFreeCellNear are also tested on their own. Since the results are drawn at random, some
// tests repeat the draw and compare shares, and others check facts that hold for whatever is
// drawn.
constexpr std::uint16_t kLand = 55500;
constexpr std::uint16_t kTexture = 300;

struct Batteries : ::testing::Test {
    TestGame t;
    // Refers into t, so t has to be declared before it: members are initialised in the order of
    // their declaration.
    GameState& s = t.state();
    void SetUp() override {
        ResetGameState(s);
        BuildUnitClassTable(s);
        s.MapWidth = 30;
        s.MapHeight = 30;
    }
    int AddPort(int x, int y, std::uint8_t owner) {
        const int n = s.PortCount() + 1;
        s.Ports[n] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), owner, owner, 0, 2, 0};
        // The number of ports is kept in the x of entry 0, so adding a port takes two writes;
        // without this one PortCount would not see the new record.
        s.Ports[0].x = static_cast<std::uint8_t>(n);
        s.MapGrid(x, y) = owner == OwnerComputer ? 4000 : 3900;
        return n;
    }
    void LandAround(int x, int y, int radius) {
        for (int dx = -radius; dx <= radius; ++dx)
            for (int dy = -radius; dy <= radius; ++dy)
                if (dx != 0 || dy != 0) s.MapGrid(x + dx, y + dy) = kLand;
    }
    int BatteriesOnMap() const {
        int n = 0;
        for (int slot = 1; slot <= 100; ++slot) n += s.Units[ComputerUnitId(slot)].Alive;
        return n;
    }
};

TEST_F(Batteries, NothingWithoutArtilleryOrPorts) {
    AddPort(10, 10, OwnerComputer);
    LandAround(10, 10, 3);
    PlaceEnemyPortArtillery(t.game, 0, 3);
    EXPECT_EQ(BatteriesOnMap(), 0);
    EXPECT_EQ(s.ComputerUnitCount, 0);

    // Blanking the whole table also clears the count in entry 0, so the land around the old port
    // no longer matters.
    s.Ports.Fill(PortRecord{});
    PlaceEnemyPortArtillery(t.game, 300, 3);
    EXPECT_EQ(BatteriesOnMap(), 0);
}

TEST_F(Batteries, PortAmongSeaAndPortsGetsNoneAndTheCountStays) {
    s.ComputerUnitCount = 7;
    AddPort(10, 10, OwnerComputer);
    AddPort(11, 10, OwnerComputer);
    s.MapGrid(12, 12) = kTexture;  // texture is sea
    s.MapGrid(9, 9) = 4100;        // a grid mark is not land either
    PlaceEnemyPortArtillery(t.game, 300, 3);
    EXPECT_EQ(BatteriesOnMap(), 0);
    EXPECT_EQ(s.ComputerUnitCount, 7);
}

TEST_F(Batteries, OnlyComputerPortsGetBatteriesAfterTheFleet) {
    s.ComputerUnitCount = 5;
    AddPort(5, 5, OwnerPlayer);
    LandAround(5, 5, 3);
    AddPort(20, 20, OwnerComputer);
    LandAround(20, 20, 1);
    PlaceEnemyPortArtillery(t.game, 200, 3);
    ASSERT_EQ(s.ComputerUnitCount, 7);
    // The fleet holds slots 1 to 5, so the batteries follow in 6 and 7.
    for (UnitId id : {ComputerUnitId(6), ComputerUnitId(7)}) {
        const UnitRecord& u = s.Units[id];
        SCOPED_TRACE(id);
        EXPECT_EQ(u.Alive, 1);
        EXPECT_TRUE(u.TIP == 100 || u.TIP == 103 || u.TIP == 106) << int(u.TIP);
        EXPECT_LE(std::abs(u.X - 20), 1);
        EXPECT_LE(std::abs(u.Y - 20), 1);
        // The id replaces the terrain code on the grid, and the land code is kept in POZADINA, so
        // the cell's terrain is not lost.
        EXPECT_EQ(s.MapGrid(u.X, u.Y), id);
        EXPECT_EQ(u.POZADINA, kLand);
        const UnitClassRecord& c = s.UnitClassTable[u.TIP];
        EXPECT_EQ(u.oklop, c.Armor);
        EXPECT_EQ(u.PALJBA, c.DefaultFire);
        EXPECT_EQ(u.RangeClass, c.RangeClass);
        EXPECT_EQ(u.BMP, c.Picture);
        EXPECT_EQ(u.VID, 0);
        EXPECT_EQ(u.GRUPA, 0);
        EXPECT_TRUE(u.IME.empty());
    }
    EXPECT_EQ(s.Units[ComputerUnitId(8)].Alive, 0);
}

TEST_F(Batteries, BatteryCountPerPortFollowsTheHundredths) {
    struct Case {
        int per100, low, high;
        double chanceOfExtra;
    };
    // The shares fit a draw from 0 to 100, which has 101 values, adding a battery when it is not
    // above the last two digits. For 150 the draws 0 to 50 count, 51 of 101; for 100 only the draw
    // 0 does, so even a round number sometimes gives one more.
    const Case cases[] = {
        {150, 1, 2, 51.0 / 101}, {100, 1, 2, 1.0 / 101}, {250, 2, 3, 51.0 / 101}, {50, 0, 1, 51.0 / 101}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.per100);
        int extra = 0;
        constexpr int kTrials = 2000;
        for (int trial = 0; trial < kTrials; ++trial) {
            // Starting each trial afresh keeps batteries from piling up. The map size is set again
            // because the reset brings its own.
            ResetGameState(s);
            s.MapWidth = 30;
            s.MapHeight = 30;
            AddPort(10, 10, OwnerComputer);
            LandAround(10, 10, 3);
            PlaceEnemyPortArtillery(t.game, c.per100, 1);
            ASSERT_GE(s.ComputerUnitCount, c.low);
            ASSERT_LE(s.ComputerUnitCount, c.high);
            extra += s.ComputerUnitCount == c.high;
        }
        // Over 2000 trials a share near one half has a standard deviation of about 0.011, so 0.04
        // leaves wide room for chance.
        EXPECT_NEAR(double(extra) / kTrials, c.chanceOfExtra, 0.04);
    }
}

TEST_F(Batteries, ClassesDrawnFromTheTypes) {
    struct Case {
        int types;
        std::set<int> classes;
    };
    // Each further type adds the class three higher, so 4 types reach 100 + 3 * 3 = 109. A count
    // of 0 acts like 1.
    const Case cases[] = {{0, {100}}, {1, {100}}, {3, {100, 103, 106}}, {4, {100, 103, 106, 109}}};
    for (const Case& c : cases) {
        std::set<int> seen;
        // Forty trials with about three batteries each give some 120 draws, so missing one of four
        // classes by chance is very unlikely.
        for (int trial = 0; trial < 40; ++trial) {
            ResetGameState(s);
            s.MapWidth = 30;
            s.MapHeight = 30;
            AddPort(10, 10, OwnerComputer);
            LandAround(10, 10, 3);
            PlaceEnemyPortArtillery(t.game, 300, c.types);
            for (int slot = 1; slot <= s.ComputerUnitCount; ++slot)
                seen.insert(s.Units[ComputerUnitId(slot)].TIP);
        }
        EXPECT_EQ(seen, c.classes) << "types " << c.types;
    }
}

TEST_F(Batteries, TypesBeyondTheBatteryClassesPlaceNothing) {
    AddPort(10, 10, OwnerComputer);
    LandAround(10, 10, 3);
    // The number of types is checked before the first battery is placed, so the call fails even
    // when the class drawn would have been a valid one.
    EXPECT_THROW(PlaceEnemyPortArtillery(t.game, 300, 5), RangeCheckError);
    EXPECT_EQ(BatteriesOnMap(), 0);
    EXPECT_EQ(s.ComputerUnitCount, 0);
}

TEST_F(Batteries, FullComputerSlotsStopThePlacement) {
    // Leaves one free slot. The first battery takes slot 100, and the second port gets nothing
    // although it has land.
    s.ComputerUnitCount = 99;
    AddPort(10, 10, OwnerComputer);
    LandAround(10, 10, 3);
    AddPort(20, 20, OwnerComputer);
    LandAround(20, 20, 3);
    // Slot 101 lies behind the last ordinary slot, so writing one battery too many would change
    // this record.
    const UnitRecord rearHalf = s.Units[ComputerUnitId(101)];
    PlaceEnemyPortArtillery(t.game, 300, 3);
    EXPECT_EQ(s.ComputerUnitCount, 100);
    EXPECT_EQ(s.Units[ComputerUnitId(100)].Alive, 1);
    EXPECT_EQ(s.Units[ComputerUnitId(101)], rearHalf);
    int onMap = 0;
    // Counts cells holding a unit id, since terrain codes lie below PlayerIdBase. A battery
    // without a slot must not leave its id on the map either.
    for (int x = 1; x <= 30; ++x)
        for (int y = 1; y <= 30; ++y) onMap += s.MapGrid(x, y) >= PlayerIdBase;
    EXPECT_EQ(onMap, 1);

    s.ComputerUnitCount = 100;
    PlaceEnemyPortArtillery(t.game, 300, 3);
    EXPECT_EQ(s.ComputerUnitCount, 100);
}

TEST_F(Batteries, NeverOnSeaUnitsOrOffTheMap) {
    // A port in the corner of a map 3 columns wide: two free land cells, the rest sea, a unit
    // on land, or land beyond the map's width. Three batteries are drawn, two find a cell.
    for (int trial = 0; trial < 30; ++trial) {
        ResetGameState(s);
        s.MapWidth = 3;
        s.MapHeight = 12;
        AddPort(1, 1, OwnerComputer);
        s.MapGrid(2, 2) = kLand;
        s.MapGrid(3, 1) = kLand;
        s.MapGrid(4, 1) = kLand;
        s.MapGrid(4, 2) = kLand;
        s.MapGrid(3, 3) = kTexture;
        s.MapGrid(1, 3) = 60001;
        // Land under a unit does not make the cell free; what counts is the id now standing on the
        // grid.
        s.Units[60001].POZADINA = kLand;
        PlaceEnemyPortArtillery(t.game, 300, 3);
        // The battery that finds no cell uses no slot, so the count goes up by placed batteries
        // only.
        ASSERT_EQ(s.ComputerUnitCount, 2);
        std::set<std::pair<int, int>> cells;
        for (int slot = 1; slot <= 2; ++slot)
            cells.insert({s.Units[ComputerUnitId(slot)].X, s.Units[ComputerUnitId(slot)].Y});
        EXPECT_EQ(cells, (std::set<std::pair<int, int>>{{2, 2}, {3, 1}}));
        EXPECT_EQ(s.Units[ComputerUnitId(3)].Alive, 0);
        EXPECT_EQ(s.MapGrid(1, 3), 60001);
    }
}

TEST_F(Batteries, CreateEnemyObjectShowsPlayerIdsAndChecksBeforeWriting) {
    s.MapGrid(3, 4) = kLand;
    CreateEnemyObject(s, 60050, 106, {3, 4});
    // An id on the player's side is visible at once, whereas the computer's batteries above start
    // with VID 0.
    EXPECT_EQ(s.Units[60050].VID, 1);
    EXPECT_EQ(s.Units[60050].TIP, 106);
    EXPECT_EQ(s.MapGrid(3, 4), 60050);

    const UnitRecord before = s.Units[60051];
    // Column 101, class 151 and id 60401 are refused one at a time. The checks come before the
    // first write, so neither the unit record nor the grid is left half changed.
    EXPECT_THROW(CreateEnemyObject(s, 60051, 106, {101, 4}), RangeCheckError);
    EXPECT_THROW(CreateEnemyObject(s, 60051, 151, {5, 5}), RangeCheckError);
    EXPECT_THROW(CreateEnemyObject(s, 60401, 106, {5, 5}), RangeCheckError);
    EXPECT_EQ(s.Units[60051], before);
    EXPECT_EQ(s.MapGrid(5, 5), 0);
}

TEST_F(Batteries, NearCellsAreDrawnMoreOftenByRingDistance) {
    s.MapGrid(11, 10) = kLand;  // ring 1: in the squares of size 1, 2 and 3
    s.MapGrid(12, 12) = kLand;  // ring 2: in two squares
    s.MapGrid(7, 13) = kLand;   // ring 3: in one square
    s.MapGrid(10, 10) = kLand;  // the centre itself: in every square
    std::map<std::pair<int, int>, int> draws;
    constexpr int kDraws = 9000;
    // With 9000 draws the standard deviation of a share is about 0.005, well inside the 0.03
    // allowed.
    for (int i = 0; i < kDraws; ++i) {
        const GridCell c = RandomFreeCellNear(t.game, 10, 10, 3);
        ++draws[{c.x, c.y}];
    }
    // Four different results mean that no cell other than the four land cells was ever drawn.
    ASSERT_EQ(draws.size(), 4u);
    // Weights 3 : 2 : 1 : 3 out of 9.
    const std::pair<std::pair<int, int>, double> want[] = {
        {{11, 10}, 3.0 / 9}, {{12, 12}, 2.0 / 9}, {{7, 13}, 1.0 / 9}, {{10, 10}, 3.0 / 9}};
    for (const auto& [cell, share] : want)
        EXPECT_NEAR(draws[cell] / double(kDraws), share, 0.03) << cell.first << "," << cell.second;
}

TEST_F(Batteries, FreeCellNearNothingIsNone) {
    // A default GridCell means that no free cell was found, so callers must compare with it before
    // using the result as a position.
    EXPECT_EQ(RandomFreeCellNear(t.game, 10, 10, 3), GridCell{});
    s.MapGrid(14, 10) = kLand;  // ring 4: outside radius 3
    EXPECT_EQ(RandomFreeCellNear(t.game, 10, 10, 3), GridCell{});
    EXPECT_EQ(RandomFreeCellNear(t.game, 10, 10, 0), GridCell{});
}

TEST_F(Batteries, LargeRadiusStaysWithinTheCandidateList) {
    s.MapWidth = 100;
    s.MapHeight = 100;
    s.MapGrid.Fill(kLand);
    // With land everywhere, the squares of size 1 to 10 offer 9 + 25 + ... + 441 = 1770
    // candidates, counting a cell once for each square that holds it.
    for (int i = 0; i < 200; ++i) {
        const GridCell c = RandomFreeCellNear(t.game, 50, 50, 10);
        ASSERT_LE(std::abs(c.x - 50), 10);
        ASSERT_LE(std::abs(c.y - 50), 10);
        ASSERT_GE(c.x, 1);
    }
}

}  // namespace
}  // namespace kestrane
