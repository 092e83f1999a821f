// Port capture and escort arrival after a unit's move. The port-capture module fills these in;
// until then no port changes hands and no escorted unit arrives.
#pragma once

#include "state/game.h"

namespace kestrane {

// owner: the side whose ports the unit may take (2 for a player unit, 1 for a computer unit).
void CheckCapture(Game& game, UnitId unit, int owner);
// A computer unit that does not hold, early in a port-conquest mission.
void HoldPortAtStart(Game& game, UnitId unit);
// Whether the player's escorted unit has reached the objective port.
bool EscortArrived(Game& game, UnitId unit);
void RemoveArrivedUnit(Game& game, UnitId unit);

}  // namespace kestrane
