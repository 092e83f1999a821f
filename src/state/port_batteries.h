// The computer's port batteries (U1_RESET, battery part): how many batteries each computer port
// gets, of which classes, and the free land cell near a port each one stands on.
#pragma once

#include <cstdint>

#include "state/game.h"
#include "state/game_state.h"

namespace kestrane {

// A map cell; (0, 0) stands for "none".
struct GridCell {
    std::int32_t x = 0, y = 0;
    bool operator==(const GridCell&) const = default;
};

// Room for the cells of every square around a point up to radius 3 (9 + 25 + 49) and more.
inline constexpr int kCandidateCapacity = 121;

// Gives each computer port per100 div 100 batteries and one more with chance
// (per100 mod 100 + 1) / 101, classes 100 + 3 x Random(types), each on a free land cell within
// 3 cells. Batteries take the computer slots after the fleet; when the slots are full no
// further battery is placed. A types value that could draw a class beyond the last battery or
// radar class (above 4) is a range-check failure and places nothing.
void PlaceEnemyPortArtillery(Game& game, int per100, int types);

// Makes unit id of the class on cell (cx, cy) without name, group or bonuses. Every index is
// checked before anything is written.
void CreateEnemyObject(GameState& state, UnitId id, std::uint8_t classCode, GridCell cell);

// A random land cell within `radius` (ring distance) of (x, y) that holds no unit, drawn from the
// squares of every size 1..radius so that nearer cells are drawn more often; (0, 0) when none.
// The candidate list stops growing at its capacity.
GridCell RandomFreeCellNear(Game& game, int x, int y, int radius);

}  // namespace kestrane
