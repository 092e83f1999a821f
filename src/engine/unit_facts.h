// Small facts about a unit that every engine module asks: which half an id draws, whether a
// cell is on the loaded map, and the name a unit goes by in the battle log.
#pragma once

#include <string>

#include "state/game_state.h"
#include "state/screen_services.h"

namespace kestrane {

inline UnitHalf HalfOfId(UnitId id) {
    return IsRearHalfId(id) ? UnitHalf::Rear : UnitHalf::Front;
}

// A cell of the loaded map (1..MapWidth, 1..MapHeight).
bool IsOnMap(const GameState& state, int x, int y);
// The class's two-letter code, a blank and the unit's name without outer blanks.
std::string UnitLogName(const GameState& state, UnitId id);

}  // namespace kestrane
