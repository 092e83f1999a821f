// Unit creation: a unit's record from its class row, its place in its side's start block and
// its name. Every unit of a mission comes into being here (fleet list and purchases).
#pragma once

#include <cstdint>

#include "state/game.h"
#include "state/unit_families.h"
#include "state/unit_names.h"

namespace kestrane {

// A bought aircraft, battery or radar of the player that is alive and not yet on the map; so is
// a plane the set-up found no port for. The battle screen lists such units for placement.
bool WaitsForPlacement(const GameState& state, UnitId id);
// How many of the player's slots 1..100 hold a unit waiting for placement.
int UnitsWaitingForPlacement(const GameState& state);

// Fills unit id as a unit of the class in computer group `group` (0 for purchases), puts a
// ship into its side's start block and names it (GameType 1..3). Returns false when the unit
// is a ship that found no room in any start block: it is then left off the map with Alive 0
// (its slot stays free) and the caller reports the data error. Planes and batteries are not
// placed here. The unit's name list comes from `names` (read there on first use) or, without one,
// from disk; it is read before anything changes, so a bad list leaves the state as it was.
bool CreateUnit(Game& game, UnitId id, std::uint8_t classCode, std::uint8_t group,
                UnitNameLists* names = nullptr);

// Puts ship id (and the rear half id + 100 of a two-cell ship) into its side's start block:
// its own alliance's block, then its ally's, then the ally's block 4 columns further into the
// map. Returns false, leaving the map unchanged, when none of them has room.
bool PlaceNewUnit(Game& game, UnitId id);

// Puts unit id on cell (x, y) facing `heading`, keeping the cell's tile in POZADINA. The zone
// is carried for the callers' sake and not used. A selected unit's move-area marks are taken
// off first and put back after, so no mark is saved under the new unit.
void PutUnitOnMap(Game& game, UnitId id, int x, int y, int zone, int heading);

}  // namespace kestrane
