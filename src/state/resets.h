// Game resets (U1_RESET): bring the shared state back to the start of a mission (game reset)
// or of a series of missions (campaign reset). Touch nothing else.
#pragma once

#include "state/game_state.h"

namespace kestrane {

// Empties what belongs to one mission: map layers, unit records, groups, ports, objectives,
// lists and the mission's scalars. A campaign keeps the player's nation.
void ResetGameState(GameState& state);

// Empties what belongs to a series of missions: money, score, result, nation, difficulty
// (back to "CAPTAIN") and the campaign record.
void ResetCampaignState(GameState& state);

}  // namespace kestrane
