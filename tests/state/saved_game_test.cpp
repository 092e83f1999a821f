// Saved games: file names, the record layout, a default-data mission saved and loaded into a
// fresh game, and files that break the layout refused with the state untouched.
#include "state/saved_game.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/mission_start.h"
#include "state/byte_codec.h"
#include "state/map_file.h"
#include "state/resets.h"
#include "state/scenario_file.h"
#include "state/scenario_record.h"
#include "state/unit_classes.h"
#include "support/saved_game_checks.h"
#include "support/scenario_setup.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test's files.
class TempDir {
  public:
    // The process id keeps test programs running side by side apart, and the serial number does
    // the same for several folders within one program, as when a test holds a data root besides
    // its save folder.
    TempDir() {
        static int serial = 0;
        path_ = fs::temp_directory_path() /
                ("kestrane_save_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        fs::create_directories(path_);
    }
    // The error_code form reports a failed removal without throwing, which matters because an
    // exception leaving a destructor would end the program.
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened gives an
// empty vector, so callers notice it through the size or the content.
std::vector<std::uint8_t> ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// The stream is a temporary, so it is flushed and closed at the end of this statement and the file
// can be read back at once.
void WriteBytes(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
// Records are numbered from 1 as in the layout: record 80 starts at byte 79 * 64 = 5056. The
// pointer is lost when the vector is resized, and the range is not checked.
std::uint8_t* RecordAt(std::vector<std::uint8_t>& bytes, int record) {
    return bytes.data() + (record - 1) * SaveRecordSize;
}

// A mission of the default data set up as the selection and the briefing do it.
void SetUpDefaultMission(TestGame& t, const ScenarioRecord& r) {
    // The order matters: the menu state comes first and brings the data root, then the scenario is
    // taken over, and the mission is set up from that scenario. The turn is set last, to a value
    // the round trip looks for after loading.
    PrepareMenuState(t.game, KESTRANE_DATA_ROOT);
    TakeOverScenario(t.game, r);
    SetUpMissionWithGroups(t.game);
    t.state().GVREME = 5;
}

// The id function selects the side, so one scan serves both fleets. Slots count from 1, and dead
// ships do not qualify.
bool HasTwoCellShip(const GameState& s, int count, UnitId (*idOf)(int)) {
    for (int slot = 1; slot <= count; ++slot)
        if (SavedWithRearHalf(s.Units[idOf(slot)].TIP) && s.Units[idOf(slot)].Alive) return true;
    return false;
}

// The first mission whose both fleets have two-cell ships and whose map has at least two ports.
ScenarioRecord RichMission() {
    // This game serves just to read the scenario file; each candidate is then set up in a fresh
    // game so nothing carries over from the mission tried before.
    TestGame probe;
    probe.game.data = DataRoot(KESTRANE_DATA_ROOT);
    for (const ScenarioRecord& r : ReadScenarioFile(probe.game)) {
        if (r.Type != Mission) continue;
        TestGame t;
        SetUpDefaultMission(t, r);
        const GameState& s = t.state();
        // At least five player units are asked for because the round trip test puts a marker under
        // slot 1 and sinks slot 3, and a tiny fleet would leave little else to compare.
        if (s.PortCount() >= 2 && s.BrBROD >= 5 && HasTwoCellShip(s, s.BrBROD, PlayerUnitId) &&
            HasTwoCellShip(s, s.ComputerUnitCount, ComputerUnitId))
            return r;
    }
    // The failure is recorded without stopping, because a function that returns a value cannot use
    // the ASSERT form. Callers then get a blank record.
    ADD_FAILURE() << "no mission with two-cell ships on both sides";
    return {};
}

const ScenarioRecord& Mission1() {
    // A static local, so the costly search through the scenarios runs once per test program and
    // later tests reuse its result.
    static const ScenarioRecord r = RichMission();
    return r;
}

// Everything that LoadGame may change, to prove a refused file changed nothing.
struct Snapshot {
    // The encoded form covers in one comparison what a save would hold. The members below are
    // compared separately, straight from the state: the grid, the features, the map size, the
    // scenario and the objectives.
    std::vector<std::uint8_t> records;
    decltype(GameState::MapGrid) grid;
    decltype(GameState::MapFeatures) features;
    std::int32_t width, height;
    ScenarioRecord scenario;
    decltype(GameState::MissionObjectives) objectives;
    explicit Snapshot(const GameState& s)
        : records(EncodeSavedGame(CaptureSavedGame(s))),
          grid(s.MapGrid),
          features(s.MapFeatures),
          width(s.MapWidth),
          height(s.MapHeight),
          scenario(s.CurrentScenario),
          objectives(s.MissionObjectives) {}
    // Compares member by member, so a new member of Snapshot is included without further work.
    bool operator==(const Snapshot&) const = default;
};

// ---- file names --------------------------------------------------------------------------------

TEST(SaveFileNames, ProposedNameCarriesTheCampaignPrefixOfTheNation) {
    struct Case {
        std::uint8_t type, nation;
        const char* expected;
    };
    // The prefix needs both a campaign and one of four nations. Canada in a campaign gets none,
    // and neither does a nation with a prefix in a single mission or a death match.
    const Case cases[] = {
        {Campaign, UnitedStates, "Cm_US_Midway T7"},
        {Campaign, ThirdReich, "Cm_GER_Midway T7"},
        {Campaign, GreatBritain, "Cm_UK_Midway T7"},
        {Campaign, Japan, "Cm_JA_Midway T7"},
        {Campaign, Canada, "Midway T7"},
        {Mission, ThirdReich, "Midway T7"},
        {DeathMatch, UnitedStates, "Midway T7"},
    };
    for (const Case& c : cases) {
        GameState s;
        s.GameType = c.type;
        s.PlayerNation = c.nation;
        s.CurrentScenario.Name = "Midway";
        // The turn is the source of the "T7" at the end of each expected name.
        s.GVREME = 7;
        EXPECT_EQ(ProposedSaveName(s), c.expected);
    }
}

TEST(SaveFileNames, ProposedNameReplacesWhatAFileNameCannotHold) {
    const struct {
        const char* scenario;
        const char* expected;
    } cases[] = {
        {"../x", ".._x T3"},
        {"Oran/Mers-el-Kebir", "Oran_Mers-el-Kebir T3"},
        {"C:\\Why? <\"Now\">|*", "C__Why_ __Now____ T3"},
        {"Tab\there", "Tab_here T3"},
        {"Rub\x7Fout", "Rub_out T3"},
        {"Coral Sea", "Coral Sea T3"},
    };
    const fs::path folder = "/games/Kestrane/SAVE";
    for (const auto& c : cases) {
        GameState s;
        s.GameType = Mission;
        s.CurrentScenario.Name = c.scenario;
        s.GVREME = 3;
        const std::string proposed = ProposedSaveName(s);
        EXPECT_EQ(proposed, c.expected);
        EXPECT_EQ(SaveFilePathFor(folder, proposed).parent_path(), folder) << proposed;
    }
}

TEST(SaveFileNames, ConfirmedNameIsLowerCasedAndAlwaysGetsTheExtension) {
    // The extension is added even when the typed name already has it, hence "save1.sav.sav". An
    // absolute name replaces the dialog's folder.
    const fs::path folder = "/games/Kestrane/SAVE";
    EXPECT_EQ(SaveFilePathFor(folder, "Midway T3"), folder / "midway t3.sav");
    EXPECT_EQ(SaveFilePathFor(folder, "save1.sav"), folder / "save1.sav.sav");
    EXPECT_EQ(SaveFilePathFor(folder, "/other/Place/MY GAME"), fs::path("/other/Place/my game.sav"))
        << "the folder keeps its case; only the file name is lowered";
}

TEST(SaveDialogs, StartInTheSaveFolderWhichIsCreatedWhenMissingAndCancelWritesNothing) {
    TempDir root;
    TestGame t;
    // The data root is an empty folder, so SAVE cannot exist before the dialog is opened.
    PrepareMenuState(t.game, root.path());
    t.state().GVREME = 2;
    t.state().CurrentScenario.Name = "Coral Sea";
    // No saveAnswer has been set, so the dialog behaves as cancelled. The folder must exist by
    // then all the same, because the dialog starts in it.
    SaveGame(t.game);
    ASSERT_TRUE(fs::is_directory(root.path() / "SAVE"));
    EXPECT_EQ(t.screen.calls.back(),
              "AskSaveFile Tarn  Save game | " + (root.path() / "SAVE").string() + " Coral Sea T2");
    EXPECT_TRUE(fs::is_empty(root.path() / "SAVE"));

    // Cancelling is reported as false without a message box, which tells it apart from a refused
    // file: that one also returns false but shows a reason.
    EXPECT_FALSE(LoadGame(t.game));
    EXPECT_EQ(t.screen.calls.back(), "AskOpenFile Tarn  load game | " + (root.path() / "SAVE").string());
    EXPECT_TRUE(t.screen.messageBoxes.empty());
}

// ---- layout ------------------------------------------------------------------------------------

TEST(SaveLayout, HeaderPortsLossesAndMarkersSitAtTheirOffsets) {
    // The values differ from field to field where they can, so two swapped offsets show up. No
    // unit counts are set, so the file ends after the fixed records.
    GameState s;
    s.GameType = Mission;
    s.GVREME = 7;
    // Money has no sign in the file: -250 is stored as the magnitude 250 at byte 42 with a flag of
    // 1 at byte 24.
    s.PlayerMoney = -250;
    s.Difficulty = Admiral;
    s.ScenarioSlot = 12;
    s.ScenarioId = 0x1234;
    s.PlayerNation = Japan;
    s.ComputerNation = UnitedStates;
    s.MapNumber = 410;
    s.GroupCount = 4;
    s.ComputerMoney = 0x0102;
    s.MissionScore = 900;
    s.MissionObjectives[1].Delivered = 3;
    // The ClassCode of entry 0 is the number of losses that follow.
    s.LossList[0].ClassCode = 2;
    s.LossList[1] = LossEntry{43, 1};
    s.LossList[2] = LossEntry{12, 2};
    // The count must cover port 25 for the table to be in order, although just three of the ports
    // are filled in here.
    s.Ports[0].x = 25;
    s.Ports[1] = PortRecord{5, 6, OwnerComputer, OwnerComputer, 7, 1, 0};
    s.Ports[2] = PortRecord{8, 9, OwnerPlayer, OwnerComputer, 0, 2, 1};
    s.Ports[25] = PortRecord{9, 9, OwnerPlayer, OwnerPlayer, 0, 2, 0};
    s.TechBonusTable[1][1][5] = 9;
    s.TechBonusTable[2][12][1] = 4;
    const std::vector<std::uint8_t> bytes = EncodeSavedGame(CaptureSavedGame(s));
    ASSERT_EQ(bytes.size(), 91 * SaveRecordSize);
    // Gives a reader over one record, so the offsets below count from the start of that record. It
    // points into the vector above, which must stay unchanged meanwhile.
    auto rec = [&](int n) {
        return ByteReader(std::span<const std::uint8_t>(bytes.data() + (n - 1) * 64, 64));
    };

    EXPECT_EQ(rec(1).U8(2), Mission);
    EXPECT_EQ(rec(1).U8(3), 7);
    EXPECT_EQ(rec(1).U8(22), 4);
    EXPECT_EQ(rec(1).U8(23), 12);
    EXPECT_EQ(rec(1).U8(24), 1) << "negative money flag";
    EXPECT_EQ(rec(1).U16(42), 250);
    EXPECT_EQ(rec(1).U8(28), Admiral);
    EXPECT_EQ(rec(1).U16(30), 0x1234);
    EXPECT_EQ(rec(1).U8(38), Japan);
    EXPECT_EQ(rec(1).U16(44), 0x0102);
    // 410 does not fit in one byte, so this also shows that the map number is stored as a word.
    EXPECT_EQ(rec(1).U16(52), 410);
    EXPECT_EQ(rec(2).U8(3), 3);
    EXPECT_EQ(rec(2).U16(42), 900);
    // Loss bytes 0..11 of the list: count, spare, class and side of entries 1 to 5.
    EXPECT_EQ(rec(3).U8(2), 2);
    EXPECT_EQ(rec(3).U8(23), 43);
    EXPECT_EQ(rec(3).U16(30), 1);
    EXPECT_EQ(rec(3).U16(42), 12);
    EXPECT_EQ(rec(3).U16(44), 2);
    // Ports 1 and 2 in record 37, port 25 in the first half of record 49.
    EXPECT_EQ(rec(37).U8(2), 1);
    // Two ports share a record: port p is in record 37 + (p - 1) / 2, with the owner at byte 40
    // for an odd port and byte 44 for an even one. Port 25 gives 37 + 12 = 49.
    EXPECT_EQ(rec(37).U8(40), OwnerComputer);
    EXPECT_EQ(rec(37).U16(42), OwnerComputer);
    EXPECT_EQ(rec(37).U8(3), 2);
    EXPECT_EQ(rec(37).U16(44), OwnerPlayer);
    EXPECT_EQ(rec(37).U8(46), OwnerComputer);
    EXPECT_EQ(rec(37).U8(54), 1);
    EXPECT_EQ(rec(49).U8(40), OwnerPlayer);
    EXPECT_EQ(rec(49).U16(44), 0) << "port 26 is always empty";
    EXPECT_EQ(rec(38).U8(40), 0) << "ports 3 and 4 do not exist";
    // Technologies: category 1 in record 80, 12 in record 91.
    EXPECT_EQ(rec(80).U16(30), 9);
    EXPECT_EQ(rec(91).U16(42), 4);

    // Decoding gives the raw header back, with flag and magnitude still apart; joining them into
    // -250 is left to the step that fills the state.
    const SavedGame back = DecodeSavedGame("x.sav", bytes);
    EXPECT_EQ(back.Header.MoneyNegative, 1);
    EXPECT_EQ(back.Header.PlayerMoneyMagnitude, 250);
    EXPECT_EQ(back.LossBytes, CaptureSavedGame(s).LossBytes);
}

// The low two digits of the background are kept and the hundreds come from the marker: 4523 % 100
// = 23, and tile base 7 adds 700, which makes 723. With the earlier entry it would be 523.
TEST(SaveLayout, MarkerFreeBackgroundTakesTheMarkersTileBaseInTheHundreds) {
    GameState s;
    s.LastSeenList[0].x = 2;
    s.LastSeenList[1] = LastSeenEntry{10, 11, 5};
    s.LastSeenList[2] = LastSeenEntry{10, 11, 7};  // the last matching entry wins
    UnitRecord& u = s.Units[PlayerUnitId(1)];
    u.X = 10;
    u.Y = 11;
    u.POZADINA = 4523;
    EXPECT_EQ(SaveBackgroundCode(s, PlayerUnitId(1)), 723);
    // No entry lies at (12, 11), so the special value for "no marker here" is expected instead of
    // a code.
    u.X = 12;
    EXPECT_EQ(SaveBackgroundCode(s, PlayerUnitId(1)), kNoMarkerBackground);
}

// ---- round trip on the default data -----------------------------------------------------------

class SavedGameRoundTrip : public ::testing::Test {
  protected:
    // Each test gets a mission set up anew, so it may change the state freely; only the choice of
    // the scenario is shared.
    void SetUp() override {
        SetUpDefaultMission(t, Mission1());
        ASSERT_FALSE(HasFatalFailure());
    }
    GameState& s() { return t.state(); }

    // Saves through the dialog and loads the file into `into` through its dialog.
    fs::path Save() {
        // The name is typed with capitals and no extension, while the file comes out as "round
        // trip.sav". A second call in the same test therefore writes to the same path.
        const fs::path file = dir.path() / "Round Trip";
        t.screen.saveAnswer = file.string();
        SaveGame(t.game);
        // The streamed text is evaluated only when the check fails, that is when there is a box,
        // so front() is never called on an empty list.
        EXPECT_TRUE(t.screen.messageBoxes.empty()) << t.screen.messageBoxes.front();
        return dir.path() / "round trip.sav";
    }
    // Prepares the receiving game on the default data first. Tests that need another data root, or
    // leftovers in the receiving game, have to do these steps themselves.
    bool Load(TestGame& into, const fs::path& file) {
        PrepareMenuState(into.game, KESTRANE_DATA_ROOT);
        into.screen.openAnswer = file.string();
        return LoadGame(into.game);
    }

    TempDir dir;
    TestGame t;
};

TEST_F(SavedGameRoundTrip, EverySavedTableComesBackAndTheMapMatches) {
    // Play-like changes: a dead unit in slot 3, a dead two-cell ship, losses, a captured port,
    // debts, technologies, a campaign record, a marker under a unit, a mission score.
    UnitId deadLarge = 0;
    // The search takes the first two-cell ship of the computer, alive or not, and stops as soon as
    // an id is found; 0 stands for none.
    for (int slot = 1; slot <= s().ComputerUnitCount && deadLarge == 0; ++slot)
        if (SavedWithRearHalf(s().Units[ComputerUnitId(slot)].TIP)) deadLarge = ComputerUnitId(slot);
    ASSERT_NE(deadLarge, 0);
    for (UnitId id : {PlayerUnitId(3), deadLarge}) {
        UnitRecord& u = s().Units[id];
        // The cell gets back the code the unit was covering. Without this the grid would still
        // hold the id of a dead unit, and it could not match the map that the load rebuilds.
        s().MapGrid(u.X, u.Y) = u.POZADINA;
        u.Alive = 0;
        u.X = u.Y = 0;
        if (SavedWithRearHalf(u.TIP)) {
            UnitRecord& r = s().Units[RearHalfOf(id)];
            s().MapGrid(r.X, r.Y) = r.POZADINA;  // the rear half keeps its cell in memory
        }
    }
    s().LossList[0].ClassCode = 2;
    s().LossList[1] = LossEntry{s().Units[PlayerUnitId(3)].TIP, 1};
    s().LossList[2] = LossEntry{s().Units[deadLarge].TIP, 2};
    // A port with a unit on it is passed over, because writing the port's new code to that cell
    // below would wipe out the unit's id.
    int captured = 0;
    for (int p = 1; p <= s().PortCount() && captured == 0; ++p)
        if (s().Ports[p].Owner == OwnerComputer && !IsUnitId(s().MapGrid(s().Ports[p].x, s().Ports[p].y)))
            captured = p;
    ASSERT_NE(captured, 0);
    PortRecord& port = s().Ports[captured];
    // A capture shows in three places that have to agree: the owner, the PlayerHeld flag and the
    // cell code, which is 3700 for class 1 and 3900 otherwise.
    port.Owner = OwnerPlayer;
    port.PlayerHeld = 1;
    s().MapGrid(port.x, port.y) = port.PortClass == 1 ? 3700 : 3900;
    s().PlayerMoney = -250;
    s().TechBonusTable[1][4][2] = 3;
    s().TechBonusTable[2][12][5] = 1;
    s().TechBonusTable[1][0][1] = 8;  // category 0 rides in the spare bytes of record 80
    s().Campaign.Name = "Pacific";
    s().Campaign.CampaignStep = 2;
    s().Campaign.Missions[1] = CampaignMissionEntry{3, 1200, 1500};
    s().MissionScore = 640;
    s().MissionObjectives[1].Delivered = 2;
    const UnitId under = PlayerUnitId(1);
    UnitRecord& marked = s().Units[under];
    // One marker, placed on the cell of the player's first unit. That is the case where the saved
    // background has to differ from the one in memory.
    s().LastSeenList[0].x = 1;
    s().LastSeenList[1] = LastSeenEntry{marked.X, marked.Y, 44};
    // Taken before saving and used below to work out the background expected after the load.
    const std::uint16_t ownBackground = marked.POZADINA;

    const fs::path file = Save();
    const std::vector<std::uint8_t> bytes = ReadBytes(file);
    // Units follow the 91 fixed records, two records for a ship with a rear half and one for any
    // other. Dead units are counted too, since every slot up to the count is written.
    int expectedRecords = 91;
    for (int slot = 1; slot <= s().BrBROD; ++slot)
        expectedRecords += SavedWithRearHalf(s().Units[PlayerUnitId(slot)].TIP) ? 2 : 1;
    for (int slot = 1; slot <= s().ComputerUnitCount; ++slot)
        expectedRecords += SavedWithRearHalf(s().Units[ComputerUnitId(slot)].TIP) ? 2 : 1;
    EXPECT_EQ(bytes.size(), static_cast<std::size_t>(expectedRecords) * SaveRecordSize);
    // The save goes through a temporary file beside the target, and nothing of it may remain after
    // a success.
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));

    TestGame l;
    ASSERT_TRUE(Load(l, file)) << (l.screen.messageBoxes.empty() ? "" : l.screen.messageBoxes[0]);
    const GameState& g = l.state();
    EXPECT_EQ(g.GVREME, 5);
    // Compares the tables as a whole; the single checks that follow pin values written above, so
    // an error shared by both sides of the comparison would still be seen.
    ExpectLoadedAsSaved(s(), g);
    EXPECT_EQ(g.GroupCount, s().GroupCount);
    // The play-like changes, by value.
    EXPECT_EQ(g.PlayerMoney, -250);
    EXPECT_EQ(g.GameType, Mission);
    EXPECT_EQ(g.MissionScore, 640);
    EXPECT_EQ(g.Campaign.Name, "Pacific");
    EXPECT_EQ(g.Campaign.CampaignStep, 2);
    EXPECT_EQ(g.LastSeenList[1].x, marked.X);
    EXPECT_EQ(g.LastSeenList[1].TileBase, 44);
    EXPECT_EQ(g.TechBonusTable[1][0][1], 8) << "transport armour comes back";
    // The tile base 44 takes over the hundreds and the last two digits stay: a background of 4523
    // would come back as 4423.
    EXPECT_EQ(g.Units[under].POZADINA, static_cast<std::uint16_t>(ownBackground % 100 + 4400))
        << "the marker under an own unit is saved without its marker";
    EXPECT_EQ(g.Units[PlayerUnitId(3)].Alive, 0);
    // In memory the rear half of the sunken ship kept its cell, but after the load it is off the
    // map like its front half.
    EXPECT_EQ(g.Units[RearHalfOf(deadLarge)].X, 0);
    EXPECT_EQ(l.screen.Count("LoadJungleTileset"), 1);
    // Drawing the labels is the last step of a load, done with the region of the saved scenario.
    EXPECT_EQ(l.screen.calls.back(), "DrawMapLabels " + std::to_string(s().CurrentScenario.MapRegion));
}

TEST_F(SavedGameRoundTrip, ObjectivesComeBackAdjustedOnceForTheSavedDifficulty) {
    // The loading game stands at Captain; the file's difficulty must decide the adjustment.
    const MissionObjectiveRecord atCaptain = s().MissionObjectives[1];
    for (std::uint8_t difficulty : {Cadet, Admiral}) {
        SCOPED_TRACE(static_cast<int>(difficulty));
        // Must come before LoadScenario, which adjusts the objectives to the difficulty standing
        // at that moment.
        s().Difficulty = difficulty;
        LoadScenario(t.game, s().ScenarioSlot);  // as the briefing adjusts them
        // Set after LoadScenario so that it is not overwritten. It is progress of the mission, so
        // it can only come from the save and not from the scenario file.
        s().MissionObjectives[1].Delivered = 1;
        if (difficulty == Cadet) {
            // Makes sure that Cadet really changes the numbers. If it did not, a load that skipped
            // the adjustment would pass unnoticed.
            ASSERT_NE(s().MissionObjectives[1].TurnLimit + s().MissionObjectives[1].Threshold1,
                      atCaptain.TurnLimit + atCaptain.Threshold1);
        }
        TestGame l;
        ASSERT_TRUE(Load(l, Save())) << (l.screen.messageBoxes.empty() ? "" : l.screen.messageBoxes[0]);
        EXPECT_EQ(l.state().Difficulty, difficulty);
        // An adjustment made twice, or made for Captain, would give other limits than those in the
        // saved state.
        EXPECT_EQ(l.state().MissionObjectives[1], s().MissionObjectives[1]);
        EXPECT_EQ(l.state().MissionObjectives[2], s().MissionObjectives[2]);
    }
}

TEST_F(SavedGameRoundTrip, TransportTechnologiesAndALargeBudgetComeBackInNewAndOldFiles) {
    s().TechBonusTable[1][0][1] = 3;  // transport armour mark 3
    s().TechBonusTable[2][0][5] = 2;
    struct Case {
        std::int32_t money, loaded;
    };
    // The magnitude is a 16-bit word. Stored without a limit, 70000 would wrap to 70000 - 65536 =
    // 4464; instead it is held at 65535, and the sign survives because it is kept apart. 65535
    // itself passes unchanged.
    for (const Case c : {Case{70000, 65535}, Case{65535, 65535}, Case{-70000, -65535}}) {
        SCOPED_TRACE(c.money);
        s().PlayerMoney = c.money;
        const fs::path file = Save();
        TestGame l;
        ASSERT_TRUE(Load(l, file));
        EXPECT_EQ(l.state().PlayerMoney, c.loaded) << "held at the most the file can hold, never wrapped";
        // Category 0 is checked after each load, for both sides, since it is stored apart from the
        // other categories.
        for (int side = 1; side <= 2; ++side)
            EXPECT_EQ(l.state().TechBonusTable[side][0], s().TechBonusTable[side][0]);
    }

    // A file written before category 0 was kept has zeros in those bytes: no transport
    // technology, whatever the game held before the load.
    std::vector<std::uint8_t> old = ReadBytes(Save());
    // Ten bytes, enough for five kinds on each of two sides.
    for (std::size_t at = 4; at <= 13; ++at) RecordAt(old, 80)[at] = 0;
    const fs::path oldFile = dir.path() / "old.sav";
    WriteBytes(oldFile, old);
    TestGame l;
    PrepareMenuState(l.game, KESTRANE_DATA_ROOT);
    // Written after PrepareMenuState, so it is still there when the load starts. The zeros in the
    // file must replace it; a load that skipped empty bytes would leave the 3 standing.
    l.state().TechBonusTable[1][0][2] = 3;  // left from another game
    l.screen.openAnswer = oldFile.string();
    ASSERT_TRUE(LoadGame(l.game));
    for (int side = 1; side <= 2; ++side)
        for (int kind = 1; kind <= 5; ++kind) EXPECT_EQ(l.state().TechBonusTable[side][0][kind], 0);
    // The other categories have places of their own, so clearing these ten bytes must not touch
    // them.
    EXPECT_EQ(l.state().TechBonusTable[1][4], s().TechBonusTable[1][4]);
}

TEST_F(SavedGameRoundTrip, SavingAgainReplacesTheFileAndAFailedWriteLeavesTheOldOne) {
    const fs::path file = Save();
    const std::vector<std::uint8_t> first = ReadBytes(file);
    s().GVREME = 9;
    Save();
    // Byte 3 of the first record is the turn, so 9 shows that the second save took the place of
    // the first.
    EXPECT_EQ(ReadBytes(file)[2 + 1], 9) << "overwritten without a question";

    // A folder in the way of the temporary file: the write fails, the old save stays whole.
    fs::create_directories(file.string() + ".tmp");
    s().GVREME = 11;
    t.screen.saveAnswer = (dir.path() / "Round Trip").string();
    SaveGame(t.game);
    ASSERT_EQ(t.screen.messageBoxes.size(), 1u);
    // The box has to carry both the general text and the name of the file that could not be
    // written.
    EXPECT_NE(t.screen.messageBoxes[0].find(kSaveFailedMessage), std::string::npos);
    EXPECT_NE(t.screen.messageBoxes[0].find("round trip.sav"), std::string::npos);
    // Still turn 9 and not 11: the old save is replaced only once the new one is complete.
    EXPECT_EQ(ReadBytes(file)[3], 9);
}

// A save cut short leaves its temporary file: the next save clears it, and one standing where
// the next save's own temporary goes (a link, say) is replaced, never written through.
TEST_F(SavedGameRoundTrip, TemporariesOfEarlierSavesAreGoneAfterTheNextSave) {
    const fs::path outside = dir.path() / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "kept") << "kept";
    std::ofstream(dir.path() / "earlier.sav.tmp") << "half a save";
    std::ofstream(dir.path() / "OTHER.SAV.TMP") << "half a save";
    fs::create_symlink(outside / "kept", dir.path() / "round trip.sav.tmp");
    const fs::path file = Save();
    TestGame back;
    EXPECT_TRUE(Load(back, file));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"outside", "round trip.sav"}));
    std::ifstream in(outside / "kept");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
}

// The writer alone (the score tables use it too): its own leftover is replaced, even a link.
TEST(SaveFiles, ALeftoverTemporaryIsReplacedNeverWrittenThrough) {
    TempDir dir;
    std::ofstream(dir.path() / "kept") << "kept";
    fs::create_symlink(dir.path() / "kept", dir.path() / "table.sav.tmp");
    WriteSavedGameFile(dir.path() / "table.sav", std::vector<std::uint8_t>(64, 1));
    EXPECT_EQ(ReadBytes(dir.path() / "table.sav"), std::vector<std::uint8_t>(64, 1));
    EXPECT_EQ(ReadBytes(dir.path() / "kept").size(), 4u);
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path() / "table.sav.tmp")));
}

// ---- refused files -----------------------------------------------------------------------------

struct BadSave {
    // The name labels the case in a failure report. The spoil function changes a copy of a good
    // save and may look into the state it was made from, for instance to find a live unit. The
    // reason is a part of the message, so a file refused for some other cause does not pass.
    const char* name;
    void (*spoil)(std::vector<std::uint8_t>& bytes, const GameState& original);
    const char* reason;
};

// A map of the default data narrower than the given column.
int MapNarrowerThan(int column) {
    // The width is the first number in a map file. For the map number, the first letter of the
    // file name is dropped and atoi stops at the underscore, so "F5_OST.TXT" gives 5. If no map is
    // narrow enough the result is 0.
    for (const auto& entry : fs::directory_iterator(fs::path(KESTRANE_DATA_ROOT) / "BAZE" / "ZEM")) {
        std::ifstream in(entry.path());
        int w = 0;
        in >> w;
        if (w > 0 && w < column) return std::atoi(entry.path().filename().string().substr(1).c_str());
    }
    return 0;
}

// The record of a unit in the file, found by the id it carries.
std::uint8_t* UnitRecordIn(std::vector<std::uint8_t>& bytes, UnitId id) {
    // Unit records start at byte 91 * 64 = 5824, and each begins with its id, low byte first.
    // Searching by id is needed because two-cell ships take two records, so a slot number does not
    // give the position.
    for (std::size_t at = 91 * 64; at < bytes.size(); at += 64)
        if ((bytes[at] | bytes[at + 1] << 8) == id) return bytes.data() + at;
    ADD_FAILURE() << "no record of unit " << id;
    // Still a valid place to write to, so the test can go on to its end after the recorded
    // failure.
    return bytes.data() + 91 * 64;
}
// The first live unit of a side in the state that was saved.
UnitId FirstLiveUnit(const GameState& s, bool computer) {
    // A unit with X = 0 is off the map and does not count, because the cases below need one that
    // stands on a cell. The result is 0 if the side has none.
    for (int slot = 1; slot <= SideSlotCount; ++slot) {
        const UnitId id = computer ? ComputerUnitId(slot) : PlayerUnitId(slot);
        if (s.Units[id].Alive && s.Units[id].X != 0) return id;
    }
    return 0;
}
// Low byte first: 60000 = 0xEA60 is written as 0x60, 0xEA.
void PutWord(std::uint8_t* record, std::size_t at, std::uint16_t v) {
    record[at] = static_cast<std::uint8_t>(v & 0xFF);
    record[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// The farthest column of a live unit in the file.
int FarthestColumn(const std::vector<std::uint8_t>& bytes) {
    // Byte 54 of a unit record tells whether the unit lives and byte 2 is its column. Dead units
    // are skipped, since their position does not have to fit the map.
    int far = 0;
    for (std::size_t at = 91 * 64; at < bytes.size(); at += 64)
        if (bytes[at + 54] != 0) far = std::max<int>(far, bytes[at + 2]);
    return far;
}

TEST_F(SavedGameRoundTrip, FilesThatBreakTheLayoutAreRefusedAndTheStateStaysAsItWas) {
    const fs::path good = Save();
    const std::vector<std::uint8_t> bytes = ReadBytes(good);
    static const BadSave cases[] = {
        {"truncated in the fixed records", [](auto& b, const auto&) { b.resize(40 * 64); },
         "inside the 91 fixed records"},
        {"truncated inside the units", [](auto& b, const auto&) { b.erase(b.end() - 64, b.end()); },
         "before the record of unit"},
        {"not whole records", [](auto& b, const auto&) { b.pop_back(); },
         "not a whole number of 64-byte records"},
        {"trailing record", [](auto& b, const auto&) { b.insert(b.end(), 64, 0); },
         "records follow the last unit"},
        {"unit id out of range",
         [](auto& b, const auto&) {
             RecordAt(b, 93)[0] = 0x41;
             RecordAt(b, 93)[1] = 0x9C;  // 40001
         },
         "unit id 40001 where"},
        {"coordinate out of range", [](auto& b, const auto&) { RecordAt(b, 92)[2] = 200; },
         "lies outside map"},
        {"too many player units", [](auto& b, const auto&) { RecordAt(b, 1)[55] = 101; },
         "player unit count 101"},
        {"group count", [](auto& b, const auto&) { RecordAt(b, 1)[22] = 21; }, "group count 21"},
        {"loss count", [](auto& b, const auto&) { RecordAt(b, 3)[2] = 102; }, "loss count 102"},
        {"last-seen count", [](auto& b, const auto&) { RecordAt(b, 50)[2] = 30; }, "last-seen count 30"},
        {"marker off the map",
         [](auto& b, const auto&) {
             RecordAt(b, 51)[2] = 250;
             RecordAt(b, 51)[3] = 3;
         },
         "last-seen entry 1 at (250, 3)"},
        {"port 26", [](auto& b, const auto&) { RecordAt(b, 49)[44] = 1; }, "port 26"},
        {"port beyond the map's ports",
         [](auto& b, const auto&) {
             RecordAt(b, 48)[40] = 1;
             RecordAt(b, 48)[2] = 1;
             RecordAt(b, 48)[42] = 1;
         },
         "port 23 is not a port of map"},
        {"port owner", [](auto& b, const auto&) { RecordAt(b, 37)[40] = 3; }, "port 1 owner 3"},
        {"word field above a byte", [](auto& b, const auto&) { RecordAt(b, 80)[31] = 1; }, "not a byte"},
        {"campaign step", [](auto& b, const auto&) { RecordAt(b, 20)[3] = 17; }, "campaign step 17"},
        {"scenario slot beyond the file", [](auto& b, const auto&) { RecordAt(b, 1)[23] = 250; },
         "its scenario 250"},
        {"missing map",
         [](auto& b, const auto&) {
             RecordAt(b, 1)[52] = 0x0F;
             RecordAt(b, 1)[53] = 0x27;  // 9999
         },
         "its map 9999 cannot be read"},
        {"another map size",
         [](auto& b, const auto&) {
             const int map = MapNarrowerThan(FarthestColumn(b));
             RecordAt(b, 1)[52] = static_cast<std::uint8_t>(map & 0xFF);
             RecordAt(b, 1)[53] = static_cast<std::uint8_t>(map >> 8);
             for (int n = 37; n <= 49; ++n) RecordAt(b, n)[40] = 0;  // no ports, so the refusal is a unit's
         },
         "lies outside map"},
        // Sound in layout, but the first turn would trip over them.
        {"background that is not a tile code",
         [](auto& b, const auto& s) { PutWord(UnitRecordIn(b, FirstLiveUnit(s, false)), 42, 65535); },
         "stands on code 65535, which is not a tile code"},
        {"last-seen cell code that is a unit id",
         [](auto& b, const auto&) {
             RecordAt(b, 50)[2] = 1;
             RecordAt(b, 51)[2] = 2;
             RecordAt(b, 51)[3] = 2;
             PutWord(RecordAt(b, 51), 44, 60000);
         },
         "holds cell code 60000, which is not a tile code"},
        {"last-seen entry past the count on a cell, with a unit id",
         [](auto& b, const auto&) {
             RecordAt(b, 50)[2] = 0;
             RecordAt(b, 60)[2] = 3;
             RecordAt(b, 60)[3] = 3;
             PutWord(RecordAt(b, 60), 44, 60400);
         },
         "last-seen entry 10 holds cell code 60400"},
        {"two live units on one cell",
         [](auto& b, const auto& s) {
             const UnitId a = FirstLiveUnit(s, false), other = FirstLiveUnit(s, true);
             UnitRecordIn(b, other)[2] = s.Units[a].X;
             UnitRecordIn(b, other)[3] = s.Units[a].Y;
         },
         "stand on one cell"},
        {"computer state the computer does not know",
         [](auto& b, const auto& s) { UnitRecordIn(b, FirstLiveUnit(s, true))[22] = 7; }, "is in state 7"},
        {"heading past north-east",
         [](auto& b, const auto& s) { UnitRecordIn(b, FirstLiveUnit(s, true))[4] = 8; }, "has heading 8"},
        {"live ship off the map",
         [](auto& b, const auto& s) {
             UnitRecordIn(b, FirstLiveUnit(s, false))[2] = 0;
             UnitRecordIn(b, FirstLiveUnit(s, false))[3] = 0;
         },
         "at (0, 0) lies outside map"},
    };
    for (const BadSave& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> spoilt = bytes;
        c.spoil(spoilt, s());
        const fs::path file = dir.path() / "bad.sav";
        WriteBytes(file, spoilt);

        TestGame l;
        PrepareMenuState(l.game, KESTRANE_DATA_ROOT);
        l.state().GVREME = 77;  // something to lose
        l.state().MapGrid(1, 1) = 4321;
        const Snapshot before(l.state());
        l.screen.openAnswer = file.string();
        EXPECT_FALSE(LoadGame(l.game));
        ASSERT_EQ(l.screen.messageBoxes.size(), 1u);
        const std::string& box = l.screen.messageBoxes[0];
        EXPECT_EQ(box.rfind(std::string(kLoadFailedMessage) + "\n" + file.string() + ": ", 0), 0u) << box;
        EXPECT_NE(box.find(c.reason), std::string::npos) << box;
        EXPECT_TRUE(Snapshot(l.state()) == before);
        EXPECT_EQ(l.screen.Count("LoadTextureImages"), 0);
    }
}

TEST_F(SavedGameRoundTrip, OnlyUnitsThatCanWaitForPlacementMayBeOffTheMap) {
    // A live one-cell unit of the side turned into the class and taken off the map in the file.
    auto firstOneCellUnit = [&](bool computer) -> UnitId {
        // Two-cell ships are left out because they have a second record for the rear half, and
        // moving the front alone would break the file in another way.
        for (int slot = 1; slot <= SideSlotCount; ++slot) {
            const UnitId id = computer ? ComputerUnitId(slot) : PlayerUnitId(slot);
            const UnitRecord& u = s().Units[id];
            if (u.Alive && u.X != 0 && !SavedWithRearHalf(u.TIP)) return id;
        }
        return 0;
    };
    const std::vector<std::uint8_t> bytes = ReadBytes(Save());
    // The same class can be judged differently by side: code 103 may be off the map for the player
    // but not for the computer.
    const struct {
        const char* what;
        bool computer;
        std::uint8_t classCode;
        bool loads;
    } cases[] = {
        {"the player's fighter", false, 80, true}, {"the player's battery", false, 103, true},
        {"the player's radar", false, 108, true},  {"a computer plane set-up could not base", true, 86, true},
        {"a computer battery", true, 103, false},  {"the player's destroyer", false, 43, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> spoilt = bytes;
        const UnitId id = firstOneCellUnit(c.computer);
        std::uint8_t* record = UnitRecordIn(spoilt, id);
        // Byte 40 is the class code, bytes 2 and 3 the position. The unit stays alive, so the
        // verdict depends on its class and side alone.
        record[40] = c.classCode;
        record[2] = record[3] = 0;
        const fs::path file = dir.path() / "off.sav";
        WriteBytes(file, spoilt);
        TestGame l;
        ASSERT_EQ(Load(l, file), c.loads) << (l.screen.messageBoxes.empty() ? "" : l.screen.messageBoxes[0]);
        if (c.loads) {
            // An accepted unit must come back as it was saved, alive and still off the map, and
            // not be placed on some cell or dropped.
            EXPECT_EQ(l.state().Units[id].X, 0);
            EXPECT_EQ(l.state().Units[id].Alive, 1);
        } else {
            ASSERT_EQ(l.screen.messageBoxes.size(), 1u);
            EXPECT_NE(
                l.screen.messageBoxes[0].find("unit " + std::to_string(id) + " at (0, 0) lies outside map"),
                std::string::npos)
                << l.screen.messageBoxes[0];
        }
    }
}

TEST_F(SavedGameRoundTrip, MapFileWithALetterInItsNumbersRefusesTheSave) {
    // A data root whose map of this mission is spoilt: the loader names the map and the line.
    TempDir root;
    // Works on a full copy, since the default data is shared with the other tests and must stay as
    // it is.
    fs::copy(KESTRANE_DATA_ROOT, root.path(), fs::copy_options::recursive);
    const fs::path map = root.path() / "BAZE" / "ZEM" / ("F" + std::to_string(s().MapNumber) + "_OST.TXT");
    std::string text;
    {
        std::ifstream in(map, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::size_t second = text.find('\n') + 1;
    text.replace(second, 1, "x");
    // The temporary stream is closed here, so the spoilt map is complete on disk before the load
    // reads it.
    std::ofstream(map, std::ios::binary) << text;

    // The save is made by the game that stands on the intact data, so the file is good and the
    // refusal can come only from the map.
    const fs::path file = Save();
    TestGame l;
    // Done by hand instead of through Load, which would set the game on the default data root.
    PrepareMenuState(l.game, root.path());
    const Snapshot before(l.state());
    l.screen.openAnswer = file.string();
    EXPECT_FALSE(LoadGame(l.game));
    ASSERT_EQ(l.screen.messageBoxes.size(), 1u);
    EXPECT_NE(l.screen.messageBoxes[0].find("is not a number at line 2"), std::string::npos)
        << l.screen.messageBoxes[0];
    EXPECT_NE(l.screen.messageBoxes[0].find(map.filename().string()), std::string::npos);
    // The map is read after the save has been decoded, so this shows that a failure as late as
    // that still leaves the state untouched.
    EXPECT_TRUE(Snapshot(l.state()) == before);
}

// ---- 25 ports ------------------------------------------------------------------------------------

// A data root with one scenario on a 30-by-30 map of 25 ports.
class TwentyFivePorts : public ::testing::Test {
  protected:
    void SetUp() override {
        // The two folders that scenarios and maps are looked for in; they must exist before the
        // files are written, as a stream does not create folders.
        fs::create_directories(root.path() / "BAZE" / "SCEN");
        fs::create_directories(root.path() / "BAZE" / "ZEM");
        ScenarioRecord r;
        r.Slot = 1;
        r.Id = 101;
        r.Type = Mission;
        r.Name = "Archipelago";
        r.TileSet = "A";
        r.PlayerNation = UnitedStates;
        r.ComputerNation = Japan;
        r.MapNumber = 5;
        r.MapRegion = 2;
        // The scenario file is simply its encoded records, so one record makes a complete file.
        const ScenarioRecordBytes raw = EncodeScenarioRecord(r);
        WriteBytes(root.path() / "BAZE" / "SCEN" / "SCENARIO0.FLS",
                   std::vector<std::uint8_t>(raw.begin(), raw.end()));
        std::string map = "30 30\n";
        // Port p lies at (p, p), which fits the 30-by-30 map up to port 25. Even ports are written
        // with 3 and odd ones with 4, so both kinds occur.
        for (int p = 1; p <= 25; ++p)
            map += "1 " + std::to_string(p % 2 == 0 ? 3 : 4) + " " + std::to_string(p) + " " +
                   std::to_string(p) + " port\n";
        map += "0 0 0 0\n1\n2\n3\n0 0 0 0 0 0 0 0 0 0 0\n";
        std::ofstream(root.path() / "BAZE" / "ZEM" / "F5_OST.TXT", std::ios::binary) << map;
    }
    // A member, so the folder lasts for the whole test and is removed afterwards.
    TempDir root;
};

TEST_F(TwentyFivePorts, TheLastPortIsReadFromRecord49AndItsEmptyHalfIgnored) {
    TestGame t;
    PrepareMenuState(t.game, root.path());
    GameState& s = t.state();
    // The state is put together by hand, without the mission set-up, and so it has no units: the
    // file below is just the 91 fixed records.
    s.GameType = Mission;
    s.ScenarioSlot = 1;
    s.MapNumber = 5;
    s.PlayerNation = UnitedStates;
    s.ComputerNation = Japan;
    s.Difficulty = Captain;
    LoadScenario(t.game, 1);
    // Clears the grid before the map is read into it, and the map comes before the port checks
    // because it brings the ports.
    InitMapGrid(s);
    LoadMapFile(t.game, 5);
    // Guards the rest of the test: with fewer ports the last record would not be used at all.
    ASSERT_EQ(s.PortCount(), 25);
    // As in a real capture, owner, flag and cell code are changed together, so the loaded map can
    // be compared with this one.
    s.Ports[25].Owner = OwnerPlayer;  // captured
    s.Ports[25].PlayerHeld = 1;
    s.MapGrid(25, 25) = 3900;
    const std::vector<std::uint8_t> bytes = EncodeSavedGame(CaptureSavedGame(s));
    ASSERT_EQ(bytes.size(), 91 * SaveRecordSize);
    // Record 49 starts at byte 48 * 64 = 3072, and the owner of its first port is 40 bytes further
    // on.
    EXPECT_EQ(bytes[48 * 64 + 40], OwnerPlayer) << "port 25 in the first half of record 49";

    TestGame l;
    PrepareMenuState(l.game, root.path());
    // Loads straight from memory without a dialog. No file of that name was written, so the name
    // cannot be used for reading.
    ASSERT_NO_THROW(LoadSavedGameBytes(l.game, "ports.sav", bytes));
    // The whole table is compared, including the count in entry 0.
    EXPECT_EQ(l.state().Ports, s.Ports);
    EXPECT_EQ(l.state().MapGrid(25, 25), 3900);
    // Port 23 is of the same kind as port 25 but was not captured, so it keeps the code 4000 from
    // the map and shows that only the captured port is redrawn.
    EXPECT_EQ(l.state().MapGrid(23, 23), 4000);
    EXPECT_EQ(l.screen.calls.back(), "DrawMapLabels 2");
}

}  // namespace
}  // namespace kestrane
