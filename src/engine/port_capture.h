// Port capture, air placement and escort arrival: a warship ending its move on a port of the
// other side takes it; where bought planes and batteries may go; the escorted units that reach
// their port in an escort mission.
#pragma once

#include "state/game.h"

namespace kestrane {

// owner: the side whose ports the unit may take (2 for a player unit, 1 for a computer unit).
void CheckCapture(Game& game, UnitId unit, int owner);
// Whether the unit (or a rear half, by its own id) took a port of that owner on its cell.
bool PortCaptureAt(Game& game, UnitId unit, int owner);
// Hands port p (1-based) to the other side: tile, owner, award, message.
void FlipPortOwner(Game& game, int port);
// The first group of the port's zone takes a sector there (11); the capturer holds the port (20).
void GroupsReactToCapture(GameState& state, int port, UnitId capturer);
// A computer unit that does not hold, early in a port-conquest mission.
void HoldPortAtStart(Game& game, UnitId unit);

// Whether a bought aircraft may take off from (x, y): a free land cell within 3 of an own port.
bool CanPlaceAircraft(Game& game, int x, int y, int owner);
// Whether some player port has a free land cell within 3 columns and rows of it.
bool PortPlacementCells(const GameState& state);
// How many cells would take a bought aircraft or battery now: land without a unit within 3
// cells of an own port, each counted once, less the take-off cells of aircraft that have acted.
int PlacementCellCount(const GameState& state);
// Whether the air deployment has work: units wait for placement and a cell would take one.
// Without a cell the deployment would hold the turn for good, so it stays off.
bool DeploymentCanGoOn(const GameState& state);

// Whether the player's escorted unit has reached the objective port.
bool EscortArrived(const GameState& state, UnitId unit);
// Takes the delivered unit off the map and counts it (no loss).
void RemoveArrivedUnit(Game& game, UnitId unit);

// Overloads kept for the mover's calls.
inline bool EscortArrived(Game& game, UnitId unit) {
    return EscortArrived(game.state, unit);
}

}  // namespace kestrane
