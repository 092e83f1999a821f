// World files that break their format, read the way the game reads them: the fleet list whose
// wanted block is cut off and a map file with a letter among its numbers each give a message
// naming the file and the reason; the set-up changes nothing before its files are sound. A table
// of spoilt files of every kind (a folder in its place, empty, cut short, text after the end)
// goes through the game's own loading paths.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "common/errors.h"
#include "engine/mission_start.h"
#include "state/fleet_list.h"
#include "state/map_file.h"
#include "state/mission_setup.h"
#include "state/resets.h"
#include "state/saved_game.h"
#include "state/scenario_file.h"
#include "state/unit_classes.h"
#include "state/unit_names.h"
#include "support/scenario_setup.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

namespace fs = std::filesystem;

// Each test works on its own copy of the fixture world in the temporary folder, so a test can
// spoil a file without touching the sources or another test. The state is filled by hand as if
// scenario 101 on map 7 had been chosen.
class CorruptWorldFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together keep the folders apart when several tests run at the
        // same time.
        root = fs::temp_directory_path() / ("kestrane_corrupt_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an interrupted run has to go first: the recursive copy reports an error
        // for a file that already exists at the target.
        fs::remove_all(root);
        fs::copy(fs::path(KESTRANE_FIXTURES) / "setup", root, fs::copy_options::recursive);
        t.game.data = DataRoot(root);
        BuildUnitClassTable(s());
        ResetGameState(s());
        // The selection and the marker cell are written after the reset, so that the reset cannot
        // wipe them.
        s().GameType = Mission;
        s().PlayerNation = UnitedStates;
        s().ComputerNation = ThirdReich;
        s().MapNumber = 7;
        s().CurrentScenario.Id = 101;
        s().MapGrid(1, 1) = 1234;  // must survive a refused set-up
    }
    void TearDown() override { fs::remove_all(root); }
    GameState& s() { return t.state(); }
    // Reads the bytes unchanged, so offsets found in the text are offsets in the file. A file that
    // cannot be opened gives an empty string, not an error.
    std::string Read(const std::string& relative) {
        std::ifstream in(root / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Replaces the whole file. The stream is a temporary, closed at the end of the statement, so
    // the new text is on disk before a loader opens it.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root / relative, std::ios::binary) << text;
    }

    fs::path root;
    TestGame t;
};

TEST_F(CorruptWorldFiles, FleetListWithItsBlockCutOffStopsTheSetUpBeforeAnythingChanges) {
    const std::string text = Read("BAZE/TAKT.TXT");
    // Everything before block 101 stays intact. The block keeps a head line but only three
    // numbers, and block 102 goes with the rest of the list.
    Write("BAZE/TAKT.TXT",
          text.substr(0, text.find("101 player")) + "101 player: nothing follows\n0\n63 1\n");
    // The error is caught by hand because its file and reason are examined. An exception of
    // another type would escape and fail the test as well.
    try {
        SetUpMission(t.game, nullptr);
        FAIL() << "no error";
    } catch (const DataFileError& e) {
        EXPECT_EQ(e.file(), kFleetListPath);
        EXPECT_NE(e.reason().find("101"), std::string::npos) << e.reason();
    }
    // The marker, both unit counts and the texture counter together show that the fleet list is
    // read before the set-up clears the map, creates units or loads pictures.
    EXPECT_EQ(s().MapGrid(1, 1), 1234);
    EXPECT_EQ(s().BrBROD, 0);
    EXPECT_EQ(s().ComputerUnitCount, 0);
    EXPECT_EQ(t.screen.Count("LoadTextureImages"), 0);
}

// A list cut short can lose a scenario's blocks whole: the mission would start without that fleet.
TEST_F(CorruptWorldFiles, FleetListWithoutEitherBlockOfTheScenarioStopsTheSetUp) {
    const std::string text = Read("BAZE/TAKT.TXT");
    // Block 101 must stand before block 102 for the cuts below to work. If the computer's marker
    // were missing, substr would throw, so a changed fixture cannot pass unnoticed.
    const std::size_t player = text.find("101 player"), computer = text.find("102 computer");
    const struct {
        const char* name;
        std::string list;
        const char* reason;
    } cases[] = {
        {"no player block", text.substr(0, player) + text.substr(computer),
         "holds no block 101 (the player's fleet of scenario 101)"},
        {"no computer block", text.substr(0, computer),
         "holds no block 102 (the computer's fleet of scenario 101)"},
    };
    // Both lists are cut from the text read before the first write, so the second case does not
    // inherit the damage of the first. One game serves both cases because a refused set-up leaves
    // its state as it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write("BAZE/TAKT.TXT", c.list);
        try {
            SetUpMission(t.game, nullptr);
            // Records the failure without leaving the test, unlike FAIL, so the other case still
            // runs.
            ADD_FAILURE() << "no error";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.file(), kFleetListPath);
            // The whole reason is compared: block 102 is reported as the computer's fleet of
            // scenario 101, since that block's number is the scenario's plus one.
            EXPECT_EQ(e.reason(), c.reason);
        }
        EXPECT_EQ(s().MapGrid(1, 1), 1234);
        EXPECT_EQ(s().BrBROD, 0);
        EXPECT_EQ(s().ComputerUnitCount, 0);
    }
}

TEST_F(CorruptWorldFiles, MapFileWithALetterInItsNumbersIsReportedWithItsNameAndLine) {
    const std::string map = "BAZE/ZEM/F7_OST.TXT";
    std::string text = Read(map);
    const std::size_t line2 = text.find('\n') + 1;
    // The first inserted item is a proper number and the second ends in the letter O, so the
    // reader has to get past a good number on that line before it stops.
    text.insert(line2, "1 1O ");
    Write(map, text);
    InitMapGrid(s());
    // No try block here: the map loader turns the error into a message box itself, while the
    // mission set-up above lets it out as an exception.
    LoadMapFile(t.game, 7);
    // An ASSERT, because the first box is read right after it.
    ASSERT_EQ(t.screen.messageBoxes.size(), 1u);
    const std::string& box = t.screen.messageBoxes[0];
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // box begins with the general message and a line break.
    EXPECT_EQ(box.rfind(std::string(kMapLoadFailedMessage) + "\n", 0), 0u) << box;
    EXPECT_NE(box.find("F7_OST.TXT"), std::string::npos) << box;
    EXPECT_NE(box.find("\"1O\" is not a number at line 2"), std::string::npos) << box;
    EXPECT_EQ(s().PortCount(), 0) << "nothing after the bad line was read";
}

// ---- every kind of file, through the game's loading paths ---------------------------------------

enum class FileKind { Map, Scenario, FleetList, NameList, SavedGame };

// A copy of the default data's world files and a mission of it prepared as the selection does.
class SpoiltFiles : public ::testing::Test {
  public:
    // Brings a real mission to the point where it can be saved, so that files of all five kinds
    // exist under the root: four come with the copied data, the fifth is written by the game.
    void SetUp() override {
        root = fs::temp_directory_path() / ("kestrane_spoilt_" + std::to_string(::getpid()));
        fs::remove_all(root);
        // Only BAZE is copied, so the folder that receives the saved game is made here.
        fs::create_directories(root / "SAVE");
        fs::copy(fs::path(KESTRANE_DATA_ROOT) / "BAZE", root / "BAZE", fs::copy_options::recursive);
        PrepareMenuState(t.game, root);
        TakeOverScenario(t.game, scenario);
        SetUpMissionWithGroups(t.game);
        t.state().GVREME = 3;
        // The answer given to the save dialog has no extension; the file is later looked up as
        // game.sav.
        t.screen.saveAnswer = (root / "SAVE" / "game").string();
        SaveGame(t.game);
    }
    void TearDown() override { fs::remove_all(root); }

    // Brings a new game as far as the chosen scenario row and no further, because loading the
    // scenario is part of what the cases test.
    void Prepare(TestGame& g) {
        PrepareMenuState(g.game, root);
        SelectScenarioRow(g.state(), scenario);
    }

    // The paths come from the game's own path functions, so a case spoils the very file that the
    // loader will open. The name list is that of the player's nation.
    fs::path FileOf(FileKind kind) const {
        const DataRoot data(root);
        switch (kind) {
            case FileKind::Map:
                return data.Resolve(MapFilePath(scenario.MapNumber));
            case FileKind::Scenario:
                return data.Resolve(ScenarioFileRelativePath(0));
            case FileKind::FleetList:
                return data.Resolve(kFleetListPath);
            case FileKind::NameList:
                return data.Resolve(UnitNameListPath(scenario.PlayerNation));
            case FileKind::SavedGame:
                return root / "SAVE" / "game.sav";
        }
        // No FileKind leads here; it gives the function a value on every path.
        return {};
    }

    // What the player is told when a fresh game loads the file the way the game does: the
    // message boxes shown and the error that ended the action.
    std::vector<std::string> MessagesLoading(FileKind kind) {
        // A new game for each call, so boxes from an earlier case are not counted again.
        TestGame g;
        Prepare(g);
        std::vector<std::string> said;
        try {
            // The fleet and name lists share a path because both are read while the mission is set
            // up, which needs the scenario loaded first. The saved game is reached through the
            // answer to the open dialog.
            switch (kind) {
                case FileKind::Map:
                    InitMapGrid(g.state());
                    LoadMapFile(g.game, scenario.MapNumber);
                    break;
                case FileKind::Scenario:
                    LoadScenario(g.game, scenario.Slot);
                    break;
                case FileKind::FleetList:
                case FileKind::NameList:
                    LoadScenario(g.game, scenario.Slot);
                    SetUpMissionWithGroups(g.game);
                    break;
                case FileKind::SavedGame:
                    g.screen.openAnswer = FileOf(kind).string();
                    LoadGame(g.game);
                    break;
            }
        } catch (const DataFileError& e) {
            said.push_back(e.what());
        }
        // Loaders report either by exception or by message box. Putting both in one list lets the
        // test demand exactly one message: an error that was shown and also thrown would count as
        // two.
        said.insert(said.end(), g.screen.messageBoxes.begin(), g.screen.messageBoxes.end());
        return said;
    }

    std::string Text(FileKind kind) const {
        std::ifstream in(FileOf(kind), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Opening a folder for writing fails without an exception, so a folder in the file's place has
    // to be removed before this is called.
    void Replace(FileKind kind, const std::string& text) const {
        std::ofstream(FileOf(kind), std::ios::binary | std::ios::trunc) << text;
    }

    // Reads the original data, not the copy, because it runs while the fixture is constructed and
    // the root is not set until SetUp. Without any mission in the file it gives an empty record.
    static ScenarioRecord FirstMission() {
        TestGame probe;
        probe.game.data = DataRoot(KESTRANE_DATA_ROOT);
        for (const ScenarioRecord& r : ReadScenarioFile(probe.game))
            if (r.Type == Mission) return r;
        return {};
    }

    const ScenarioRecord scenario = FirstMission();
    fs::path root;
    TestGame t;
};

using Spoil = void (*)(SpoiltFiles&, FileKind);
// The path still exists afterwards but can no longer be read as a file. The file is removed first
// because a folder cannot be created under a name that a file holds.
void MakeFolder(SpoiltFiles& f, FileKind kind) {
    fs::remove(f.FileOf(kind));
    fs::create_directory(f.FileOf(kind));
}
void MakeEmpty(SpoiltFiles& f, FileKind kind) {
    f.Replace(kind, "");
}
// The cut falls wherever the middle happens to be, so the message expected for it names no line.
void CutInHalf(SpoiltFiles& f, FileKind kind) {
    const std::string text = f.Text(kind);
    f.Replace(kind, text.substr(0, text.size() / 2));
}
// The smallest damage to a file of fixed records: two records of 64 bytes leave 127, which is no
// multiple of 64.
void CutOneByte(SpoiltFiles& f, FileKind kind) {
    const std::string text = f.Text(kind);
    f.Replace(kind, text.substr(0, text.size() - 1));
}
// Adds five bytes. That breaks the size rule of a record file, while in a text file it is one more
// line behind the last valid one.
void AppendJunk(SpoiltFiles& f, FileKind kind) {
    f.Replace(kind, f.Text(kind) + "junk\n");
}
// The computer's fleet block ends after its head line and a few numbers.
void CutTheComputersBlock(SpoiltFiles& f, FileKind kind) {
    const std::string text = f.Text(kind);
    // The line break before the number and the space after it pin the match to a head line: 102 is
    // found neither inside 1102 nor in 1020.
    const std::size_t at = text.find("\n" + std::to_string(f.scenario.Id + 1) + " ");
    ASSERT_NE(at, std::string::npos);
    // The search starts behind the line break that was matched, so the head line is kept whole and
    // exactly three numbers follow it.
    f.Replace(kind, text.substr(0, text.find('\n', at + 1) + 1) + "0 63 1\n");
}
// The scenario's two blocks are gone, the others stand.
void DropTheScenariosBlocks(SpoiltFiles& f, FileKind kind) {
    std::istringstream in(f.Text(kind));
    std::string text, line;
    // The trailing space keeps scenario 101 from matching a line that starts with 1010.
    const std::string player = std::to_string(f.scenario.Id) + " ",
                      computer = std::to_string(f.scenario.Id + 1) + " ";
    while (std::getline(in, line)) {
        // A block takes two lines in this list, so dropping the head line means swallowing the
        // next one too.
        if (line.rfind(player, 0) == 0 || line.rfind(computer, 0) == 0)
            std::getline(in, line);  // the block's numbers
        else
            text += line + "\n";
    }
    f.Replace(kind, text);
}
// The list ends after the first name line of the section that the player's first class uses.
void CutTheFirstSectionNeeded(SpoiltFiles& f, FileKind kind) {
    // The fleet list is still sound here and tells which class the player's first group has. Its
    // section is one that the set-up has to look up, so the cut cannot go unnoticed.
    const FleetBlock block = LoadFleetBlock(f.t.game, f.scenario.Id);
    const std::string code = std::to_string(NameSectionOf(block.Group(1).ClassA));
    std::istringstream in(f.Text(kind));
    std::string text, line;
    while (std::getline(in, line)) {
        text += line + "\n";
        // The first four columns hold a section number or blanks. The blank test comes first
        // because stoi throws when it finds no digits; comparing numbers makes leading spaces
        // irrelevant.
        if (line.substr(0, 4).find_first_not_of(' ') != std::string::npos &&
            std::stoi(line.substr(0, 4)) == std::stoi(code)) {
            // One more line is kept, the first name line, and the break drops all that follows, so
            // the second is missing.
            std::getline(in, line);
            text += line + "\n";
            break;
        }
    }
    f.Replace(kind, text);
}

// Each case spoils one file, loads it with a new game, checks what was said and puts the file
// back, so the cases do not depend on each other.
TEST_F(SpoiltFiles, EveryKindOfFileThatCannotBeUsedIsReportedOnceWithItsName) {
    struct Case {
        FileKind kind;
        const char* name;
        Spoil spoil;
        const char* message;  // nullptr: the format allows it and nothing is said
    };
    // The messages are fragments, matched anywhere in the text. Junk after the end is an error for
    // the map but allowed in the fleet and name lists. The last case adds one whole record of 64
    // bytes, which passes the size rule and must be caught by reading the records.
    const Case cases[] = {
        {FileKind::Map, "map: a folder", MakeFolder, "is a folder, not a file"},
        {FileKind::Map, "map: empty", MakeEmpty, "unexpected end of file at line 1"},
        {FileKind::Map, "map: cut in half", CutInHalf, "unexpected end of file"},
        {FileKind::Map, "map: text after the zone table", AppendJunk, "text after the end of the zone table"},
        {FileKind::Scenario, "scenarios: a folder", MakeFolder, "is a folder, not a file"},
        {FileKind::Scenario, "scenarios: empty", MakeEmpty, "holds no record"},
        {FileKind::Scenario, "scenarios: cut short", CutOneByte, "is not a whole number of 246-byte records"},
        {FileKind::Scenario, "scenarios: bytes after the last record", AppendJunk,
         "is not a whole number of 246-byte records"},
        {FileKind::FleetList, "fleets: a folder", MakeFolder, "is a folder, not a file"},
        {FileKind::FleetList, "fleets: empty", MakeEmpty, "holds no block"},
        {FileKind::FleetList, "fleets: blank", [](SpoiltFiles& f, FileKind k) { f.Replace(k, "\n  \n"); },
         "holds no block"},
        {FileKind::FleetList, "fleets: the block cut short", CutTheComputersBlock,
         "ends after 3 of its 81 numbers"},
        {FileKind::FleetList, "fleets: text after the last block", AppendJunk, nullptr},
        {FileKind::FleetList, "fleets: the scenario's blocks gone", DropTheScenariosBlocks,
         "(the player's fleet of scenario"},
        {FileKind::NameList, "names: a folder", MakeFolder, "is a folder, not a file"},
        {FileKind::NameList, "names: empty", MakeEmpty, "holds no name section"},
        {FileKind::NameList, "names: cut inside a section", CutTheFirstSectionNeeded,
         "ends before its second name line"},
        {FileKind::NameList, "names: text after the last section", AppendJunk, nullptr},
        {FileKind::SavedGame, "save: a folder", MakeFolder, "is a folder, not a file"},
        {FileKind::SavedGame, "save: empty", MakeEmpty, "ends after 0 records"},
        {FileKind::SavedGame, "save: cut short", CutOneByte, "is not a whole number of 64-byte records"},
        {FileKind::SavedGame, "save: a record after the last unit",
         [](SpoiltFiles& f, FileKind k) { f.Replace(k, f.Text(k) + std::string(64, '\0')); },
         "records follow the last unit"},
    };
    // Taken before the first case spoils anything, since every repair writes from here.
    const std::map<FileKind, std::string> originals = {{FileKind::Map, Text(FileKind::Map)},
                                                       {FileKind::Scenario, Text(FileKind::Scenario)},
                                                       {FileKind::FleetList, Text(FileKind::FleetList)},
                                                       {FileKind::NameList, Text(FileKind::NameList)},
                                                       {FileKind::SavedGame, Text(FileKind::SavedGame)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil(*this, c.kind);
        const std::vector<std::string> said = MessagesLoading(c.kind);
        if (!c.message) {
            // The streamed part is evaluated only when the check fails, so front() is never called
            // on an empty list.
            EXPECT_TRUE(said.empty()) << said.front();
        } else {
            // A wrong count ends the whole test, because the first message is read next. TearDown
            // still removes the folder.
            ASSERT_EQ(said.size(), 1u);
            EXPECT_NE(said[0].find(FileOf(c.kind).filename().string()), std::string::npos) << said[0];
            EXPECT_NE(said[0].find(c.message), std::string::npos) << said[0];
        }
        // The folder made by the case is empty, so a plain remove is enough, and it must go before
        // the file can be written again.
        if (fs::is_directory(FileOf(c.kind))) fs::remove(FileOf(c.kind));
        Replace(c.kind, originals.at(c.kind));
    }
}

}  // namespace
}  // namespace kestrane
