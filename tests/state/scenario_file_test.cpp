// Reading the scenario file: LoadScenario's copy and difficulty adjustment, FindScenarioByCode,
// and the refusal of a missing, cut or broken file with the state left as it was.
#include "state/scenario_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "common/errors.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

// Writes small scenario files into a temporary data folder, loads them and compares what arrives
// in the game state and in the recorded screen calls. SetUp points the game at that folder but
// puts no scenario file in it, so a test must call WriteRecords or WriteBytes before it can expect
// a load to succeed. Records go through EncodeScenarioRecord on the way to disk, so the tests can
// state their input as fields and turn to raw bytes only for a damaged file.
class ScenarioFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("kestrane_scenfile_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The folder name depends only on the test name, so a run that was aborted before TearDown
        // can leave an old file here. Without this removal the "no file yet" check could find one.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "BAZE" / "SCEN");
        t.game.data = DataRoot(root_);
        t.game.globals.Edition = 0;
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    void WriteBytes(const std::string& bytes) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a loader opens the file. Binary mode keeps a byte of value 10 from being expanded
        // on Windows, which would shift every later field.
        std::ofstream(root_ / "BAZE" / "SCEN" / "SCENARIO0.FLS", std::ios::binary) << bytes;
    }
    // Records are written in vector order and their Slot fields are not checked against it, so
    // callers list slots 1, 2, 3 without gaps.
    void WriteRecords(const std::vector<ScenarioRecord>& records) {
        std::string bytes;
        for (const auto& r : records) {
            auto b = EncodeScenarioRecord(r);
            bytes.append(reinterpret_cast<const char*>(b.data()), b.size());
        }
        WriteBytes(bytes);
    }
    static ScenarioRecord Record(std::uint16_t slot, std::uint16_t id) {
        ScenarioRecord r;
        r.Slot = slot;
        r.Id = id;
        // The type has to be set, because validation refuses a record whose type is 0. TileSet
        // stays untouched, and the default tile set test depends on that.
        r.Type = Mission;
        r.Name = "SLOT " + std::to_string(slot);
        return r;
    }

    std::filesystem::path root_;
    TestGame t;
};

TEST_F(ScenarioFileTest, LoadScenarioCopiesTheRecordAndLoadsItsTileSet) {
    ScenarioRecord r = Record(2, 83);
    r.Name = "PRINCE OF WALES";
    r.TileSet = "3";
    r.PlayerNation = 4;
    r.ComputerNation = 3;
    r.SpareText = "x";
    r.MapNumber = 361;
    r.MapRegion = 8;
    r.CheckWord1 = 11;
    r.CheckWord2 = 22;
    r.StartMoney = 220;
    r.ArtilleryPer100 = 150;
    r.ArtilleryTypes = 2;
    r.PortAttackInterval = 2;
    r.Restriction = 3;
    r.PortGuard = 1;
    r.Objectives[0] = {3, 8, 10, 13, 0, 66, 1, 0, 0, 0, 0};
    r.Objectives[1] = {2, 3, 2, 1, 0, 0, 0, 0, 0, 0, 20};
    r.SpecialName1 = "PRINCE OF WALES";
    r.SpecialClass1 = 166;
    r.SpecialName2 = "REPULSE";
    r.SpecialClass2 = 156;
    r.DispersalClass1 = 140;
    r.DispersalClass2 = 110;
    r.SpecialPlacements[0] = {53, 22, 3};
    r.SpecialHeading = 2;
    r.StartBonuses[1][0] = {6, 1, 2};
    // The wanted record comes second, behind one with another id and name, so a loader that took
    // the first record or counted slots from 0 would fail.
    WriteRecords({Record(1, 37), r});
    // Captain is the level that leaves thresholds and turn limits alone, so the objectives can be
    // compared with the record unchanged.
    t.state().Difficulty = Captain;

    LoadScenario(t.game, 2);

    const ScenarioRecord& c = t.state().CurrentScenario;
    EXPECT_EQ(c.Id, 83);
    EXPECT_EQ(c.Name, "PRINCE OF WALES");
    EXPECT_EQ(c.TileSet, "3");
    EXPECT_EQ(c.SpareText, "x");
    EXPECT_EQ(c.PlayerNation, 4);
    EXPECT_EQ(c.ComputerNation, 3);
    EXPECT_EQ(c.MapNumber, 361);
    EXPECT_EQ(c.MapRegion, 8);
    EXPECT_EQ(c.CheckWord1, 11);
    EXPECT_EQ(c.CheckWord2, 22);
    EXPECT_EQ(c.StartMoney, 220);
    EXPECT_EQ(c.ArtilleryPer100, 150);
    EXPECT_EQ(c.ArtilleryTypes, 2);
    EXPECT_EQ(c.PortAttackInterval, 2);
    EXPECT_EQ(c.Restriction, 3);
    EXPECT_EQ(c.PortGuard, 1);
    EXPECT_EQ(c.SpecialName1, "PRINCE OF WALES");
    EXPECT_EQ(c.SpecialName2, "REPULSE");
    EXPECT_EQ(c.SpecialClass1, 166);
    EXPECT_EQ(c.SpecialClass2, 156);
    EXPECT_EQ(c.DispersalClass1, 140);
    EXPECT_EQ(c.DispersalClass2, 110);
    EXPECT_EQ(c.SpecialPlacements, r.SpecialPlacements);
    EXPECT_EQ(c.SpecialHeading, 2);
    EXPECT_EQ(c.StartBonuses, r.StartBonuses);
    // The record counts objectives from 0 and the game state from 1: entry 0 is the player's and
    // lands in 1, entry 1 is the computer's and lands in 2.
    EXPECT_EQ(t.state().MissionObjectives[1], r.Objectives[0]);
    EXPECT_EQ(t.state().MissionObjectives[2], r.Objectives[1]);
    EXPECT_EQ(t.screen.Count("LoadJungleTileset 3"), 1);
}

TEST_F(ScenarioFileTest, AnEmptyTileSetLoadsTheDefaultLandTiles) {
    WriteRecords({Record(1, 37)});
    LoadScenario(t.game, 1);
    // This must be an ASSERT: with no recorded call, back() on the next line would read from an
    // empty container.
    ASSERT_EQ(t.screen.Count("LoadJungleTileset"), 1);
    EXPECT_EQ(t.screen.calls.back(), "LoadJungleTileset ");
}

TEST_F(ScenarioFileTest, DifficultyAdjustsOnlyThePlayersObjective) {
    struct Case {
        MissionObjectiveRecord objective;
        std::uint8_t difficulty;
        std::array<std::uint8_t, 4> expected;  // thresholds 1..3, turn limit
    };
    const MissionObjectiveRecord conquer{1, 11, 13, 16, 0, 0, 1, 0, 0, 0, 0};
    const MissionObjectiveRecord destroyAll{5, 5, 30, 40, 0, 0, 0, 0, 0, 0, 0};
    const MissionObjectiveRecord defend{2, 6, 5, 4, 0, 0, 0, 0, 0, 0, 24};
    const MissionObjectiveRecord eliminate{3, 8, 10, 13, 0, 66, 1, 0, 0, 0, 0};
    const MissionObjectiveRecord escort{4, 6, 5, 4, 0, 3, 0, 6, 0, 0, 24};
    const MissionObjectiveRecord kind6{6, 9, 9, 9, 0, 0, 0, 0, 0, 0, 9};
    // Cadet adds 2 to each conquer threshold (11, 13, 16 become 13, 15, 18). Admiral takes 1 from
    // the first and 2 from the others (10, 11, 14). For defend and escort only the turn limit
    // moves, 24 to 27 or 22. A limit of 0 still gains 3 for Cadet, and kind 6 is left alone.
    const Case cases[] = {
        {conquer, Captain, {11, 13, 16, 0}},  {conquer, Cadet, {13, 15, 18, 0}},
        {conquer, Admiral, {10, 11, 14, 0}},  {destroyAll, Admiral, {4, 28, 38, 0}},
        {defend, Cadet, {6, 5, 4, 27}},       {defend, Admiral, {6, 5, 4, 22}},
        {escort, Cadet, {6, 5, 4, 27}},       {escort, Admiral, {6, 5, 4, 22}},
        {eliminate, Admiral, {8, 10, 13, 0}},  // a turn limit of 0 stays 0
        {eliminate, Cadet, {8, 10, 13, 3}},   {kind6, Cadet, {9, 9, 9, 9}},
        {kind6, Admiral, {9, 9, 9, 9}},
    };
    for (const Case& c : cases) {
        ScenarioRecord r = Record(1, 37);
        r.Objectives[0] = c.objective;
        // Conquer changes under both Cadet and Admiral, so an adjustment applied to the wrong side
        // would show up here.
        r.Objectives[1] = conquer;
        // The file is rewritten and reloaded for each case, so an adjustment starts from the
        // stored values and does not add to the previous one.
        WriteRecords({r});
        t.state().Difficulty = c.difficulty;
        LoadScenario(t.game, 1);
        const MissionObjectiveRecord& o = t.state().MissionObjectives[1];
        const std::array<std::uint8_t, 4> got = {o.Threshold1, o.Threshold2, o.Threshold3, o.TurnLimit};
        // The casts matter because a std::uint8_t is streamed as a character, not as a number.
        EXPECT_EQ(got, c.expected) << "kind " << int(c.objective.Kind) << " difficulty " << int(c.difficulty);
        EXPECT_EQ(t.state().MissionObjectives[2], conquer) << "the computer's objective is never adjusted";
    }
}

// Covers the ends of the byte range. Plain subtraction would turn a threshold of 1 or 2 into 0 and
// a turn limit of 1 into 255, so the results stop at 1. Plain addition would turn 255 + 2 into 1,
// so the result stops at 255.
TEST(ObjectiveAdjustment, AdmiralNeverTurnsALimitIntoNeverOrWrapsAByte) {
    MissionObjectiveRecord tight{1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0};
    AdjustObjectiveForDifficulty(tight, Admiral);
    EXPECT_EQ(tight.Threshold1, 1);
    EXPECT_EQ(tight.Threshold2, 1);
    EXPECT_EQ(tight.Threshold3, 1);
    MissionObjectiveRecord shortLimit{2, 3, 2, 1, 0, 0, 0, 0, 0, 0, 1};
    AdjustObjectiveForDifficulty(shortLimit, Admiral);
    EXPECT_EQ(shortLimit.TurnLimit, 1);
    MissionObjectiveRecord high{5, 254, 254, 255, 0, 0, 0, 0, 0, 0, 0};
    AdjustObjectiveForDifficulty(high, Cadet);
    EXPECT_EQ(high.Threshold3, 255);
}

TEST_F(ScenarioFileTest, FindScenarioByCodeGivesTheFirstSlotOrZero) {
    WriteRecords({Record(1, 37), Record(2, 83), Record(3, 83), Record(4, 140)});
    // Slots 2 and 3 share code 83 and the lower one wins. Slots count from 1, which leaves 0 free
    // to mean "not found".
    EXPECT_EQ(FindScenarioByCode(t.game, 83), 2);
    EXPECT_EQ(FindScenarioByCode(t.game, 140), 4);
    EXPECT_EQ(FindScenarioByCode(t.game, 999), 0);
    EXPECT_EQ(FindScenarioByCode(t.game, 0), 0);
}

TEST_F(ScenarioFileTest, BadFilesAreRefusedBeforeTheStateChanges) {
    // These markers differ from anything the records below contain, so even a partial load would
    // overwrite one of them visibly.
    t.state().CurrentScenario.Name = "BEFORE";
    t.state().MissionObjectives[1].Kind = 6;
    auto expectRefused = [&](std::uint16_t slot, const std::string& reason) {
        try {
            LoadScenario(t.game, slot);
            // This records the failure without leaving the lambda, so the checks of the state
            // below run whether or not an error was thrown.
            ADD_FAILURE() << "no error for: " << reason;
        } catch (const DataFileError& e) {
            EXPECT_NE(e.file().find("SCENARIO0.FLS"), std::string::npos);
            EXPECT_NE(e.reason().find(reason), std::string::npos) << e.reason();
        }
        EXPECT_EQ(t.state().CurrentScenario.Name, "BEFORE");
        EXPECT_EQ(t.state().MissionObjectives[1].Kind, 6);
        EXPECT_EQ(t.screen.Count("LoadJungleTileset"), 0);
    };

    expectRefused(1, "cannot be opened");  // no file yet
    EXPECT_THROW(FindScenarioByCode(t.game, 37), DataFileError);

    WriteRecords({Record(1, 37), Record(2, 83)});
    // With two records in the file, slots 0 and 3 lie just outside the valid range at either end.
    expectRefused(0, "slot 0");
    expectRefused(3, "slot 3");

    auto bytes = EncodeScenarioRecord(Record(1, 37));
    // Leaves 245 of the 246 bytes, the smallest cut that breaks the whole-record rule.
    WriteBytes(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size() - 1));
    expectRefused(1, "not a whole number");

    ScenarioRecord broken = Record(2, 83);
    broken.Type = 9;
    WriteRecords({Record(1, 37), broken});
    expectRefused(1, "record 2");  // the whole file is checked, not only the slot asked for
}

}  // namespace
}  // namespace kestrane
