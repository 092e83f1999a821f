// Bringing a test game to where the player starts one: the state as the main menu leaves it,
// and a scenario row taken over as the game selection does it (before the briefing's set-up).
// The one way tests, tools and benchmarks do both.
#pragma once

#include <filesystem>

#include "state/game.h"
#include "state/resets.h"
#include "state/scenario_file.h"
#include "state/unit_classes.h"

namespace kestrane {

// The data root, the class and range tables built, both resets run.
inline void PrepareMenuState(Game& game, const std::filesystem::path& root) {
    game.data = DataRoot(root);
    game.globals.GameDir = root.string();
    BuildUnitClassTable(game.state);
    BuildRangeStencils(game.state);
    ResetGameState(game.state);
    ResetCampaignState(game.state);
}

// The row's kind, slot, ID, map and nations.
inline void SelectScenarioRow(GameState& s, const ScenarioRecord& record) {
    s.GameType = record.Type;
    s.ScenarioSlot = record.Slot;
    s.ScenarioId = record.Id;
    s.MapNumber = record.MapNumber;
    s.PlayerNation = record.PlayerNation;
    s.ComputerNation = record.ComputerNation;
}

// The row selected, the scenario read from the file into the state and the start money.
inline void TakeOverScenario(Game& game, const ScenarioRecord& record) {
    SelectScenarioRow(game.state, record);
    LoadScenario(game, record.Slot);
    game.state.PlayerMoney = record.StartMoney;
}

}  // namespace kestrane
