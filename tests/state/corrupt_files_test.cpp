// World files that break their format, read the way the game reads them: the fleet list whose
// wanted block is cut off and a map file with a letter among its numbers each give a message
// naming the file and the reason; the set-up changes nothing before its files are sound.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/errors.h"
#include "state/fleet_list.h"
#include "state/map_file.h"
#include "state/mission_setup.h"
#include "state/resets.h"
#include "state/unit_classes.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

namespace fs = std::filesystem;

class CorruptWorldFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("kestrane_corrupt_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::copy(fs::path(KESTRANE_FIXTURES) / "setup", root, fs::copy_options::recursive);
        t.game.data = DataRoot(root);
        BuildUnitClassTable(s());
        ResetGameState(s());
        s().GameType = Mission;
        s().PlayerNation = UnitedStates;
        s().ComputerNation = ThirdReich;
        s().MapNumber = 7;
        s().CurrentScenario.Id = 101;
        s().MapGrid(1, 1) = 1234;  // must survive a refused set-up
    }
    void TearDown() override { fs::remove_all(root); }
    GameState& s() { return t.state(); }
    std::string Read(const std::string& relative) {
        std::ifstream in(root / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root / relative, std::ios::binary) << text;
    }

    fs::path root;
    TestGame t;
};

TEST_F(CorruptWorldFiles, FleetListWithItsBlockCutOffStopsTheSetUpBeforeAnythingChanges) {
    const std::string text = Read("BAZE/TAKT.TXT");
    Write("BAZE/TAKT.TXT",
          text.substr(0, text.find("101 player")) + "101 player: nothing follows\n0\n63 1\n");
    try {
        SetUpMission(t.game, nullptr);
        FAIL() << "no error";
    } catch (const DataFileError& e) {
        EXPECT_EQ(e.file(), kFleetListPath);
        EXPECT_NE(e.reason().find("101"), std::string::npos) << e.reason();
    }
    EXPECT_EQ(s().MapGrid(1, 1), 1234);
    EXPECT_EQ(s().BrBROD, 0);
    EXPECT_EQ(s().ComputerUnitCount, 0);
    EXPECT_EQ(t.screen.Count("LoadTextureImages"), 0);
}

TEST_F(CorruptWorldFiles, FleetListWithoutTheScenariosBlockGivesThatSideNoUnits) {
    const std::string text = Read("BAZE/TAKT.TXT");
    const std::size_t from = text.find("101 player"), to = text.find("102 computer");
    Write("BAZE/TAKT.TXT", text.substr(0, from) + text.substr(to));
    SetUpMission(t.game, nullptr);
    EXPECT_EQ(s().BrBROD, 0);
    EXPECT_GT(s().ComputerUnitCount, 0);
    EXPECT_TRUE(t.screen.messageBoxes.empty());
}

TEST_F(CorruptWorldFiles, MapFileWithALetterInItsNumbersIsReportedWithItsNameAndLine) {
    const std::string map = "BAZE/ZEM/F7_OST.TXT";
    std::string text = Read(map);
    const std::size_t line2 = text.find('\n') + 1;
    text.insert(line2, "1 1O ");
    Write(map, text);
    InitMapGrid(s());
    LoadMapFile(t.game, 7);
    ASSERT_EQ(t.screen.messageBoxes.size(), 1u);
    const std::string& box = t.screen.messageBoxes[0];
    EXPECT_EQ(box.rfind(std::string(kMapLoadFailedMessage) + "\n", 0), 0u) << box;
    EXPECT_NE(box.find("F7_OST.TXT"), std::string::npos) << box;
    EXPECT_NE(box.find("\"1O\" is not a number at line 2"), std::string::npos) << box;
    EXPECT_EQ(s().PortCount(), 0) << "nothing after the bad line was read";
}

}  // namespace
}  // namespace kestrane
