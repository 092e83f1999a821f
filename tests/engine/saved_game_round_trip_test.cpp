// Saved games in real play: default-data missions saved at the start of several turns as the
// turn message's SAVE GAME does it, loaded through LOAD GAME's flow into a fresh game, compared
// with the game that was saved, and played on to the end of the mission.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "engine/load_game_flow.h"
#include "engine/turn_sequence.h"
#include "engine/zone_lanes.h"
#include "state/move_area.h"
#include "state/resets.h"
#include "state/saved_game.h"
#include "state/unit_classes.h"
#include "state/unit_creation.h"
#include "state/unit_families.h"
#include "support/game_harness.h"
#include "support/saved_game_checks.h"
#include "support/scenario_setup.h"

namespace kestrane {
namespace {

namespace fs = std::filesystem;
// Saves a running mission to a temporary folder, loads the file into a separate TestGame and
// compares the result with a copy of the state taken just before the save. The fake screen
// supplies the file names: saveAnswer for the save and openAnswer for the load. A save holds the
// turn before the current one, and StartPlayerTurn brings the loaded game back to the turn that
// was being played. Marks of the selected unit's move area are not part of a file, so they must be
// off the map when the copy is taken.
const std::string kRoot = KESTRANE_DATA_ROOT;

// The process id keeps parallel runs apart and the serial keeps calls within one process apart:
// process 812 gets kestrane_rt_812_1 and then kestrane_rt_812_2. The caller removes the folder.
fs::path TempFolder() {
    static int serial = 0;
    fs::path p = fs::temp_directory_path() /
                 ("kestrane_rt_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    fs::create_directories(p);
    return p;
}

// The turn message's SAVE GAME: the previous turn is saved.
void SaveAtStartOfTurn(Game& game, FakeScreen& screen, const fs::path& file) {
    screen.saveAnswer = file.string();
    // Lowered only for the save and raised again afterwards: at turn 4 the file holds turn 3,
    // while the running game stays at 4 and can be played on.
    --game.state.GVREME;
    SaveGame(game);
    ++game.state.GVREME;
}

// The groups as the set-up forms them: live non-battery computer units by GRUPA in slot order,
// each group in the computer's start pseudo-zone with no sector and age 0.
void ExpectGroupsRebuilt(const GameState& s) {
    // Stays 0 if no start zone belongs to the computer's alliance; if several do, the last one
    // counts.
    int zone = 0;
    for (int z = 1; z <= StartZoneCount; ++z)
        if (s.Zones[z].StartAlliance == NationAlliance(s.ComputerNation)) zone = z;
    for (int g = 1; g <= MaxGroups; ++g) {
        std::vector<UnitId> members;
        for (int slot = 1; slot <= s.ComputerUnitCount; ++slot) {
            const UnitRecord& u = s.Units[ComputerUnitId(slot)];
            // A group takes at most four members and the lowest slots win: units in slots 2, 5, 7,
            // 8 and 9 with the same GRUPA give 2, 5, 7 and 8. Batteries are left out even if they
            // carry a group number.
            if (u.Alive && u.GRUPA == g && !BatteryClasses.Has(u.TIP) && members.size() < 4)
                members.push_back(ComputerUnitId(slot));
        }
        const GroupRecord& r = s.Groups[g];
        EXPECT_EQ(r.GroupSize, members.size()) << "group " << g;
        // BRODOVI counts from 1, and the places after the last member must be 0 so that no id from
        // an earlier game is left behind.
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(r.BRODOVI[static_cast<long>(i + 1)], i < members.size() ? members[i] : 0);
        EXPECT_EQ(r.GroupSector, 0);
        EXPECT_EQ(r.T, 0);
        // Empty groups are not held to any zone.
        if (!members.empty()) {
            EXPECT_EQ(r.GroupZone, zone) << "group " << g;
        }
    }
}

// Plays a loaded game on from its battle start to the end of the mission.
int PlayLoadedToTheEnd(TestGame& l, std::uint32_t seed) {
    GameState& s = l.state();
    // The lanes and the game mode are set before StartPlayerTurn, which opens the turn the
    // scripted player then acts in.
    InitZoneLanes(s);
    s.GameMode = 1;
    ScriptedPlayer player(l.game, l.screen, seed);
    StartPlayerTurn(l.game);
    // One turn of grace past the objective's limit, so a mission that does not end by itself still
    // stops the loop. With a limit of 12, play goes on through turn 13.
    const int limit = ObjectiveTurnLimit(s.MissionObjectives[1]) + 1;
    int orders = 0;
    while (s.GameOver == 0 && s.GVREME <= limit) {
        player.PlayPhase([&] {
            ++orders;
            // An ASSERT inside the lambda leaves only the lambda, which is why the loop checks for
            // a fatal failure after the phase.
            const auto problems = GameConsistencyProblems(s);
            ASSERT_TRUE(problems.empty()) << "turn " << s.GVREME << ": " << problems.front();
        });
        if (::testing::Test::HasFatalFailure()) break;
    }
    return orders;
}

TEST(SavedGameInPlay, SavedAtSeveralTurnsLoadsAsSavedAndPlaysOnToTheEnd) {
    const fs::path folder = TempFolder();
    int roundTrips = 0, ended = 0;
    const std::vector<ScenarioRecord> scenarios = PlayableScenarios(kRoot);
    // Takes every 17th scenario. The count of round trips is read only between scenarios, so a
    // scenario once begun still makes its saves at turns 2, 4 and 6 and the total may pass six.
    for (std::size_t i = 0; i < scenarios.size() && roundTrips < 6; i += 17) {
        const ScenarioRecord& r = scenarios[i];
        SCOPED_TRACE("scenario " + std::to_string(r.Id));
        GameHarness h(kRoot, 4000 + r.Id);
        h.SetUp(r);
        GameState& s = h.state();
        ScriptedPlayer player(h.game(), h.screen(), r.Id);
        while (s.GameOver == 0 && s.GVREME <= 6) {
            if (s.GVREME % 2 == 0) {
                SCOPED_TRACE("turn " + std::to_string(s.GVREME));
                const fs::path file =
                    folder / ("Game " + std::to_string(r.Id) + " T" + std::to_string(s.GVREME));
                // What the file must give back: the state without the selection's move-area marks.
                const UnitId selected = s.GMARKobj;
                // The marks are taken off for the copy and put back at once. The save then runs
                // with them on the map, so this also checks that they do not reach the file.
                if (selected != 0) HideMoveArea(h.game(), selected);
                const auto saved = std::make_unique<GameState>(s);
                if (selected != 0) ShowMoveArea(h.game(), selected, true);
                SaveAtStartOfTurn(h.game(), h.screen(), file);
                ASSERT_TRUE(h.screen().messageBoxes.empty()) << h.screen().messageBoxes.front();

                TestGame l;
                PrepareMenuState(l.game, kRoot);
                l.screen.openAnswer = SaveFilePathFor(folder, file.filename().string()).string();
                // Set to 1 so that the check after the load shows the flow itself clearing it.
                l.state().GameOver = 1;
                ASSERT_TRUE(LoadGameFlow(l.game))
                    << (l.screen.messageBoxes.empty() ? "" : l.screen.messageBoxes[0]);
                EXPECT_EQ(l.state().GameOver, 0);
                EXPECT_EQ(l.state().RedrawAfterLoad, 1);
                EXPECT_EQ(l.state().LoadedGame, 1);
                // The copy was taken at the current turn and the file one turn lower, so a copy at
                // turn 4 goes with a loaded turn 3.
                EXPECT_EQ(l.state().GVREME, saved->GVREME - 1);
                ExpectLoadedAsSaved(*saved, l.state());
                ExpectGroupsRebuilt(l.state());
                ++roundTrips;

                if (s.GVREME == 4) {
                    // The saved turn is played again, then on to the end.
                    const int orders = PlayLoadedToTheEnd(l, r.Id);
                    // A fatal failure in the helper does not stop this test by itself, so it is
                    // checked here.
                    ASSERT_FALSE(::testing::Test::HasFatalFailure());
                    EXPECT_GT(orders, 0);
                    std::cout << "scenario " << r.Id << ": loaded at turn 4, played " << orders
                              << " orders to turn " << l.state().GVREME
                              << (l.state().GameOver ? ", mission ended" : "") << "\n";
                    EXPECT_GE(l.state().GVREME, 4);
                    // Counts only missions that were really over; the helper may also have stopped
                    // at its turn limit.
                    if (l.state().GameOver != 0) ++ended;
                }
            }
            // The first game goes on from where it was, so later saves come from a game that was
            // never loaded.
            player.PlayPhase();
        }
    }
    // Without this, a loop that found no scenarios or made no saves would pass unnoticed.
    EXPECT_GE(roundTrips, 4);
    EXPECT_GE(ended, 1) << "at least one loaded game reaches the end of its mission";
    // With an error code, a failed clean-up does not throw and cannot fail the test.
    std::error_code ec;
    fs::remove_all(folder, ec);
}

TEST(SavedGameInPlay, LoadedTurnStartsAgainAtTheSavedTurnPlusOne) {
    const fs::path folder = TempFolder();
    const ScenarioRecord r = PlayableScenarios(kRoot).front();
    GameHarness h(kRoot, 99);
    h.SetUp(r);
    ScriptedPlayer player(h.game(), h.screen(), 5);
    while (h.state().GVREME < 8 && h.state().GameOver == 0) player.PlayPhase();
    // The loop above also stops when the mission ends, and then there would be no turn 8 to save.
    ASSERT_EQ(h.state().GVREME, 8) << "the mission lasts to turn 8";
    SaveAtStartOfTurn(h.game(), h.screen(), folder / "Eight");

    TestGame l;
    PrepareMenuState(l.game, kRoot);
    // The name was given as Eight, but the file on disk is in lower case with the extension .sav.
    l.screen.openAnswer = (folder / "eight.sav").string();
    ASSERT_TRUE(LoadGameFlow(l.game));
    EXPECT_EQ(l.state().GVREME, 7);
    InitZoneLanes(l.state());
    l.state().GameMode = 1;
    // The file holds turn 7, and starting the player's turn raises it to 8, the turn on which the
    // game was saved.
    StartPlayerTurn(l.game);
    EXPECT_EQ(l.state().GVREME, 8);
    std::error_code ec;
    fs::remove_all(folder, ec);
}

TEST(SavedGameInPlay, UnitsStillWaitingForPlacementComeBackToBePlaced) {
    const fs::path folder = TempFolder();
    const ScenarioRecord r = PlayableScenarios(kRoot).front();
    GameHarness h(kRoot, 7);
    h.SetUp(r);
    GameState& s = h.state();
    // Bought at the briefing and not yet placed: a fighter, a battery and a radar.
    std::vector<UnitId> bought;
    for (std::uint8_t cls : {80, 100, 108}) {
        // Takes the slot just above the mark, which is raised only after the unit exists: a mark
        // of 12 gives slots 13, 14 and 15.
        const UnitId id = PlayerUnitId(s.BrBROD + 1);
        ASSERT_TRUE(CreateUnit(h.game(), id, cls, 0));
        s.BrBROD = static_cast<std::uint8_t>(s.BrBROD + 1);
        bought.push_back(id);
    }
    // Set by hand, because the units were made with CreateUnit and not through
    // CreatePurchasedUnits.
    s.AirDeploymentMode = 1;
    if (s.GMARKobj != 0) HideMoveArea(h.game(), s.GMARKobj);  // the file holds no marks
    s.GMARKobj = 0;
    const auto saved = std::make_unique<GameState>(s);
    SaveAtStartOfTurn(h.game(), h.screen(), folder / "Waiting");

    TestGame l;
    PrepareMenuState(l.game, kRoot);
    l.screen.openAnswer = (folder / "waiting.sav").string();
    ASSERT_TRUE(LoadGameFlow(l.game)) << (l.screen.messageBoxes.empty() ? "" : l.screen.messageBoxes[0]);
    ExpectLoadedAsSaved(*saved, l.state());
    EXPECT_EQ(l.state().AirDeploymentMode, 1) << "the battle screen lists them again";
    EXPECT_EQ(l.state().UnitsToDeploy, 3);
    for (UnitId id : bought) EXPECT_TRUE(WaitsForPlacement(l.state(), id)) << id;

    // Saved after the player lost every port: no cell would take them, so no deployment holds
    // the turn.
    for (int port = 1; port <= s.PortCount(); ++port)
        if (s.Ports[port].Owner == OwnerPlayer) s.Ports[port].Owner = OwnerComputer;
    // The first game still has AirDeploymentMode 1 here, so the 0 found after loading is decided
    // by the load from the ports and cells.
    SaveAtStartOfTurn(h.game(), h.screen(), folder / "NoPort");
    TestGame n;
    PrepareMenuState(n.game, kRoot);
    n.screen.openAnswer = (folder / "noport.sav").string();
    ASSERT_TRUE(LoadGameFlow(n.game));
    EXPECT_EQ(UnitsWaitingForPlacement(n.state()), 3);
    EXPECT_EQ(n.state().AirDeploymentMode, 0);

    // Placed before the save: nothing waits, no deployment after the load.
    for (std::size_t i = 0; i < bought.size(); ++i) s.Units[bought[i]].Alive = 0;
    s.AirDeploymentMode = 0;
    SaveAtStartOfTurn(h.game(), h.screen(), folder / "Placed");
    TestGame p;
    PrepareMenuState(p.game, kRoot);
    p.screen.openAnswer = (folder / "placed.sav").string();
    ASSERT_TRUE(LoadGameFlow(p.game));
    EXPECT_EQ(p.state().AirDeploymentMode, 0);
    EXPECT_EQ(p.state().UnitsToDeploy, 0);
    std::error_code ec;
    fs::remove_all(folder, ec);
}

TEST(SavedGameInPlay, CancelledOrRefusedLoadLeavesTheGroupsAlone) {
    TestGame l;
    PrepareMenuState(l.game, kRoot);
    // Blanked so that the count of defined classes below shows the table being rebuilt even when
    // the load is cancelled.
    l.state().UnitClassTable.Fill(UnitClassRecord{});
    // A value that rebuilding the groups would overwrite; it must outlast both failed loads.
    l.state().Groups[3].GroupSize = 2;
    l.state().GameOver = 1;
    EXPECT_FALSE(LoadGameFlow(l.game));  // cancelled
    EXPECT_EQ(l.state().GameOver, 1);
    EXPECT_EQ(l.state().Groups[3].GroupSize, 2);
    int defined = 0;
    for (long c = 0; c <= 150; ++c) defined += l.state().UnitClassTable[c].Defined() ? 1 : 0;
    EXPECT_EQ(defined, 50) << "the class table is rebuilt first";

    const fs::path folder = TempFolder();
    l.screen.openAnswer = (folder / "missing.sav").string();
    EXPECT_FALSE(LoadGameFlow(l.game));
    // Exactly one box: the cancelled load before it must not have reported anything.
    ASSERT_EQ(l.screen.messageBoxes.size(), 1u);
    EXPECT_NE(l.screen.messageBoxes[0].find("missing.sav: cannot be opened"), std::string::npos);
    EXPECT_EQ(l.state().LoadedGame, 0);
    EXPECT_EQ(l.state().Groups[3].GroupSize, 2);
    std::error_code ec;
    fs::remove_all(folder, ec);
}

}  // namespace
}  // namespace kestrane
