// The map view's window over the map: its size in cells and which cells count as in view.
#pragma once

#include "state/game_state.h"

namespace kestrane {

inline constexpr int MapViewCols = 18;
inline constexpr int MapViewRows = 18;

// The visible window (origin + 1 .. origin + 18) plus the column left of it and the row above it.
inline bool IsCellInView(const GameState& s, int x, int y) {
    return s.ViewOriginX <= x && x <= s.ViewOriginX + MapViewCols && s.ViewOriginY <= y &&
           y <= s.ViewOriginY + MapViewRows;
}

}  // namespace kestrane
