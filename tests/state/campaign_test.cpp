// Campaign bookkeeping: the next mission from the scenario file, the booking of a won mission
// and the highest score a mission could have earned.
#include "state/campaign.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/errors.h"
#include "state/scenario_catalogue.h"
#include "state/scenario_record.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

void AddPort(GameState& s, std::uint8_t initialOwner, std::uint8_t portClass) {
    // The x of entry 0 holds the number of ports, so the first port added goes to entry 1.
    const int n = ++s.Ports[0].x;
    s.Ports[n].InitialOwner = initialOwner;
    s.Ports[n].Owner =
        initialOwner == OwnerComputer ? OwnerPlayer : OwnerComputer;  // owners change, the start counts
    s.Ports[n].PortClass = portClass;
}

TEST(MissionMaxScore, CountsOrdinaryComputerPortsAndSevenPercentOfTheBase) {
    struct Case {
        std::uint8_t kind;
        std::uint16_t base;
        std::uint16_t expected;
        std::uint16_t baseAfter;
    };
    // Ports below: two ordinary computer ports, one major computer port, one ordinary player port.
    const Case cases[] = {
        {DestroyAll, 1000, 550 + 16, 0},  // a death match has no score base
        {ConquerMajorPorts, 0, 566, 0},       {ConquerMajorPorts, 100, 566 + 7, 100},
        {EliminateClass, 150, 566 + 10, 150},  // 10.5 rounds to the even 10
        {EliminateClass, 250, 566 + 18, 250},  // 17.5 rounds to the even 18
        {EscortToPort, 1234, 566 + 86, 1234},  // 86.38
    };
    // The expected values are 550 plus 8 for each ordinary port that started with the computer, so
    // 566 for two, plus 7 percent of the base. The major port and the player's port add nothing.
    for (const Case& c : cases) {
        // A new state for each row, since AddPort would otherwise pile up ports from row to row.
        GameState s;
        AddPort(s, OwnerComputer, 2);
        AddPort(s, OwnerComputer, 1);
        AddPort(s, OwnerPlayer, 2);
        AddPort(s, OwnerComputer, 2);
        s.MissionObjectives[1].Kind = c.kind;
        s.MissionScoreBase = c.base;
        EXPECT_EQ(MissionMaxScore(s), c.expected) << "kind " << int(c.kind) << " base " << c.base;
        // Read after the call, because MissionMaxScore itself sets the base to 0 in a death match
        // and leaves it alone for the other kinds.
        EXPECT_EQ(s.MissionScoreBase, c.baseAfter);
    }
}

TEST(RecordCampaignMission, BooksTheStepAndCarriesTheMoney) {
    GameState s;
    s.Campaign.CampaignStep = 3;
    s.Campaign.CampaignScore = 900;
    s.MissionScore = 420;
    s.GameResult = ResultVictory;
    s.MissionObjectives[1].Kind = DestroyAll;
    AddPort(s, OwnerComputer, 2);
    s.PlayerMoney = 1234;
    RecordCampaignMission(s);
    EXPECT_EQ(s.Campaign.CarriedMoney, 1234);
    // The mission's 420 points are added to the 900 already earned.
    EXPECT_EQ(s.Campaign.CampaignScore, 1320);
    // The entry is stored under the current step. Its last number is the highest possible score:
    // 550 plus 8 for the single port.
    EXPECT_EQ(s.Campaign.Missions[3], (CampaignMissionEntry{ResultVictory, 420, 558}));
    EXPECT_EQ(s.Campaign.Missions[2], CampaignMissionEntry{});

    s.PlayerMoney = -50;  // debts are not carried
    RecordCampaignMission(s);
    EXPECT_EQ(s.Campaign.CarriedMoney, 0);
    s.PlayerMoney = 70000;  // the low 16 bits
    RecordCampaignMission(s);
    // The carried amount is 4464: it wraps around and isn't capped at 65535.
    EXPECT_EQ(s.Campaign.CarriedMoney, 70000 - 65536);
}

// Gives each test an empty data folder of its own, so that it decides which scenario file exists.
class CampaignMissionCodeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the folder, so different tests of this fixture don't share
        // files when run at the same time.
        root_ = std::filesystem::temp_directory_path() /
                ("kestrane_campaign_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removes what an interrupted earlier run may have left; TearDown would not have been
        // reached.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "BAZE" / "SCEN");
        t.game.data = DataRoot(root_);
        t.game.globals.Edition = 0;
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    // Writes the records one after another with nothing between them. Opening the file empties it,
    // so a second call replaces the first list.
    void WriteRecords(const std::vector<ScenarioRecord>& records) {
        std::ofstream out(root_ / "BAZE" / "SCEN" / "SCENARIO0.FLS", std::ios::binary);
        for (const auto& r : records) {
            auto b = EncodeScenarioRecord(r);
            out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        }
    }
    static ScenarioRecord CampaignRecord(std::uint16_t slot, std::uint16_t id, std::uint16_t firstMission,
                                         int count) {
        ScenarioRecord r;
        r.Slot = slot;
        r.Id = id;
        r.Type = Campaign;
        // Numbers the missions upwards: a first mission of 400 and a count of 16 fill the list
        // with 400 to 415. Entries past the count keep their default.
        for (int i = 0; i < count; ++i) r.CampaignMissions[i] = static_cast<std::uint16_t>(firstMission + i);
        return r;
    }
    std::filesystem::path root_;
    TestGame t;
};

TEST_F(CampaignMissionCodeTest, FollowsTheShippedCampaignListsToTheirEnd) {
    WriteScenarioFilesTo(t.game.data, 0, true, {});
    // Missions are counted from one, so 1 asks for the first of the list.
    EXPECT_EQ(CampaignMissionCode(t.game, 205, 1), 150);
    EXPECT_EQ(CampaignMissionCode(t.game, 205, 10), 230);
    EXPECT_EQ(CampaignMissionCode(t.game, 211, 14), 92);
    EXPECT_EQ(t.state().Campaign.CampaignFinished, 0);
    // Campaign 205 has ten missions; asking for the eleventh gives 0 and sets the finished flag,
    // which the lookups before it left at 0.
    EXPECT_EQ(CampaignMissionCode(t.game, 205, 11), 0);
    EXPECT_EQ(t.state().Campaign.CampaignFinished, 1);
}

TEST_F(CampaignMissionCodeTest, AFullCampaignEndsAfterItsSixteenthMission) {
    ScenarioRecord full = CampaignRecord(2, 300, 400, 16);
    full.ListEnd = 777;  // whatever follows the list, a 17th mission does not exist
    // The record in front has another id and must be passed over.
    WriteRecords({CampaignRecord(1, 299, 10, 3), full});
    EXPECT_EQ(CampaignMissionCode(t.game, 300, 16), 415);
    EXPECT_EQ(t.state().Campaign.CampaignFinished, 0);
    EXPECT_EQ(CampaignMissionCode(t.game, 300, 17), 0);
    EXPECT_EQ(t.state().Campaign.CampaignFinished, 1);
}

TEST_F(CampaignMissionCodeTest, TheLastCampaignRecordWithTheIdWins) {
    ScenarioRecord mission;
    mission.Slot = 3;
    mission.Id = 300;
    mission.Type = Mission;
    mission.CampaignMissions[0] = 999;  // not a campaign: ignored
    WriteRecords({CampaignRecord(1, 300, 10, 3), CampaignRecord(2, 300, 50, 3), mission});
    // 50 comes from the second campaign record: the first would give 10, and the later mission
    // record with the same id would give 999.
    EXPECT_EQ(CampaignMissionCode(t.game, 300, 1), 50);
    // An unknown id is treated like the end of a list: code 0 and the finished flag set.
    EXPECT_EQ(CampaignMissionCode(t.game, 301, 1), 0);
    EXPECT_EQ(t.state().Campaign.CampaignFinished, 1);
}

TEST_F(CampaignMissionCodeTest, AMissingScenarioFileChangesNothing) {
    // SetUp makes the folders but no file. The error must leave the finished flag alone, or a
    // missing file would look like a completed campaign.
    EXPECT_THROW(CampaignMissionCode(t.game, 205, 1), DataFileError);
    EXPECT_EQ(t.state().Campaign.CampaignFinished, 0);
}

}  // namespace
}  // namespace kestrane
