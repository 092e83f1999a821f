// Unit movement: the one routine through which every unit of either side acts in its turn
// (FinishUnitMove), and what it relies on: the reachable stop towards a destination, the
// computer's spacing rule and one animated step of one half of a unit.
#pragma once

#include <cstdint>

#include "state/game.h"

namespace kestrane {

struct MapCell {
    int x = 0, y = 0;  // (0, 0) = none
    bool operator==(const MapCell&) const = default;
};

// The caller sets X2, Y2 first (the unit's own cell to stand still and scan).
void FinishUnitMove(Game& game, UnitId unit);
// Replaces X2, Y2 by the stop reachable this turn towards them, or (0, 0); fills MoveRangeGrid.
void ComputeMoveTarget(Game& game, UnitId unit);
// The goal itself when reachable and free of computer neighbours, else the first such cell
// of the growing squares around it; (0, 0) when there is none.
MapCell NearestReachableCell(Game& game, UnitId unit, int goalX, int goalY);
// Whether (x, y) or a neighbour holds another computer unit that the moving computer unit
// must keep apart from. Never true for the player's units, corvettes, frigates and units
// heading for their zone's port.
bool HasComputerNeighbour(const GameState& state, UnitId unit, int x, int y);
// One step of one half (rearHalf: the rear of a two-cell ship) on the map and the screen.
void AnimateUnitMove(Game& game, UnitId id, int fromX, int fromY, int toX, int toY, int heading,
                     bool rearHalf);

}  // namespace kestrane
