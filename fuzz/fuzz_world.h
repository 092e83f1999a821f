// The small world the saved-game fuzz target loads against: a scenario file of two missions and
// their maps (20 by 20 with ports, 12 by 12), written to a temporary data root, and the state
// as the menu leaves it before LOAD GAME.
#pragma once

#include <filesystem>

#include "state/game_state.h"

namespace kestrane {

// Writes the data root once per process and returns it.
const std::filesystem::path& FuzzDataRoot();

// Class table built, both resets run.
GameState FuzzMenuState();

// A game on mission 1 with units of both sides (two-cell ships among them), a loss, a marker and
// a captured port: the state a seed save is taken from.
void BuildFuzzSeedGame(GameState& state);

}  // namespace kestrane
