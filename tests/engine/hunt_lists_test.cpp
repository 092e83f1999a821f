// The enemy phase's hunt lists: whole games and crowded practice battles played with every
// answer to a hunt or support call worked out twice, from the lists and by the scan over every
// computer slot; any difference throws.
#include <gtest/gtest.h>

#include "engine/hunting.h"
#include "engine/turn_sequence.h"
#include "support/game_harness.h"
#include "support/scripted_player.h"

namespace kestrane {
namespace {

struct CrossCheckedHunts : ::testing::Test {
    void SetUp() override { HuntLists::crossCheck = true; }
    void TearDown() override { HuntLists::crossCheck = false; }
};

TEST_F(CrossCheckedHunts, EveryScenarioPlaysToItsEndWithTheSameAnswers) {
    const std::string root = KESTRANE_DATA_ROOT;
    for (const ScenarioRecord& r : PlayableScenarios(root)) {
        GameHarness h(root, 7100 + r.Id);
        h.SetUp(r);
        GameRun run;
        ASSERT_NO_THROW(run = h.Play()) << "scenario " << r.Id;
        EXPECT_TRUE(run.problems.empty()) << "scenario " << r.Id;
    }
}

TEST_F(CrossCheckedHunts, CrowdedBattlesGiveTheSameAnswers) {
    for (const int computerUnits : {40, 100})
        for (const bool islands : {false, true}) {
            TestGame t;
            BuildPracticeMission(t.game, PracticeMission{96, 60, computerUnits, islands});
            ScriptedPlayer player(t.game, t.screen, 5);
            StartPlayerTurn(t.game);
            for (int turn = 0; turn < 10 && t.state().GameOver == 0; ++turn)
                ASSERT_NO_THROW(player.PlayPhase()) << computerUnits << " units, islands " << islands;
        }
}

}  // namespace
}  // namespace kestrane
