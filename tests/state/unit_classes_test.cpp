// Class table rows, class sets, stencils, rings and picture cells.
#include "state/unit_classes.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace kestrane {
namespace {

// Checks the lookup tables that the rules read by unit class and by range, along with the free
// functions that map a class to a picture or category. The fixture builds the class table and the
// range stencils into a new TestGame for each test, and Row reads from that state. The picture and
// category tests need no state and so run without the fixture.
class UnitClassesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildUnitClassTable(t.state());
        BuildRangeStencils(t.state());
    }
    TestGame t;
    const UnitClassRecord& Row(int c) { return t.state().UnitClassTable[c]; }
};

TEST_F(UnitClassesTest, UndefinedRowsAreEmpty) {
    for (int c : {0, 1, 4, 31, 110, 150}) {
        const UnitClassRecord& r = Row(c);
        EXPECT_FALSE(r.Defined()) << c;
        EXPECT_EQ(r.Speed + r.Armor + r.DefaultFire + r.Price + r.Picture + r.IconIndex + r.RearPicture, 0)
            << c;
        EXPECT_EQ(r.RangeRadius, 0.0f) << c;
    }
    int defined = 0;
    for (int c = 0; c <= 150; ++c) defined += Row(c).Defined() ? 1 : 0;
    EXPECT_EQ(defined, 50);
}

TEST_F(UnitClassesTest, SpecialRowsKeepTheirOddValues) {
    EXPECT_EQ(Row(76).Code, "AH");
    EXPECT_EQ(Row(76).HullKind, 0);
    EXPECT_EQ(Row(76).Picture, 0);
    EXPECT_EQ(Row(76).IconIndex, 0);
    EXPECT_TRUE(IsLargeShip(t.state(), 76));
    EXPECT_EQ(Row(78).Picture, 0);
    EXPECT_EQ(Row(78).IconIndex, 24);
    EXPECT_EQ(Row(66).Code, "BH");
    EXPECT_EQ(Row(87).Code, "BH");
    EXPECT_EQ(Row(63).Name, "Battleship");
    EXPECT_EQ(Row(63).RearPicture, 102);
    EXPECT_EQ(Row(109).RangeRadius, 2.7f);
    for (int c : {100, 103, 106, 107, 108, 109}) EXPECT_EQ(Row(c).Speed, 0) << c;
    for (int c : {2, 3, 6, 90, 93, 96}) {
        EXPECT_EQ(Row(c).DefaultFire, 0) << c;
        EXPECT_EQ(Row(c).RangeRadius, 0.0f) << c;
    }
}

TEST_F(UnitClassesTest, ClassSetsAndCounts) {
    const GameState& s = t.state();
    EXPECT_EQ(s.LargeShipClasses.count(), 18u);
    EXPECT_EQ(s.LargeShipClassCount, 18);
    EXPECT_EQ(s.ExtraShipRowPairs, 6);
    EXPECT_EQ(s.SonarClasses.count(), 11u);
    EXPECT_TRUE(s.SonarClasses.test(108));
    EXPECT_FALSE(s.SonarClasses.test(72 + 1));
    EXPECT_EQ(s.AntiAirClasses.count(), 17u);
    EXPECT_FALSE(s.AntiAirClasses.test(72));
    EXPECT_FALSE(s.AntiAirClasses.test(82));
}

TEST_F(UnitClassesTest, BuildingTwiceGivesTheSameTables) {
    GameState again;
    BuildUnitClassTable(again);
    // The second build runs over the filled state on purpose. ExtraShipRowPairs must be set
    // afresh, since a count carried over from the first build would end at 12, not 6.
    BuildUnitClassTable(again);
    for (int c = 0; c <= 150; ++c) {
        EXPECT_EQ(again.UnitClassTable[c].Code, Row(c).Code);
        EXPECT_EQ(again.UnitClassTable[c].Price, Row(c).Price);
    }
    EXPECT_EQ(again.ExtraShipRowPairs, 6);
}

TEST_F(UnitClassesTest, StencilSizesGrowWithRangeClass) {
    // The sizes match discs of cells: 5 cells have dx*dx + dy*dy <= 1, 9 have <= 2, and 37 have <=
    // 10.
    const int expected[] = {5, 9, 13, 21, 25, 37};
    for (int rc = 0; rc <= 5; ++rc) {
        int inside = 0;
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy) inside += t.state().RangeStencils[rc](dx, dy);
        EXPECT_EQ(inside, expected[rc]) << rc;
    }
    // For class 5, (3, 1) gives 9 + 1 = 10 and is inside, while (2, 3) gives 13 and is outside.
    EXPECT_EQ(t.state().RangeStencils[5](3, 1), 1);
    EXPECT_EQ(t.state().RangeStencils[5](2, 3), 0);
    EXPECT_EQ(t.state().RangeStencils[3](2, 2), 0);
}

TEST_F(UnitClassesTest, FiringRingsRunBandByBand) {
    const auto& rings = t.state().FiringRings;
    EXPECT_EQ(rings[1].dx, 0);
    EXPECT_EQ(rings[2].dy, -1);
    EXPECT_EQ(rings[9].dx, -1);
    EXPECT_EQ(rings[9].dy, 1);
    // Entries count from 1 and follow the stencil sizes: 9 closes the first nine cells, 14 is the
    // first after thirteen, and 37 is the last real offset.
    EXPECT_EQ(rings[14].dx, -1);
    EXPECT_EQ(rings[14].dy, -2);
    EXPECT_EQ(rings[37].dx, -3);
    EXPECT_EQ(rings[37].dy, 1);
    // The bitwise OR is zero only if both offsets are zero, so one check covers the pair.
    for (int i = 38; i <= 40; ++i) EXPECT_EQ(rings[i].dx | rings[i].dy, 0);
}

TEST(ClassPictures, BatteryCellsAndSideViews) {
    // From 103 on the cell is the class minus 102, as in 109 - 102 = 7; the lower classes listed
    // give 0.
    const std::pair<int, int> cells[] = {{100, 0}, {101, 0}, {102, 0}, {103, 1}, {106, 4}, {109, 7}, {63, 0}};
    for (auto [c, cell] : cells) EXPECT_EQ(BatteryPictureCell(c), cell) << c;
    const std::pair<int, int> views[] = {{2, 23}, {76, 0}, {78, 33}, {109, 41}, {48, 30}};
    for (auto [c, v] : views) EXPECT_EQ(ClassPictureIndex(c), v) << c;
}

TEST(ClassCategories, RangesBothWays) {
    const std::pair<int, int> cases[] = {{0, 0},  {9, 0},  {19, 1}, {30, 2}, {40, 4},   {59, 5},
                                         {69, 6}, {79, 7}, {89, 8}, {99, 9}, {106, 11}, {107, 12}};
    for (auto [c, cat] : cases) EXPECT_EQ(ClassCategory(c), cat) << c;
    // Category 0 is a valid result, so "no category" is an empty result and not zero. Classes 31
    // to 39 lie in the gap between categories 2 and 4.
    for (int c : {31, 35, 39, 110, 150}) EXPECT_FALSE(ClassCategory(c)) << c;
    EXPECT_EQ(CategoryClassRange(2), std::make_pair(20, 30));
    for (int cat : {3, 10, 13}) EXPECT_FALSE(CategoryClassRange(cat)) << cat;
}

}  // namespace
}  // namespace kestrane
