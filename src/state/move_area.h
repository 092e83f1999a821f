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

struct MoveAreaCell {
    std::uint8_t x = 0, y = 0;
};

// One search: its mode, unit and the frontier being built.
struct MoveAreaSearch {
    bool gridMode = false;
    UnitId unit = 0;
    int unitX = 0, unitY = 0;
    bool aircraft = false;
    std::array<MoveAreaCell, MoveAreaFrontierCapacity> next{};
    int nextCount = 0;
};

// Grid mode fills MoveRangeGrid (offsets from the unit's cell); display mode marks and draws.
void ComputeMoveArea(Game& game, UnitId unit, bool gridMode);
// show: ComputeMoveArea in display mode; otherwise HideMoveArea.
void ShowMoveArea(Game& game, UnitId unit, bool show = true);
// Takes the marks off the square of side 2 x Speed + 1 around the unit's cell.
void HideMoveArea(Game& game, UnitId unit);

// One step of a search from the frontier cell (px, py) into search.next.
void ExpandMoveAreaCell(Game& game, MoveAreaSearch& search, int px, int py);

}  // namespace kestrane
