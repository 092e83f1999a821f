// Turn sequence: the start of the player's turn, the choice of the next unit to act, the end
// of the player phase with the enemy phase inside it, and the selection and view services.
#pragma once

#include "state/game.h"

namespace kestrane {

// The visible window of the map view, in cells.
inline constexpr int ViewCols = 18;
inline constexpr int ViewRows = 18;

void StartPlayerTurn(Game& game);
// After every completed player action; ends the player phase when no unit is left.
void SelectNextUnit(Game& game);
void EndPlayerPhase(Game& game);
// Removes the selection of GMARKobj.
void DeselectUnit(Game& game);
// Marks GMARKobj (set by the caller) as selected on its cell (x, y).
void SelectUnitAt(Game& game, int x, int y);
// Scrolls the view so that the unit is well inside it.
void CenterViewOn(Game& game, UnitId unit);

}  // namespace kestrane
