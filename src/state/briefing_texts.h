// The objective sentences and purchase-restriction lines that the briefing, the game selection,
// the unit purchase and the message dialog show. Pure texts from the game state.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/game_state.h"

namespace kestrane {

// The sentence of MissionObjectives[side] (1 the player, 2 the computer); empty for kind 0 and
// for a kind without a sentence.
std::string ObjectiveText(const GameState& state, int side);

// The two lines of a purchase-restriction code; a scenario named with "FREE HUNT" always gets
// the free-hunt warning instead.
std::array<std::string, 2> RestrictionTexts(const GameState& state, std::uint8_t code);

// " TURNS", " FRIENDLY PORTS", " ESCORTED SHIPS" or nothing: what the victory thresholds of an
// objective of that kind count.
std::string ThresholdUnit(std::uint8_t kind);

// "CADET", "CAPTAIN", "ADMIRAL"; empty for any other value.
std::string DifficultyName(std::uint8_t difficulty);

}  // namespace kestrane
