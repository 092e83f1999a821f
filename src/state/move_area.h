// Move area: the cells a unit can reach this turn. Display mode marks them on the map (tile
// code tens digit raised by 5, or the unit's POZADINA for an occupied cell); grid mode fills
// MoveRangeGrid for the path search and the mover and draws nothing.
#pragma once

#include <cstdint>

#include "state/ids.h"

namespace kestrane {

struct Game;

// Grid mode fills MoveRangeGrid (offsets from the unit's cell); display mode marks and draws.
void ComputeMoveArea(Game& game, UnitId unit, bool gridMode);
// show: ComputeMoveArea in display mode; otherwise HideMoveArea.
void ShowMoveArea(Game& game, UnitId unit, bool show = true);
// Takes the marks off the square of side 2 x Speed + 1 around the unit's cell.
void HideMoveArea(Game& game, UnitId unit);

// One step of a search from one frontier cell.
struct MoveAreaSearch;
void ExpandMoveAreaCell(Game& game, MoveAreaSearch& search, int px, int py);

}  // namespace kestrane
