// Unit classes: the class table, the class sets, the firing rings, the radar range stencils
// and the picture cells of classes. Built at start-up and on load; read-only during play.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "state/game_state.h"

namespace kestrane {

void BuildUnitClassTable(GameState& state);
void BuildRangeStencils(GameState& state);

// Index of the class's side view in the 120-by-33 class pictures; 0 for an undefined class.
std::uint8_t ClassPictureIndex(int classCode);
// Cell within the picture row that shows a port battery or radar (classes 103..109).
std::uint8_t BatteryPictureCell(int classCode);

// Unit categories by class-code range; categories 3 and 10 have no classes.
std::optional<int> ClassCategory(int classCode);
std::optional<std::pair<int, int>> CategoryClassRange(int category);

inline bool IsLargeShip(const GameState& state, int classCode) {
    return classCode >= 0 && classCode < 256 &&
           state.LargeShipClasses.test(static_cast<std::size_t>(classCode));
}

}  // namespace kestrane
