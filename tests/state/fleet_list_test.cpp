// Fleet list: finding a block by the first integer of each line, the body over several lines,
// and the reports of a bad file.
#include "state/fleet_list.h"

#include <gtest/gtest.h>

#include <map>

#include "common/errors.h"
#include "state/unit_classes.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

// Builds fleet list text in memory and checks what the parser returns or rejects. Block writes one
// keyed block from a sparse map of groups, Parse hands the text to ParseFleetBlock, and ErrorOf
// turns a DataFileError into its reason so that a test can search it. The unit class table is
// built before each test parses anything.
struct RawGroup {
    int classA = 0, countA = 0, classB = 0, countB = 0;
};

// A block: its head line, then the unused first number and the 20 groups, four to a line.
std::string Block(int key, const std::map<int, RawGroup>& groups, const std::string& headRest = " PLAYER") {
    std::string s = std::to_string(key) + headRest + "\n0\n";
    // Groups missing from the map are written as four zeros, so a block has 1 + 20 * 4 = 81
    // numbers after its head line.
    for (int g = 1; g <= 20; ++g) {
        const auto it = groups.find(g);
        const RawGroup v = it == groups.end() ? RawGroup{} : it->second;
        s += std::to_string(v.classA) + " " + std::to_string(v.countA) + " " + std::to_string(v.classB) +
             " " + std::to_string(v.countB) + (g % 4 == 0 ? "\n" : "  ");
    }
    return s;
}

class FleetListTest : public ::testing::Test {
  protected:
    void SetUp() override { BuildUnitClassTable(t.state()); }
    FleetBlock Parse(const std::string& text, int key) {
        return ParseFleetBlock(t.state(), "TAKT.TXT", text, static_cast<std::uint16_t>(key));
    }
    std::string ErrorOf(const std::string& text, int key) {
        try {
            Parse(text, key);
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.file(), "TAKT.TXT");
            return e.reason();
        }
        // None of the expected reasons occurs in this text, so a parse that wrongly succeeds fails
        // the caller's search.
        return "no error";
    }
    TestGame t;
};

TEST_F(FleetListTest, FindsTheBlockPastOtherBlocks) {
    const std::string text = Block(100, {{1, {63, 1, 0, 0}}}) + "\n\n" +
                             Block(101, {{1, {43, 2, 20, 1}}, {5, {10, 3, 0, 0}}}) +
                             Block(110, {{1, {80, 9, 0, 0}}});
    const FleetBlock b = Parse(text, 101);
    ASSERT_TRUE(b.Found);
    EXPECT_EQ(b.Group(1), (FleetGroup{43, 2, 20, 1}));
    EXPECT_EQ(b.Group(5), (FleetGroup{10, 3, 0, 0}));
    EXPECT_FALSE(b.Group(2).Present());
    // Group 1 gives 2 + 1 units and group 5 gives 3.
    EXPECT_EQ(b.UnitCount(), 6);
    EXPECT_EQ(Parse(text, 110).Group(1).CountA, 9);
}

TEST_F(FleetListTest, AbsentBlockAndGroupsWithoutClassAGiveNoUnits) {
    const FleetBlock none = Parse(Block(100, {{1, {63, 1, 0, 0}}}), 120);
    EXPECT_FALSE(none.Found);
    EXPECT_EQ(none.UnitCount(), 0);
    // Class B asks for 5 units here, but a class A of 0 makes the whole group absent.
    const FleetBlock b = Parse(Block(120, {{3, {0, 0, 40, 5}}}), 120);
    EXPECT_FALSE(b.Group(3).Present());
    EXPECT_EQ(b.UnitCount(), 0);
}

TEST_F(FleetListTest, KeysCompareAsSixteenBitValues) {
    // The low sixteen bits of 65637 are 101, so the line matches the key.
    EXPECT_TRUE(Parse(Block(65536 + 101, {{1, {43, 1, 0, 0}}}), 101).Found);
}

TEST_F(FleetListTest, TheRestOfAHeadLineIsIgnored) {
    EXPECT_TRUE(Parse(Block(101, {{1, {43, 1, 0, 0}}}, " side 0: x y z"), 101).Found);
}

TEST_F(FleetListTest, BadFilesAreReportedWithTheirLine) {
    const std::string good = Block(101, {{1, {43, 2, 0, 0}}});
    struct Case {
        std::string text;
        std::string reasonPart;
    };
    const Case cases[] = {
        {"REM fleets\n" + good, "line 1"},
        {Block(100, {}) + "x\n" + good, "line 8"},
        {"101\n0 43 2 zz", "\"zz\" is not a whole number"},
        {"101\n0 43 2 0 0\n", "ends after 5 of its 81 numbers"},
        {Block(101, {{2, {55, 1, 0, 0}}}), "group 2: class 55 is not a unit class"},
        {Block(101, {{2, {43, 300, 0, 0}}}), "count 300 is not a byte"},
        {Block(101, {{2, {43, 1, 151, 2}}}), "class 151 is not a unit class"},
        {"101\n0 43 99999999999", "out of range"},
    };
    for (const Case& c : cases)
        EXPECT_NE(ErrorOf(c.text, 101).find(c.reasonPart), std::string::npos) << c.text;
}

TEST_F(FleetListTest, MissingFileIsReportedByName) {
    // The root does not exist, so the load fails before there is text to parse.
    t.game.data = DataRoot(std::filesystem::temp_directory_path() / "kestrane_no_such_root");
    try {
        LoadFleetBlock(t.game, 101);
        FAIL() << "no error";
    } catch (const DataFileError& e) {
        EXPECT_EQ(e.file(), kFleetListPath);
    }
}

}  // namespace
}  // namespace kestrane
