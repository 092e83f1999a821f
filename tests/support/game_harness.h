// Whole games headless: a scenario of the default data root set up as the selection and the
// briefing do it, the battle started, and turns played by the scripted player against the
// computer until the mission ends or its turn limit passes, with the state checked after every
// order. Test code only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "support/scripted_player.h"
#include "support/test_game.h"

namespace kestrane {

struct GameRun {
    std::uint16_t scenarioId = 0;
    int kind = 0;
    bool ended = false;  // GameOver was set and the end of the mission shown
    int result = -1;     // GameResult when ended
    int turns = 0;       // GVREME at the end
    int turnLimit = 0;
    long orders = 0;
    std::vector<std::string> problems;  // the first consistency failures, with the order they followed
};

// The scenarios of the running edition's scenario file that can be played alone (death matches
// and missions), in slot order.
std::vector<ScenarioRecord> PlayableScenarios(const std::string& dataRoot);

// The last turn the objective allows: Threshold3 for the kinds graded by turn, TurnLimit else.
int ObjectiveTurnLimit(const MissionObjectiveRecord& objective);

// What else must hold in a running game besides ConsistencyProblems: group membership and
// sizes, sectors held by the groups that hold them, port tiles showing their owners.
std::vector<std::string> GameConsistencyProblems(const GameState& state);

class GameHarness {
  public:
    GameHarness(std::string dataRoot, std::uint32_t seed);
    // Sets the scenario up (slot of the scenario file) and starts the first turn.
    void SetUp(const ScenarioRecord& record);
    // Plays until the end of the mission or until `extraTurns` turns past the objective's limit.
    GameRun Play(int extraTurns = 1);

    Game& game() { return t_.game; }
    GameState& state() { return t_.state(); }
    FakeScreen& screen() { return t_.screen; }

  private:
    std::string root_;
    std::uint32_t seed_;
    TestGame t_;
    std::unique_ptr<ScriptedPlayer> player_;
    GameRun run_;
};

}  // namespace kestrane
