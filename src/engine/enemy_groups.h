// Computer groups: the group records formed from the units' GRUPA, the sector a group holds in
// its zone, the rail of each member and the rail end each member heads for.
#pragma once

#include "state/game.h"

namespace kestrane {

// Forms the groups from the computer units' GRUPA, each in the computer's start pseudo-zone.
// Expects reset groups. A unit beyond a group's four slots is not entered (the group keeps its
// first four); a unit with a group number outside 1..20 joins no group.
void BuildEnemyGroups(GameState& state);

// Lets group g take a free sector of its zone that has room for it, drawn at random, or puts
// every member on hold (STANJE 20) when there is none.
void AssignSector(Game& game, int g);

// Rails of the members: slot 1 rail 1; a pair rails 1 and 2 (1 and 3 with a two-cell ship);
// three ships with a two-cell ship or three or more small ships rails 1, 2 and 3.
void AssignRails(GameState& state, int g);

// Sends every member to the farther end of its rail in the group's sector. A member without a
// rail (SINA 0) is given rail 1.
void SetRailTargets(Game& game, int g);

// The zone a group's sector lives in: its GroupZone, or the ZONA of its first member when it
// has none.
int GroupWorkingZone(const GameState& state, int g);

}  // namespace kestrane
