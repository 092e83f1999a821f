// The objective sentence of a side's mission objective, as the briefing, the game selection,
// the unit purchase and the message dialog show it.
#pragma once

#include <string>

#include "state/game_state.h"

namespace kestrane {

// Side 1 the player, 2 the computer; empty for an objective kind without a sentence.
std::string ObjectiveText(const GameState& state, int side);

}  // namespace kestrane
