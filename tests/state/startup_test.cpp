// Program start-up: globals, data root, class table and the reset state.
#include "state/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/test_game.h"

namespace kestrane {
namespace {

namespace fs = std::filesystem;

TEST(StartUp, SetsTheGlobalsAndLeavesAResetGame) {
    TestGame t;
    GameState& s = t.state();
    s.MapGrid(3, 3) = 55500;
    s.PlayerMoney = 500;
    s.Difficulty = Admiral;
    s.MapWidth = 20;
    t.game.globals.SplashShown = 1;
    StartUpInitialisation(t.game, "/some/dir");
    const FrontEndGlobals& g = t.game.globals;
    EXPECT_EQ(g.Edition, 0);
    EXPECT_EQ(g.VersionStrings[g.Edition], "Ver 1.41");
    EXPECT_EQ(g.VersionStrings, (std::array<std::string, 3>{"Ver 1.41", "Ver 2.45", "Ver 2.27"}));
    EXPECT_EQ(g.FixedLayout, (std::array<std::uint8_t, 3>{1, 1, 1}));
    EXPECT_EQ(g.EditionTechnology, (std::array<std::uint8_t, 3>{1, 0, 0}));
    EXPECT_EQ(g.GFINALE, 1);
    EXPECT_EQ(g.SplashShown, 0);
    EXPECT_EQ(g.GameDataLoaded, 0);
    EXPECT_EQ(s.FogOfWar, 1);
    EXPECT_EQ(s.UnitClassTable[2].Code, "TL");
    EXPECT_EQ(s.UnitClassTable[106].Name, "Heavy Port Artillery");
    // Reset state: the game reset (which also clears GameMode) and the campaign reset.
    EXPECT_EQ(s.MapGrid(3, 3), 0);
    EXPECT_EQ(s.MapWidth, 96);
    EXPECT_EQ(s.GameMode, 0);
    EXPECT_EQ(s.PlayerMoney, 0);
    EXPECT_EQ(s.Difficulty, Captain);
    EXPECT_EQ(s.Groups[20].GroupNo, 20);
}

TEST(StartUp, KeepsTheWholeCurrentDirectoryAsDataRoot) {
    // Longer than 40 characters: a cut root would send every path elsewhere.
    const fs::path root = fs::temp_directory_path() / ("kestrane_startup_" + std::to_string(::getpid())) /
                          "a directory name well beyond forty characters";
    fs::create_directories(root / "BAZE");
    std::ofstream(root / "BAZE" / "LEVEL.TXT") << "1 2 3 4\n";
    ASSERT_GT(root.string().size(), 40u);

    TestGame t;
    StartUpInitialisation(t.game, root);
    EXPECT_EQ(t.game.globals.GameDir, root.string());
    EXPECT_EQ(t.game.data.root(), root);
    EXPECT_TRUE(fs::exists(t.game.data.Resolve("\\baze\\level.txt")));
    // A release build's start-up writes no scenario file into the data root.
    EXPECT_FALSE(fs::exists(root / "BAZE" / "SCEN"));
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "BAZE"), fs::directory_iterator{}), 1);
    EXPECT_TRUE(t.screen.messageBoxes.empty());

    const fs::path before = fs::current_path();
    fs::current_path(root);
    TestGame t2;
    StartUpInitialisation(t2.game);
    fs::current_path(before);
    EXPECT_TRUE(fs::equivalent(t2.game.globals.GameDir, root));
    fs::remove_all(root.parent_path());
}

}  // namespace
}  // namespace kestrane
