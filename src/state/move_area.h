// Move area: the cells a unit can reach this turn. Display mode marks them on the map (tile
// code tens digit raised by 5, or the unit's POZADINA for an occupied cell) and draws them;
// grid mode fills MoveRangeGrid for the path search and the mover and draws nothing.
#pragma once

#include <array>
#include <cstdint>

#include "state/ids.h"

namespace kestrane {

struct Game;

// The deepest search the offset grid can hold; faster units are searched this far only.
inline constexpr int MoveAreaMaxSteps = 10;
inline constexpr int MoveAreaFrontierCapacity = 400;

// Plain data: a frontier entry is written before it is read.
struct MoveAreaCell {
    std::uint8_t x, y;
};

// One search: its mode, unit, map size and its two frontier lists (the current one and the
// next one being built).
struct MoveAreaSearch {
    bool gridMode = false;
    UnitId unit = 0;
    int unitX = 0, unitY = 0;
    int width = 0, height = 0;
    bool aircraft = false;
    std::array<MoveAreaCell, MoveAreaFrontierCapacity> lists[2];
    int counts[2] = {0, 0};
    int next = 1;  // index of the list being built
};

// Grid mode fills MoveRangeGrid (offsets from the unit's cell); display mode marks and draws.
void ComputeMoveArea(Game& game, UnitId unit, bool gridMode);
// show: ComputeMoveArea in display mode; otherwise HideMoveArea.
void ShowMoveArea(Game& game, UnitId unit, bool show = true);
// Takes the marks off the square of side 2 x Speed + 1 around the unit's cell.
void HideMoveArea(Game& game, UnitId unit);

// One step of a search from the frontier cell (px, py) into the next frontier list.
void ExpandMoveAreaCell(Game& game, MoveAreaSearch& search, int px, int py);

}  // namespace kestrane
