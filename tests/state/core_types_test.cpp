// The data model's own rules and the shared helpers: ids, bounds, strings, rounding, paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "state/bounded.h"
#include "state/data_path.h"
#include "state/game.h"
#include "state/ids.h"
#include "state/pstring.h"
#include "state/rounding.h"

namespace kestrane {
namespace {

// The two ranges are not mirror images: 60090 is already refused as a front half, while rear-half
// ids are accepted right up to 60199.
TEST(IsPlayerUnit, CountsSlotsOneTo89AndRearHalvesBelowTheComputerBase) {
    for (unsigned id : {60001u, 60089u, 60101u, 60199u}) EXPECT_TRUE(IsPlayerUnit(id)) << id;
    for (unsigned id : {0u, 60000u, 60090u, 60100u, 60200u, 60201u, 60400u})
        EXPECT_FALSE(IsPlayerUnit(id)) << id;
}

TEST(NationAlliance, DominionsAndItalyShareTheirAlliesSide) {
    // Nations 1 to 4 are their own sides; 5 folds onto side 1, 6 and 7 onto side 3, and 8 onto
    // side 2.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 1}, {6, 3}, {7, 3}, {8, 2}};
    for (auto [nation, side] : cases) EXPECT_EQ(NationAlliance(nation), side) << nation;
}

TEST(BoundedArray, RejectsIndicesOutsideItsDeclaredBounds) {
    BoundedArray<int, 1, 20> a;
    a[1] = 5;
    a[20] = 7;
    // The sum also proves that the two end cells are separate: if both indices reached one cell,
    // it would read 7 + 7 = 14.
    EXPECT_EQ(a[1] + a[20], 12);
    EXPECT_THROW(a[0], RangeCheckError);
    EXPECT_THROW(a[21], RangeCheckError);
    // Both axes start below zero, so an index has to be shifted by its lower bound. The two
    // throwing calls break one axis at a time, which shows that each is checked by itself.
    BoundedGrid<int, -10, 10, -10, 10> g;
    g(-10, 10) = 3;
    EXPECT_EQ(g(-10, 10), 3);
    EXPECT_THROW(g(11, 0), RangeCheckError);
    EXPECT_THROW(g(0, -11), RangeCheckError);
}

TEST(GameStateTables, UnitsMapAndListsKeepTheirBounds) {
    Game game(1);
    GameState& s = game.state;
    // Units is indexed by the id itself, from 60001 to 60400; the base 60000 is no unit.
    EXPECT_NO_THROW(s.Units[60001]);
    EXPECT_NO_THROW(s.Units[60400]);
    EXPECT_THROW(s.Units[60000], RangeCheckError);
    EXPECT_THROW(s.Units[60401], RangeCheckError);
    EXPECT_THROW(s.MapGrid(0, 1), RangeCheckError);
    EXPECT_THROW(s.MapGrid(1, 101), RangeCheckError);
    EXPECT_THROW(s.AODSTREL[21], RangeCheckError);
    EXPECT_THROW(s.LossList[102], RangeCheckError);
    EXPECT_THROW(s.LastSeenList[30], RangeCheckError);
    EXPECT_THROW(s.Ports[26], RangeCheckError);
}

TEST(PString, AssignmentCutsToCapacity) {
    PString<15> name = "ABCDEFGHIJKLMNOPQRST";
    EXPECT_EQ(name.str(), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(name.size(), 15u);
    // A shorter text after a full one must shrink the length too, or letters of the old name would
    // remain behind "Hood".
    name = "Hood";
    EXPECT_EQ(name, "Hood");
}

TEST(RoundHalfEven, ExactHalvesGoToTheEvenNeighbour) {
    // Exact halves go down as well as up: 2.5 gives 2 but 3.5 gives 4. The values 2.4 and 2.6 show
    // that other fractions still go to the nearest number.
    const std::pair<double, long> cases[] = {{0.5, 0}, {1.5, 2},  {2.5, 2},   {3.5, 4}, {2.4, 2},
                                             {2.6, 3}, {-0.5, 0}, {-1.5, -2}, {7.0, 7}};
    for (auto [v, want] : cases) EXPECT_EQ(RoundHalfEven(v), want) << v;
}

class DataRootTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        root = std::filesystem::temp_directory_path() / ("kestrane-root-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Baze" / "scen");
        std::ofstream(root / "Baze" / "scen" / "Scenario0.fls") << "x";
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

TEST_F(DataRootTest, MatchesEachComponentRegardlessOfCaseAndSeparator) {
    DataRoot data(root);
    // The leading separator does not make the path absolute; the result still lies under the root.
    EXPECT_EQ(data.Resolve("\\BAZE\\SCEN\\SCENARIO0.FLS"), root / "Baze" / "scen" / "Scenario0.fls");
    EXPECT_EQ(data.Resolve("/baze/SCEN/scenario0.FLS"), root / "Baze" / "scen" / "Scenario0.fls");
    // A file that does not exist keeps the name as written, under the matched folders.
    EXPECT_EQ(data.Resolve("\\BAZE\\SK1.OBJ"), root / "Baze" / "SK1.OBJ");
}

TEST_F(DataRootTest, HoldsARootOfAnyLength) {
    std::filesystem::path deep = root / std::string(60, 'd');
    std::filesystem::create_directories(deep / "BAZE");
    std::ofstream(deep / "BAZE" / "TAKT.TXT") << "x";
    EXPECT_TRUE(std::filesystem::exists(DataRoot(deep).Resolve("\\baze\\takt.txt")));
}

}  // namespace
}  // namespace kestrane
