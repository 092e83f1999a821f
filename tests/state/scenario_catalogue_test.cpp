// The scenario catalogue: what each edition writes, the rows the game is built around, the
// developer checks, the writer's release switch, and that every scenario can be played on the
// map the map table describes for it.
#include "state/scenario_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "common/errors.h"
#include "state/scenario_file.h"
#include "state/scenario_maps.h"
#include "state/unit_classes.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

// Runs the real writer against a throwaway data folder, so a test can write an edition's scenario
// file and read it back through the game's own reader. SetUp builds the folder and points the test
// game at it, WriteAndRead does the round trip, and File gives the path of an output for checks on
// the raw file. The tests further down that use plain TEST check the row and map tables in memory
// and need no folder.
class ScenarioWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder carries the running test's name, so tests of this fixture do not share a
        // directory when they run in parallel.
        root_ = std::filesystem::temp_directory_path() /
                ("kestrane_scencat_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted earlier run may have left, because a stale SCENARIO0.FLS would
        // break tests that check whether the file exists.
        std::filesystem::remove_all(root_);
        // The folder has to exist before writing: without BAZE the writer raises a DataFileError,
        // as the last test of this fixture shows.
        std::filesystem::create_directories(root_ / "BAZE" / "SCEN");
        t.game.data = DataRoot(root_);
        // Agrees with the edition == 0 flag that WriteAndRead hands to the writer: of the three
        // editions, the first one has technology.
        t.game.globals.EditionTechnology = {1, 0, 0};
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::vector<ScenarioRecord> WriteAndRead(std::uint8_t edition) {
        // The edition is set in the globals before anything is read, because ReadScenarioFile
        // receives nothing but the game and has to find the edition there.
        t.game.globals.Edition = edition;
        WriteScenarioFilesTo(t.game.data, edition, edition == 0, {});
        return ReadScenarioFile(t.game);
    }
    std::filesystem::path File(const char* name) const { return root_ / "BAZE" / "SCEN" / name; }

    std::filesystem::path root_;
    TestGame t;
};

// Searches linearly and returns a pointer into the caller's vector, or nullptr if no record has
// the ID. The vector must outlive the pointer, so keep the result of WriteAndRead in a local
// before calling this.
const ScenarioRecord* ById(const std::vector<ScenarioRecord>& records, std::uint16_t id) {
    for (const auto& r : records)
        if (r.Id == id) return &r;
    return nullptr;
}

TEST_F(ScenarioWriterTest, EditionZeroWritesItsHundredAndTwentyScenariosInSlotOrder) {
    const auto records = WriteAndRead(0);
    ASSERT_EQ(records.size(), 120u);
    // Records are 246 bytes each with no header or trailer, so 120 of them make exactly 29520
    // bytes.
    EXPECT_EQ(std::filesystem::file_size(File("SCENARIO0.FLS")), 120u * 246u);
    EXPECT_EQ(records.front().Id, 37);
    EXPECT_EQ(records.back().Id, 508);
    // Campaigns 511 and 513 are in the catalogue but have no slot in edition 0, so they must not
    // reach its file.
    EXPECT_EQ(ById(records, 511), nullptr);
    EXPECT_EQ(ById(records, 513), nullptr);
    std::set<std::uint16_t> ids;
    for (std::size_t k = 0; k < records.size(); ++k) {
        // Slots count from 1 while the vector counts from 0, hence k + 1.
        EXPECT_EQ(records[k].Slot, k + 1);
        EXPECT_TRUE(ids.insert(records[k].Id).second) << "ID " << records[k].Id << " twice";
    }
    // Looks up by ID and returns the slot: scenario 140 sits in slot 7 here. The ID 140 has
    // nothing to do with slot 140, which stands for an absent scenario.
    EXPECT_EQ(FindScenarioByCode(t.game, 140), 7);
}

TEST_F(ScenarioWriterTest, TheFiveTellingRowsReadBackAsGiven) {
    const auto records = WriteAndRead(0);
    // The rows below are filled by position, so a member added or moved here means changing all
    // five initialisers in the same way.
    struct Telling {
        std::uint16_t id;
        // One slot per edition, in the order 0, 1, 2. The value 140 means the edition lacks the
        // scenario: {1, 140, 1} puts scenario 37 first in editions 0 and 2 and leaves it out of
        // edition 1.
        std::array<std::uint16_t, 3> slots;
        std::uint8_t type, player, computer;
        const char* tileSet;
        std::uint16_t map;
        std::uint8_t region;
        std::uint16_t money, artillery;
        std::uint8_t artilleryTypes, portAttack, restriction;
        MissionObjectiveRecord objective;
        std::uint8_t dispersal1, dispersal2;
        std::uint8_t heading;
    };
    const Telling rows[] = {
        {37,
         {1, 140, 1},
         2,
         4,
         1,
         "3",
         520,
         11,
         550,
         100,
         1,
         2,
         0,
         {1, 11, 13, 16, 0, 0, 1, 0, 0, 0, 0},
         110,
         0,
         0},
        {83,
         {49, 2, 25},
         2,
         4,
         3,
         "3",
         361,
         8,
         220,
         0,
         0,
         0,
         0,
         {3, 8, 10, 13, 0, 66, 1, 0, 0, 0, 0},
         140,
         110,
         2},
        {32,
         {35, 140, 14},
         2,
         1,
         4,
         "4",
         511,
         10,
         800,
         200,
         2,
         0,
         0,
         {4, 6, 5, 4, 0, 3, 0, 6, 0, 0, 24},
         110,
         0,
         6},
        {206,
         {85, 140, 57},
         1,
         1,
         4,
         "3",
         522,
         11,
         1500,
         0,
         0,
         0,
         0,
         {5, 5, 30, 40, 0, 0, 0, 0, 0, 0, 0},
         110,
         170,
         6},
        {140,
         {7, 29, 32},
         2,
         1,
         8,
         "3",
         410,
         3,
         400,
         0,
         0,
         0,
         0,
         {1, 16, 19, 23, 0, 0, 0, 0, 0, 0, 0},
         170,
         0,
         6},
    };
    for (const Telling& e : rows) {
        SCOPED_TRACE("scenario " + std::to_string(e.id));
        // This asks the catalogue's lookup for all three editions, while the checks that follow
        // look at the record read from edition 0's file.
        for (std::uint8_t ed = 0; ed < 3; ++ed) EXPECT_EQ(ScenarioSlotForEdition(ed, e.id), e.slots[ed]);
        const ScenarioRecord* r = ById(records, e.id);
        // An ASSERT, since the lines below dereference r and a missing record would crash the test
        // instead of failing it.
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Slot, e.slots[0]);
        EXPECT_EQ(r->Type, e.type);
        EXPECT_EQ(r->PlayerNation, e.player);
        EXPECT_EQ(r->ComputerNation, e.computer);
        EXPECT_EQ(r->TileSet, e.tileSet);
        EXPECT_EQ(r->MapNumber, e.map);
        EXPECT_EQ(r->MapRegion, e.region);
        EXPECT_EQ(r->StartMoney, e.money);
        EXPECT_EQ(r->ArtilleryPer100, e.artillery);
        EXPECT_EQ(r->ArtilleryTypes, e.artilleryTypes);
        EXPECT_EQ(r->PortAttackInterval, e.portAttack);
        EXPECT_EQ(r->Restriction, e.restriction);
        EXPECT_EQ(r->Objectives[0], e.objective);
        // These scenarios have a single objective, so the second one must read back equal to a
        // default record.
        EXPECT_EQ(r->Objectives[1], MissionObjectiveRecord{});
        EXPECT_EQ(r->DispersalClass1, e.dispersal1);
        EXPECT_EQ(r->DispersalClass2, e.dispersal2);
        EXPECT_EQ(r->SpecialHeading, e.heading);
        EXPECT_EQ(r->PortGuard, 0);
    }
    const ScenarioRecord& hawaii = *ById(records, 37);
    EXPECT_EQ(hawaii.SpecialPlacements[0], (ScenarioPlacement{16, 18, 2}));
    EXPECT_EQ(hawaii.SpecialPlacements[1], (ScenarioPlacement{13, 25, 34}));
    // Two placements are given for this scenario, and the entry after them must still be at its
    // default.
    EXPECT_EQ(hawaii.SpecialPlacements[2], ScenarioPlacement{});
    EXPECT_EQ(hawaii.SpecialClass1, 0);
    const ScenarioRecord& wales = *ById(records, 83);
    EXPECT_EQ(wales.SpecialName1, "PRINCE OF WALES");
    EXPECT_EQ(wales.SpecialClass1, 166);
    EXPECT_EQ(wales.SpecialName2, "REPULSE");
    EXPECT_EQ(wales.SpecialClass2, 156);
    // Four of the six entries are given and the last two stay at their defaults, so the comparison
    // also proves that nothing was written past the fourth.
    const std::array<ScenarioPlacement, 6> walesPlaced = {
        {{53, 22, 3}, {40, 21, 1}, {40, 23, 1}, {53, 24, 2}}};
    EXPECT_EQ(wales.SpecialPlacements, walesPlaced);
    const ScenarioRecord& devil = *ById(records, 140);
    // As with the placements, entries left out of the ten are defaults and take part in the
    // comparison. Index 0 of StartBonuses is the player's side and index 1 the computer's.
    const std::array<ScenarioBonus, 10> devilPlayer = {{{1, 3, 1}, {5, 1, 1}, {5, 2, 1}, {2, 4, 2}}};
    const std::array<ScenarioBonus, 10> devilComputer = {{{4, 1, 2}, {5, 1, 1}, {6, 1, 1}}};
    EXPECT_EQ(devil.StartBonuses[0], devilPlayer);
    EXPECT_EQ(devil.StartBonuses[1], devilComputer);
    for (std::uint16_t id : {37, 83, 32, 206})
        EXPECT_EQ(ById(records, id)->StartBonuses, ScenarioRecord{}.StartBonuses);
}

TEST_F(ScenarioWriterTest, StartingTechnologiesOnlyWhereTheTechnologyCentreExists) {
    const auto zero = WriteAndRead(0);
    const std::array<ScenarioBonus, 10> bismarckPlayer = {{{4, 1, 1}, {7, 1, 1}, {5, 2, 1}}};
    const std::array<ScenarioBonus, 10> bismarckComputer = {{{6, 1, 2}, {6, 2, 1}}};
    const std::array<ScenarioBonus, 10> raafPlayer = {{{8, 1, 1}, {8, 2, 1}, {8, 3, 2}}};
    const std::array<ScenarioBonus, 10> raafComputer = {{{5, 1, 1}, {5, 2, 1}}};
    EXPECT_EQ(ById(zero, 60)->StartBonuses[0], bismarckPlayer);
    EXPECT_EQ(ById(zero, 60)->StartBonuses[1], bismarckComputer);
    EXPECT_EQ(ById(zero, 75)->StartBonuses[0], raafPlayer);
    EXPECT_EQ(ById(zero, 75)->StartBonuses[1], raafComputer);
    int withTechnology = 0;
    for (const auto& r : zero) withTechnology += r.StartBonuses != ScenarioRecord{}.StartBonuses;
    // The three are scenarios 60 and 75, checked above, and 140, checked in the previous test.
    // Giving another edition 0 scenario starting bonuses means raising this number.
    EXPECT_EQ(withTechnology, 3);

    // Edition 1 is written with the technology flag off, and then the bonuses must be blank in the
    // whole file, even for rows that define some.
    for (const auto& r : WriteAndRead(1)) EXPECT_EQ(r.StartBonuses, ScenarioRecord{}.StartBonuses) << r.Id;
}

TEST_F(ScenarioWriterTest, EachEditionListsItsScenariosWithoutGaps) {
    struct Expected {
        std::uint8_t edition;
        std::size_t missions, deathMatches;
        std::set<std::uint16_t> campaigns;
    };
    // Missions, death matches and campaigns together give the size of the edition: 76 + 40 + 4 is
    // the 120 records expected of edition 0.
    const Expected editions[] = {
        {0, 76, 40, {205, 207, 211, 213}}, {1, 50, 22, {205, 207, 511, 513}}, {2, 42, 26, {211, 213}}};
    for (const Expected& e : editions) {
        SCOPED_TRACE("edition " + std::to_string(e.edition));
        const auto records = WriteAndRead(e.edition);
        std::map<int, std::size_t> byType;
        std::set<std::uint16_t> campaigns;
        for (std::size_t k = 0; k < records.size(); ++k) {
            // The file order must give slots 1, 2, 3 and so on without a gap, and the catalogue's
            // lookup below must give the same slot for the same ID.
            EXPECT_EQ(records[k].Slot, k + 1);
            ++byType[records[k].Type];
            if (records[k].Type == Campaign) campaigns.insert(records[k].Id);
            EXPECT_EQ(ScenarioSlotForEdition(e.edition, records[k].Id), k + 1);
        }
        EXPECT_EQ(byType[Mission], e.missions);
        EXPECT_EQ(byType[DeathMatch], e.deathMatches);
        EXPECT_EQ(campaigns, e.campaigns);
        // Every campaign's missions are in the edition that offers it.
        for (std::uint16_t c : campaigns)
            for (std::uint16_t id : ById(records, c)->CampaignMissions)
                if (id != 0) {
                    EXPECT_NE(ById(records, id), nullptr) << "campaign " << c << " mission " << id;
                }
    }
    // An unknown scenario and an unknown edition both give AbsentSlot rather than an error, so
    // callers have to compare with it before using the result as a position.
    EXPECT_EQ(ScenarioSlotForEdition(0, 9999), AbsentSlot);
    EXPECT_EQ(ScenarioSlotForEdition(3, 37), AbsentSlot);
}

TEST_F(ScenarioWriterTest, CampaignRowsHoldOnlyTheirListAndNation) {
    const auto records = WriteAndRead(0);
    // Maps a campaign's ID to its player nation and its missions in playing order. The order
    // matters, because the lists are compared entry by entry.
    const std::map<std::uint16_t, std::pair<int, std::vector<std::uint16_t>>> campaigns = {
        {205, {2, {150, 425, 165, 25, 400, 184, 120, 315, 405, 230}}},
        {207, {3, {370, 375, 228, 10, 50, 60, 232, 186, 238}}},
        {211, {1, {42, 72, 46, 44, 62, 48, 56, 67, 32, 27, 102, 236, 20, 92}}},
        {213, {4, {37, 95, 83, 54, 87, 58, 196, 22, 172, 35}}},
        {511, {1, {390, 380, 174, 13, 65, 30, 320, 160, 135, 140, 110, 115}}},
        {513, {4, {95, 83, 172, 35, 224, 234, 226, 196, 198}}},
    };
    // Goes through the catalogue rows instead of the records read above, because 511 and 513 are
    // absent from edition 0's file.
    for (const CatalogueRow& row : ScenarioCatalogueRows()) {
        if (row.Type != Campaign) continue;
        auto it = campaigns.find(row.Id);
        ASSERT_NE(it, campaigns.end()) << row.Id;
        EXPECT_EQ(row.PlayerNation, it->second.first);
        // CampaignMissions has 16 fixed entries, with zeros after the last mission. Campaign 207
        // has 9 missions and so ends in 7 zeros. std::copy does not check the bounds, so an
        // expected list must not exceed 16.
        std::array<std::uint16_t, 16> list{};
        std::copy(it->second.second.begin(), it->second.second.end(), list.begin());
        EXPECT_EQ(row.CampaignMissions, list);
    }
    const ScenarioRecord& c = *ById(records, 211);
    EXPECT_EQ(c.Name, "USN SUNDRA");
    EXPECT_EQ(c.MapNumber, 0);
    EXPECT_EQ(c.ComputerNation, 0);
    EXPECT_EQ(c.StartMoney, 0);
    EXPECT_EQ(c.Objectives[0], MissionObjectiveRecord{});
    // The heading is 6 although the other fields here are zero or empty: 6 is also what an unused
    // slot holds, so do not expect a cleared record to be all zeros.
    EXPECT_EQ(c.SpecialHeading, 6);
    EXPECT_EQ(c.ListEnd, 0);
}

TEST(ScenarioCatalogue, SpecialShipsAreTheCataloguesOwn) {
    struct Special {
        std::string_view name1;
        int class1;
        std::string_view name2;
        int class2;
    };
    const std::map<std::uint16_t, Special> expected = {
        {46, {"SARATOGA", 76, "YORKTOWN", 73}}, {48, {"HMAS CANBERA", 50, "HMAS AUSTRALIA", 53}},
        {60, {"BIZMARK", 166, "", 0}},          {72, {"HMAS PERTH", 56, "HMAS HOBART", 53}},
        {77, {"HMAS PERTH", 56, "", 0}},        {83, {"PRINCE OF WALES", 166, "REPULSE", 156}},
        {152, {"BISMARCK", 68, "", 0}},         {158, {"HMAS PERTH", 56, "", 0}},
    };
    for (const CatalogueRow& row : ScenarioCatalogueRows()) {
        auto it = expected.find(row.Id);
        // A scenario missing from the map must have empty names and class 0, so a special ship
        // added to any other row fails here until it is listed.
        const Special s = it == expected.end() ? Special{"", 0, "", 0} : it->second;
        EXPECT_EQ(row.SpecialName1, s.name1) << row.Id;
        EXPECT_EQ(row.SpecialClass1, s.class1) << row.Id;
        EXPECT_EQ(row.SpecialName2, s.name2) << row.Id;
        EXPECT_EQ(row.SpecialClass2, s.class2) << row.Id;
    }
}

// Rows the edition lacks are still copied into the catalogue, all to the one slot AbsentSlot,
// where a later row replaces an earlier one. ScenarioFileRecords then leaves that slot out of the
// file.
TEST(ScenarioCatalogue, AbsentRowsCollectInSlot140AndAreNeverWritten) {
    const ScenarioCatalogue catalogue = FillScenarioCatalogue(0, true);
    const ScenarioRecord& collector = catalogue.Records[AbsentSlot];
    EXPECT_EQ(collector.Slot, AbsentSlot);
    // Both campaigns are absent from edition 0 and land in the same slot, so which one remains
    // depends on the row order. The test accepts either.
    EXPECT_TRUE(collector.Id == 511 || collector.Id == 513);
    const auto written = ScenarioFileRecords(catalogue);
    EXPECT_EQ(written.size(), 120u);
    for (const auto& r : written) EXPECT_NE(r.Slot, AbsentSlot);
    // Edition 0 fills slots 1 to 120, so 121 is the first one that no row reaches.
    EXPECT_EQ(catalogue.Records[121].Slot, 0);  // unused slots stay cleared
    EXPECT_EQ(catalogue.Records[121].SpecialHeading, 6);
}

TEST(ScenarioCatalogue, DeveloperChecksReportCampaignEntriesTheEditionLacks) {
    // The texts are compared exactly and in the order they are reported, so rewording a message or
    // reordering the checks has to be matched here.
    const std::map<int, std::vector<std::string>> expected = {
        {0, {"KRIEGS,NEMA 0"}},
        {1, {"13. USATarn,NEMA 0", "14. USATarn,NEMA 0", "KRIEGS,NEMA 0", "JAPTarn,NEMA 0"}},
        {2, {}},
    };
    for (const auto& [edition, messages] : expected) {
        std::vector<std::string> notices;
        // The callback collects the messages while the catalogue is being filled, so the list is
        // complete when the call returns.
        FillScenarioCatalogue(static_cast<std::uint8_t>(edition), edition == 0,
                              [&notices](const std::string& m) { notices.push_back(m); });
        EXPECT_EQ(notices, messages) << "edition " << edition;
    }
}

TEST_F(ScenarioWriterTest, TheReleasedGameWritesNothing) {
    // The released case has to run first: once the second half has written the file, its absence
    // could no longer be tested.
    t.game.globals.GFINALE = 1;
    WriteScenarioDatabase(t.game);
    EXPECT_FALSE(std::filesystem::exists(File("SCENARIO0.FLS")));
    EXPECT_FALSE(std::filesystem::exists(File("spisak.txt")));
    EXPECT_TRUE(t.screen.messageBoxes.empty());

    t.game.globals.GFINALE = 0;
    WriteScenarioDatabase(t.game);
    EXPECT_EQ(std::filesystem::file_size(File("SCENARIO0.FLS")), 120u * 246u);
    // The writer's own notice comes first, followed by the one campaign message that edition 0
    // produces in the developer checks above.
    const std::vector<std::string> shown = {"PRAVI SCENARIO BAZU,GFINALE=FALSE", "KRIEGS,NEMA 0"};
    EXPECT_EQ(t.screen.messageBoxes, shown);
}

TEST_F(ScenarioWriterTest, TheListingHasOneLinePerRecord) {
    const auto records = WriteAndRead(0);
    std::ifstream in(File("spisak.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), records.size());
    // The slot appears twice, before the name and as A[0]. A[1] and A[2] are 0 although scenario
    // 37 also has slot 1 in edition 2, so the listing covers just the edition being written. The
    // trailing space belongs to the line.
    EXPECT_EQ(lines[0],
              "37:begin {1-HAWAII ATTACK tip=2 ja=4 pc=1} A[0]:=1; PU[0]:=0; A[1]:=0; PU[1]:=0; A[2]:=0; "
              "PU[2]:=0; ");
    // Index 69 is slot 70. Campaigns are listed in the same form as other scenarios, with tip=3
    // and pc=0 because they have no computer nation.
    EXPECT_EQ(lines[69],
              "211:begin {70-USN SUNDRA tip=3 ja=1 pc=0} A[0]:=70; PU[0]:=0; A[1]:=0; PU[1]:=0; A[2]:=0; "
              "PU[2]:=0; ");
}

TEST_F(ScenarioWriterTest, AnUnwritableFolderIsReportedWithTheFileName) {
    std::filesystem::remove_all(root_ / "BAZE");
    try {
        WriteScenarioFilesTo(t.game.data, 0, true, {});
        // FAIL records the failure and returns from the test, so a writer that stays silent cannot
        // pass as if the error had been caught.
        FAIL() << "no error";
    } catch (const DataFileError& e) {
        EXPECT_NE(e.file().find("SCENARIO0.FLS"), std::string::npos);
    }
}

// ---- Playability: every scenario against its map ---------------------------------------------

int Alliance(int nation) {
    // Indexed by nation: 1 to 4 each lead their own alliance, 5 joins 1, 6 and 7 join 3, and 8
    // joins 2. A scenario of nation 1 against nation 5 would therefore set allies against each
    // other. at() throws for a number outside 0 to 8 instead of reading past the table.
    constexpr std::array<int, 9> own = {0, 1, 2, 3, 4, 1, 3, 3, 2};
    return own.at(nation);
}

TEST(ScenarioCatalogue, EveryScenarioFitsItsMapAndCanBeWon) {
    GameState classes;
    BuildUnitClassTable(classes);
    // Collects, for each map number, the scenarios that name it. The loop after this one compares
    // the result with the map table's own list.
    std::map<std::uint16_t, std::set<std::uint16_t>> users;
    for (const CatalogueRow& row : ScenarioCatalogueRows()) {
        SCOPED_TRACE("scenario " + std::to_string(row.Id));
        EXPECT_LE(row.Name.size(), 25u);
        // Campaign rows have no map, opponent or objective of their own, so the checks below would
        // fail on them.
        if (row.Type == Campaign) continue;
        const ScenarioMapSpec* map = FindScenarioMap(row.MapNumber);
        // A missing map ends the whole test here, because nearly everything below reads from it.
        ASSERT_NE(map, nullptr) << "map " << row.MapNumber;
        users[row.MapNumber].insert(row.Id);
        EXPECT_EQ(row.MapRegion, map->Region);
        EXPECT_TRUE(row.TileSet.empty() ||
                    (row.TileSet.size() == 1 && row.TileSet[0] >= '1' && row.TileSet[0] <= '6'));
        EXPECT_LE(row.StartMoney, 2950);
        EXPECT_LE(row.ArtilleryPer100, 300);
        EXPECT_LE(row.ArtilleryTypes, 3);
        EXPECT_TRUE(row.PortAttackInterval == 0 || row.PortAttackInterval == 1 ||
                    row.PortAttackInterval == 2 || row.PortAttackInterval == 100);
        EXPECT_TRUE(row.Restriction == 0 || (row.Restriction >= 2 && row.Restriction <= 4));
        EXPECT_TRUE(row.PlayerNation >= 1 && row.PlayerNation <= 8 && row.ComputerNation >= 1 &&
                    row.ComputerNation <= 8);
        EXPECT_NE(Alliance(row.PlayerNation), Alliance(row.ComputerNation));
        // A map states as bit sets which alliances may play each side, so changing a scenario's
        // nation or map can fail here although the two nations are still enemies.
        EXPECT_TRUE(map->PlayerAlliances & AllianceBit(Alliance(row.PlayerNation)));
        EXPECT_TRUE(map->ComputerAlliances & AllianceBit(Alliance(row.ComputerNation)));
        EXPECT_GE(map->CountPorts(OwnerPlayer, 1) + map->CountPorts(OwnerPlayer, 2), 1)
            << "planes need a port";
        // An x of 0 marks an unused placement. Used ones count from 1, so x may equal Width and y
        // may equal Height.
        for (const ScenarioPlacement& p : row.Placements)
            if (p.x != 0) {
                EXPECT_TRUE(p.x <= map->Width && p.y >= 1 && p.y <= map->Height);
            }

        const MissionObjectiveRecord& o = row.Objective;
        // Holds in both directions: a death match must use DestroyAll, and no other type of
        // scenario may.
        EXPECT_EQ(row.Type == DeathMatch, o.Kind == DestroyAll);
        switch (o.Kind) {
            case ConquerMajorPorts:
            case EliminateClass:
            case DestroyAll:
                // Turns, ascending, and still at least 1 at Admiral.
                EXPECT_TRUE(o.Threshold1 >= 2 && o.Threshold1 <= o.Threshold2 &&
                            o.Threshold2 <= o.Threshold3);
                // Stricter than the limit of 2 for Threshold1, and it covers Threshold3 as well
                // because the three ascend. Scenario 206, with 5, 30 and 40, meets it.
                EXPECT_GE(o.Threshold2, 3);
                if (o.Kind == ConquerMajorPorts) {
                    // Port class 1 is the major kind. Without one in the computer's hands there
                    // would be nothing to conquer.
                    EXPECT_GE(map->CountPorts(OwnerComputer, 1), 1);
                }
                if (o.Kind == EliminateClass) {
                    // The class number indexes the unit class table built at the start, and an
                    // undefined entry would name a target that cannot exist.
                    EXPECT_TRUE(classes.UnitClassTable[o.Class].Defined()) << "class " << int(o.Class);
                    EXPECT_GE(o.Count, 1);
                }
                break;
            case DefendMajorPorts:
                // Here the thresholds descend, unlike the turn limits above, because they count
                // ports to be held.
                EXPECT_TRUE(o.Threshold1 >= o.Threshold2 && o.Threshold2 >= o.Threshold3 &&
                            o.Threshold3 >= 1);
                // Threshold1 is the largest of the three, so a player who starts with that many
                // major ports can meet the other two as well.
                EXPECT_GE(map->CountPorts(OwnerPlayer, 1), o.Threshold1);
                EXPECT_GE(o.TurnLimit, 3);
                break;
            case EscortToPort:
                EXPECT_TRUE(o.Threshold1 >= o.Threshold2 && o.Threshold2 >= o.Threshold3 &&
                            o.Threshold3 >= 1);
                EXPECT_NE(map->Port(o.Port), nullptr);
                // The port has to exist on the map and also be the one the map itself names for
                // the escort, so the two tables must be changed together.
                EXPECT_EQ(map->EscortPort, o.Port);
                EXPECT_TRUE(classes.UnitClassTable[o.Class].Defined());
                EXPECT_GE(o.TurnLimit, 3);
                break;
            default:
                // Catches a playable row whose objective was left unset or has a kind that this
                // switch does not know.
                ADD_FAILURE() << "objective kind " << int(o.Kind);
        }
    }
    // The map table says truly who uses each map, and has no map that nobody uses.
    for (const ScenarioMapSpec& m : ScenarioMapTable) {
        std::set<std::uint16_t> listed;
        std::istringstream in{std::string(m.UsedBy)};
        for (int id; in >> id;) listed.insert(static_cast<std::uint16_t>(id));
        // Compared as sets, so order and repeats in UsedBy do not matter. A map no scenario names
        // gets an empty set from users, so an outdated ID left in its UsedBy fails here.
        EXPECT_EQ(listed, users[m.MapNumber]) << "map " << m.MapNumber;
    }
}

TEST(ScenarioMaps, SizesAndPortsSuitTheGame) {
    std::set<std::uint16_t> numbers;
    for (const ScenarioMapSpec& m : ScenarioMapTable) {
        SCOPED_TRACE("map " + std::to_string(m.MapNumber));
        EXPECT_TRUE(numbers.insert(m.MapNumber).second);
        EXPECT_TRUE(m.MapNumber >= 40 && m.MapNumber <= 561);
        EXPECT_TRUE(m.Region >= 1 && m.Region <= 18);
        // The longer side alone decides whether the size is allowed. The ranges have gaps: 36 and
        // 42 pass, while 40 fails.
        const int l = std::max(m.Width, m.Height);
        EXPECT_TRUE((l >= 24 && l <= 36) || (l >= 42 && l <= 48) || (l >= 54 && l <= 66) ||
                    (l >= 72 && l <= 96))
            << l;
        EXPECT_TRUE(m.PortCount() >= 1 && m.PortCount() <= 25);
        int expectedNumber = 1;
        for (const MapPortSpec& p : m.Ports) {
            // Number 0 marks an unused entry. It is skipped without advancing expectedNumber, so
            // the used ports must still run 1, 2, 3 in table order.
            if (p.Number == 0) continue;
            EXPECT_EQ(p.Number, expectedNumber++) << "ports in file order";
            EXPECT_TRUE(p.Owner == OwnerPlayer || p.Owner == OwnerComputer);
            EXPECT_TRUE(p.PortClass == 1 || p.PortClass == 2);
        }
        // Either port class will do here. The stricter need for a major port is checked per
        // scenario, where the objective calls for one.
        EXPECT_GE(m.CountPorts(OwnerComputer, 1) + m.CountPorts(OwnerComputer, 2), 1);
    }
    // Regions with fixed labels keep one geography, hence one size.
    for (int region : {6, 11, 16, 17}) {
        std::set<std::pair<int, int>> sizes;
        for (const ScenarioMapSpec& m : ScenarioMapTable)
            if (m.Region == region) sizes.insert({m.Width, m.Height});
        // Exactly one size also means that each of these regions must have at least one map, since
        // an empty set fails too.
        EXPECT_EQ(sizes.size(), 1u) << "region " << region;
    }
}

}  // namespace
}  // namespace kestrane
