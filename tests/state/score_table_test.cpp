// Score tables: the 54-byte record codec, the whole-file check, the position a score takes,
// insertion and clearing on disk, the mission and campaign ranks at their thresholds, and the
// rank names.
#include "state/score_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "common/errors.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

namespace fs = std::filesystem;

// Nation 3 and rank 20 are in the ranges the decoder accepts for a used row (nation 1 to 8, rank 1
// to 28), so a table built from these rows survives encoding and loading. Tests that need a broken
// row change the bytes afterwards.
ScoreRecord Row(std::uint16_t score, const char* name = "Ann") {
    ScoreRecord r;
    r.PlayerName = name;
    r.Nation = 3;
    r.GameId = 7;
    r.GameName = "Narvik";
    r.TableMode = Mission;
    r.Score = score;
    r.RankNumber = 20;
    return r;
}

// A table whose rows hold the given scores, the rest empty.
ScoreTable TableOf(std::initializer_list<std::uint16_t> scores) {
    // Scores go in as given, without sorting, so callers pass them highest first. The index is not
    // checked here; a list must not be longer than the table's 15 rows.
    ScoreTable t;
    std::size_t i = 0;
    for (std::uint16_t s : scores) {
        // Players are named P1, P2 and so on by their row counted from 1, so every used row
        // differs from its neighbours even at equal scores.
        t[i] = Row(s, ("P" + std::to_string(i + 1)).c_str());
        ++i;
    }
    return t;
}

// Binary mode keeps line-end translation away from the record bytes. A file that cannot be opened
// gives an empty vector rather than an error, so comparisons need a known file on the other side.
std::vector<std::uint8_t> FileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A game whose data root is a fresh folder with an empty BAZE.
class ScoreFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id together with a random number keeps test programs that run at the same
        // time out of each other's folders.
        root_ = fs::temp_directory_path() / ("kestrane_scores_" + std::to_string(::getpid()) + "_" +
                                             std::to_string(std::random_device{}()));
        fs::create_directories(root_ / "BAZE");
        // The data root and GameDir are set to the same folder, so code that builds a path from
        // either one stays inside the temporary tree.
        t_.game.data = DataRoot(root_);
        t_.game.globals.GameDir = root_.string();
    }
    void TearDown() override { fs::remove_all(root_); }
    void WriteRaw(std::uint8_t mode, const std::vector<std::uint8_t>& bytes) {
        // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
        // before the test reads the file through the game code.
        std::ofstream(ScoreFilePath(t_.game, mode), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    fs::path root_;
    TestGame t_;
};

// Each field gets a value of its own, so two swapped fields would show. The checks on raw bytes
// fix the file layout; a round trip alone would also pass if encoder and decoder shared the same
// wrong offset.
TEST(ScoreCodec, RecordFieldsSitAtTheirOffsetsAndRoundTrip) {
    ScoreTable t;
    t[0] = Row(0x1234, "Ensign Kay");
    t[0].Nation = 8;
    t[0].GameId = 0xBEEF;
    t[0].GameName = "Battle of the Atlantic";
    t[0].TableMode = Campaign;
    t[0].MajorVictories = 2;
    t[0].Victories = 5;
    t[0].MinorVictories = 1;
    t[0].RankNumber = 28;
    // The last row is used as well, to show that the 54-byte step holds to the end of the table.
    // Its score starts at 14 * 54 + 48 = 804 of 810 bytes.
    t[14] = Row(1);
    const std::vector<std::uint8_t> b = EncodeScoreTable(t);
    ASSERT_EQ(b.size(), 15u * 54u);
    // Strings carry a length byte in front of their text: 10 for the player name at 0, with the
    // letters from 1, and 22 for the game name at 20, with the letters from 21.
    EXPECT_EQ(b[0], 10);
    EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 11), "Ensign Kay");
    EXPECT_EQ(b[16], 8);
    // Two-byte values are stored low byte first, so 0xBEEF becomes EF, BE here and the score
    // 0x1234 becomes 34, 12 at offset 48.
    EXPECT_EQ(b[18], 0xEF);
    EXPECT_EQ(b[19], 0xBE);
    EXPECT_EQ(b[20], 22);
    EXPECT_EQ(std::string(b.begin() + 21, b.begin() + 43), "Battle of the Atlantic");
    EXPECT_EQ(b[46], 3);
    EXPECT_EQ(b[48], 0x34);
    EXPECT_EQ(b[49], 0x12);
    EXPECT_EQ(b[50], 2);
    EXPECT_EQ(b[51], 5);
    EXPECT_EQ(b[52], 1);
    EXPECT_EQ(b[53], 28);
    EXPECT_EQ(b[14 * 54 + 48], 1);
    EXPECT_EQ(DecodeScoreTable("t", b), t);
}

TEST(ScoreCodec, BrokenFilesAreRefusedWithTheFileAndRowNamed) {
    // Two used rows and thirteen empty ones, because some rules hold for used rows alone. Row 1
    // starts at byte 0, row 2 at 54, and row 6, at 5 * 54, is empty.
    const std::vector<std::uint8_t> good = EncodeScoreTable(TableOf({500, 400}));
    struct Case {
        const char* what;
        // The good file is cut or padded with zeros to this size. In the two wrong-size cases that
        // keep some bytes, the changed byte turns the name length from 2 into 3, which is still
        // legal, so the size is what gets refused.
        std::size_t size;
        std::size_t at;  // byte changed in a good file
        std::uint8_t value;
    };
    const Case cases[] = {
        {"short by one byte", 15 * 54 - 1, 0, 3},
        {"a sixteenth record", 16 * 54, 0, 3},
        {"empty", 0, 0, 0},
        {"player name of 16", 15 * 54, 54 + 0, 16},
        {"game name of 26", 15 * 54, 20, 26},
        {"mode 4", 15 * 54, 46, 4},
        {"mode 4 in an empty row", 15 * 54, 5 * 54 + 46, 4},
        {"rank 29", 15 * 54, 53, 29},
        {"rank 0 in a used row", 15 * 54, 54 + 53, 0},
        {"nation 0 in a used row", 15 * 54, 16, 0},
        {"nation 9 in a used row", 15 * 54, 16, 9},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> b = good;
        b.resize(c.size, 0);
        // The change comes after the resize so that it lands in the final file. The empty file has
        // no byte to change, hence the bound check.
        if (c.at < b.size()) b[c.at] = c.value;
        try {
            // The name is a label handed in with the bytes, and no file is opened. The handler
            // below expects the same label back in the error.
            DecodeScoreTable("SK2.OBJ", b);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.file(), "SK2.OBJ") << c.what;
        }
    }
    // An empty row with its name bytes left over is still sound.
    std::vector<std::uint8_t> b = good;
    // Byte 381 is the third name character of row 8, whose length byte is 0. Leftover text behind
    // a length of 0 must not make the row invalid.
    b[7 * 54 + 3] = 'x';
    EXPECT_NO_THROW(DecodeScoreTable("SK2.OBJ", b));
}

// Positions count from 1, and 0 means the score does not enter. In {900, 500} a score of 500
// passes both rows, since neither is lower, and takes the empty third row, while 501 beats row 2.
TEST(ScoreTablePositionTest, FirstRowWithALowerScore) {
    struct Case {
        ScoreTable table;
        std::uint16_t score;
        int expected;
    };
    ScoreTable full;
    // Scores run from 1500 in row 1 down to 100 in row 15. So 101 just beats the last row, and
    // 1400 equals row 2 and goes in at row 3, above 1300.
    for (std::size_t i = 0; i < 15; ++i) full[i] = Row(static_cast<std::uint16_t>(1500 - 100 * i));
    const Case cases[] = {
        {TableOf({}), 0, 0},            // a score of 0 never enters
        {TableOf({}), 1, 1},            // any score enters an empty table
        {TableOf({900, 500}), 500, 3},  // equal enters below
        {TableOf({900, 500}), 501, 2},
        {TableOf({900, 500}), 901, 1},
        {full, 100, 0},  // equal to row 15: not at all
        {full, 101, 15},
        {full, 1400, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(ScoreTablePosition(c.table, c.score), c.expected) << c.score;
}

TEST_F(ScoreFiles, InsertAtRowOneMovesEveryRowDownAndDropsTheLast) {
    ScoreTable full;
    for (std::size_t i = 0; i < 15; ++i)
        full[i] = Row(static_cast<std::uint16_t>(1500 - 100 * i), ("Row" + std::to_string(i + 1)).c_str());
    // The table has to be on disk first, because InsertScore reads the file, changes the rows and
    // writes it back.
    WriteScoreTable(t_.game, Mission, full);
    GameState& s = t_.state();
    s.GameType = Mission;
    s.PlayerNation = 4;
    s.GameResult = ResultVictory;
    s.MissionScore = 2000;
    s.MissionObjectives[1].Kind = DestroyAll;  // maximum 550
    s.CurrentScenario.Id = 31;
    s.CurrentScenario.Name = "Coral Sea";
    EXPECT_EQ(InsertScore(t_.game, Mission, "A name of twenty chars"), 1);
    const ScoreTable after = LoadScoreTable(t_.game, Mission);
    // The player name is cut to the 15 characters that fit between its length byte and the nation
    // at offset 16.
    EXPECT_EQ(after[0].PlayerName, "A name of twent");
    EXPECT_EQ(after[0].Nation, 4);
    EXPECT_EQ(after[0].GameId, 31);
    EXPECT_EQ(after[0].GameName, "Coral Sea");
    EXPECT_EQ(after[0].TableMode, Mission);
    EXPECT_EQ(after[0].Score, 2000);
    EXPECT_EQ(after[0].Victories, 1);
    // Both counts are unsigned, so a sum of 0 proves that each of them is 0.
    EXPECT_EQ(after[0].MajorVictories + after[0].MinorVictories, 0);
    // 2000 is far above the top threshold for a maximum of 550, and a mission rank gets no better
    // than 16.
    EXPECT_EQ(after[0].RankNumber, 16);
    // Old row i is now at row i + 1, and the old last row with its 100 points is gone.
    for (std::size_t i = 1; i < 15; ++i) EXPECT_EQ(after[i], full[i - 1]) << "row " << i + 1;

    // Row 15 replaces the last row only.
    s.MissionScore = 201;  // rows now end ... 300, 200
    EXPECT_EQ(InsertScore(t_.game, Mission, "Last"), 15);
    const ScoreTable last = LoadScoreTable(t_.game, Mission);
    EXPECT_EQ(last[14].PlayerName, "Last");
    for (std::size_t i = 0; i < 14; ++i) EXPECT_EQ(last[i], after[i]);

    // A score that does not enter leaves the file as it was.
    const auto before = FileBytes(ScoreFilePath(t_.game, Mission));
    s.MissionScore = 201;
    EXPECT_EQ(InsertScore(t_.game, Mission, "Nobody"), 0);
    // The last row now holds 201, so a second 201 is equal and stays out. Comparing bytes rather
    // than decoded rows also catches changes in parts of the file that decoding would pass over.
    EXPECT_EQ(FileBytes(ScoreFilePath(t_.game, Mission)), before);
    EXPECT_FALSE(fs::exists(ScoreFilePath(t_.game, Mission).string() + ".tmp"));
}

TEST_F(ScoreFiles, CampaignEntryCountsTheMedalsOfMissionsOneToFifteen) {
    // An empty table must exist before the insert, since a missing score file is an error and not
    // an empty table.
    ClearScoreTable(t_.game, Campaign);
    GameState& s = t_.state();
    s.GameType = Campaign;
    s.PlayerNation = 2;
    s.Campaign.CampaignId = 900;
    s.Campaign.Name = "Rheinuebung";
    s.Campaign.CampaignScore = 1234;
    // Missions count from 1, so entry 0 belongs to mission 1. Result 3 is a major victory, 2 a
    // victory, 1 a minor victory and 0 no win. Missions 1 to 15 give 2, 1 and 1, and a third major
    // victory waits in mission 16.
    const std::uint8_t results[16] = {3, 3, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3};
    for (int k = 1; k <= 16; ++k) {
        s.Campaign.Missions[k].Result = results[k - 1];
        s.Campaign.Missions[k].MaxScore = results[k - 1] ? 700 : 0;
    }
    s.MissionScore = 1;  // the campaign score counts, not the mission's
    EXPECT_EQ(InsertScore(t_.game, Campaign, "Kapitaen"), 1);
    const ScoreRecord r = LoadScoreTable(t_.game, Campaign)[0];
    EXPECT_EQ(r.GameId, 900);
    EXPECT_EQ(r.GameName, "Rheinuebung");
    EXPECT_EQ(r.Score, 1234);
    EXPECT_EQ(r.MajorVictories, 2);  // mission 16 is not counted
    EXPECT_EQ(r.Victories, 1);
    EXPECT_EQ(r.MinorVictories, 1);
    // The expected value comes from CampaignRank itself, so this checks that the record carries
    // that rank; the thresholds have their own test below.
    EXPECT_EQ(r.RankNumber, CampaignRank(s));
}

TEST_F(ScoreFiles, DeathMatchEntryTakesTheMissionScore) {
    ScoreTable full;
    // All fifteen rows hold 100, so the mission score of 777 enters at row 1, while the campaign
    // score of 5 would give position 0.
    for (std::size_t i = 0; i < 15; ++i) full[i] = Row(100, "Old");
    WriteScoreTable(t_.game, DeathMatch, full);
    GameState& s = t_.state();
    s.GameType = DeathMatch;
    s.PlayerNation = 1;
    s.GameResult = ResultMajorVictory;
    s.MissionScore = 777;
    s.Campaign.CampaignScore = 5;  // left over from an earlier campaign: would not enter
    s.CurrentScenario.Id = 7;
    EXPECT_EQ(InsertScore(t_.game, DeathMatch, "Duel"), 1);
    const ScoreRecord r = LoadScoreTable(t_.game, DeathMatch)[0];
    EXPECT_EQ(r.Score, 777);
    EXPECT_EQ(r.GameId, 7);
    EXPECT_EQ(r.MajorVictories, 1);
}

TEST_F(ScoreFiles, UnreadableTablesAreReportedAndNeverOverwrittenByAnInsert) {
    const std::vector<std::uint8_t> shortFile(100, 0);
    WriteRaw(Mission, shortFile);
    t_.state().GameType = Mission;
    t_.state().MissionScore = 500;
    // This overload is given the game instead of a table, so it has to read the file and meets the
    // same error as the insert.
    EXPECT_THROW(ScoreTablePosition(t_.game, 500), DataFileError);
    EXPECT_THROW(InsertScore(t_.game, Mission, "Ann"), DataFileError);
    EXPECT_EQ(FileBytes(ScoreFilePath(t_.game, Mission)), shortFile);
    try {
        LoadScoreTable(t_.game, DeathMatch);  // missing
        ADD_FAILURE();
    } catch (const DataFileError& e) {
        // The error carries a path, so the test looks for the file name inside it.
        EXPECT_NE(e.file().find("SK1.OBJ"), std::string::npos) << e.file();
    }
    // A folder can sometimes be opened like a file and fail only on reading, so it is expected to
    // be reported with a reason of its own.
    std::filesystem::create_directories(ScoreFilePath(t_.game, DeathMatch));  // a folder in its place
    try {
        LoadScoreTable(t_.game, DeathMatch);
        ADD_FAILURE();
    } catch (const DataFileError& e) {
        EXPECT_NE(e.file().find("SK1.OBJ"), std::string::npos) << e.file();
        EXPECT_EQ(e.reason(), "is a folder, not a file");
    }
    // Clearing repairs it.
    ClearScoreTable(t_.game, Mission);
    EXPECT_EQ(LoadScoreTable(t_.game, Mission), ScoreTable{});
    // An empty table is 810 zero bytes on disk, so clearing leaves nothing of the short file
    // behind.
    EXPECT_EQ(FileBytes(ScoreFilePath(t_.game, Mission)), std::vector<std::uint8_t>(15 * 54, 0));
}

// The rank is 28 less the number of thresholds reached. With a maximum of 550 the second threshold
// is Round(1100 / 13) = 85, so 84 still gives 27 and 85 gives 26. Twelve thresholds make 16 the
// best rank.
TEST(MissionRankTest, ThresholdsAreRoundedThirteenthsOfTheMaximum) {
    struct Case {
        std::uint16_t base;  // objective kind 1: maximum 550 + Round(0.07 base)
        std::uint16_t score;
        int rank;
        int firstSlot = 1;  // where the missions are entered
    };
    // 550: Round(550 / 13) = 42 (42.3), Round(12 * 550 / 13) = 508 (507.7).
    // 650 (base 1429): 650 / 13 = 50 and 12 * 650 / 13 = 600 exactly.
    const Case cases[] = {
        {0, 0, 28},   {0, 41, 28},    {0, 42, 27},    {0, 84, 27},    {0, 85, 26},     {0, 507, 17},
        {0, 508, 16}, {0, 65535, 16}, {1429, 49, 28}, {1429, 50, 27}, {1429, 599, 17}, {1429, 600, 16},
    };
    for (const Case& c : cases) {
        GameState s;
        // The kind has to be set for the maximum to be 550 plus the share of the base: 0.07 * 1429
        // = 100.03 rounds to 100, which gives 650.
        s.MissionObjectives[1].Kind = ConquerMajorPorts;
        s.MissionScoreBase = c.base;
        s.MissionScore = c.score;
        EXPECT_EQ(MissionRank(s), c.rank) << "base " << c.base << " score " << c.score;
    }
}

// The expected values put threshold i at Round(i * A / 28) for i from 1 to 27, where A is the sum
// of the maxima of won missions. For A = 560 the steps are 20 apart: 539 reaches 26 of them and
// gives rank 2, and 540 reaches the last and gives rank 1.
TEST(CampaignRankTest, RanksFallAcrossTwentySeventhsOfTheMaximaOfWonMissions) {
    struct Case {
        std::vector<std::pair<std::uint8_t, std::uint16_t>> missions;  // result, maximum
        std::uint16_t score;
        int rank;
        int firstSlot = 1;  // where the missions are entered
    };
    const Case cases[] = {
        {{}, 0, 28},          // nothing played
        {{{0, 700}}, 0, 28},  // lost in the first mission: A = 0
        {{{0, 700}}, 300, 28},
        {{{2, 560}}, 19, 28},  // thresholds 20 i
        {{{2, 560}}, 20, 27},
        {{{2, 560}, {0, 900}}, 20, 27},  // a lost mission's maximum does not count
        {{{2, 560}}, 539, 2},
        {{{2, 560}}, 540, 1},  // at the last threshold
        {{{2, 280}, {3, 280}}, 65535, 1},
        {{{1, 42}}, 1, 28},  // thresholds Round(1.5 i): 2, 3, 4 (4.5 to even), 6, 8 (7.5)
        {{{1, 42}}, 2, 27},
        {{{1, 42}}, 4, 25},
        {{{1, 42}}, 5, 25},
        {{{1, 42}}, 7, 24},
        {{{1, 42}}, 8, 23},
        {{{2, 560}}, 20, 27, 16},  // only the 16th mission won
    };
    for (const Case& c : cases) {
        GameState s;
        // Slots are filled one after another from firstSlot; starting at 16 shows that the last
        // mission counts for the rank, although it is left out of the medal counts.
        int k = c.firstSlot;
        for (auto [result, max] : c.missions) {
            s.Campaign.Missions[k].Result = result;
            s.Campaign.Missions[k++].MaxScore = max;
        }
        s.Campaign.CampaignScore = c.score;
        EXPECT_EQ(CampaignRank(s), c.rank) << "score " << c.score << " missions " << c.missions.size();
    }
}

TEST(RankNameTest, FirstLineOfTheRankAfterTheSkippedField) {
    // The name begins six characters after the number, whatever those characters are, and is cut
    // at 23 characters, with trailing blanks and the carriage return removed. Of the two lines for
    // rank 3 the first wins, and the line for 27 ends before a name could start.
    const std::string text =
        " 1    - Fleet Admiral\r\n"
        "10    - Lieutenant Commander   \n"
        "\n"
        "not a rank line\n"
        "12xxxxxxA name that runs past twenty-three characters\n"
        "  3    - Captain\n"
        "3     - Second captain\n"
        "27   ";
    struct Case {
        int rank;
        const char* name;
    };
    const Case cases[] = {
        {1, "Fleet Admiral"},
        {10, "Lieutenant Commander"},
        {12, "A name that runs past t"},
        {3, "Captain"},
        {27, ""},
        {28, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(RankNameFromText(text, c.rank), c.name) << c.rank;
}

TEST_F(ScoreFiles, RankNamesComeFromTheNationsFile) {
    fs::create_directories(root_ / "BAZE" / "RANK");
    // The digit in front of the file name is the nation number, here 4. Nation 5 gets no file,
    // which is an error, while a rank missing from a readable file gives an empty name.
    std::ofstream(root_ / "BAZE" / "RANK" / "4RANK.TXT") << "16    - Kaigun Shosa\n";
    EXPECT_EQ(RankName(t_.game, 4, 16), "Kaigun Shosa");
    EXPECT_EQ(RankName(t_.game, 4, 17), "");
    EXPECT_THROW(RankName(t_.game, 5, 16), DataFileError);
}

// A rank file that gives no rank a name would leave every rank blank without a word.
TEST_F(ScoreFiles, ARankFileThatNamesNoRankIsReportedByName) {
    const fs::path file = root_ / "BAZE" / "RANK" / "2RANK.TXT";
    fs::create_directories(file.parent_path());
    const struct {
        const char* name;
        const char* text;  // nullptr: a folder
        const char* reason;
    } cases[] = {
        {"empty", "", "holds no rank names"},
        {"blank lines", "\r\n   \n", "holds no rank names"},
        {"numbers without names", "16    -\n17\nKapitaen\n", "holds no rank names"},
        {"a folder", nullptr, "is a folder, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The path may hold a file from the case before, and the last case needs it free to make a
        // folder there. remove_all also accepts a path that does not exist.
        fs::remove_all(file);
        if (c.text)
            std::ofstream(file, std::ios::binary) << c.text;
        else
            fs::create_directory(file);
        try {
            RankName(t_.game, 2, 16);
            ADD_FAILURE() << "no error";
        } catch (const DataFileError& e) {
            EXPECT_EQ(fs::path(e.file()).filename(), "2RANK.TXT");
            EXPECT_EQ(e.reason(), c.reason);
        }
    }
}

}  // namespace
}  // namespace kestrane
