// Deployment at mission set-up: the player's special placements, the dispersal of computer
// groups into the patrol zones, the groups stationed at computer ports and the planes based at
// their side's ports. Every random search is bounded: when it cannot succeed the unit or group
// stays where it is.
#pragma once

#include <optional>
#include <utility>

#include "state/game.h"

namespace kestrane {

inline constexpr std::uint8_t kStatePatrol = 11;     // STANJE of a deployed computer ship
inline constexpr std::uint8_t kStateGuardPort = 12;  // ... when the player must conquer ports

void PlaceSpecialUnits(Game& game);
void DisperseComputerGroups(Game& game);
void GuardComputerPorts(Game& game);
void PlaceAircraftAtPorts(Game& game);

// The classes a dispersal selector stands for: v for 1..100, v - 100 .. v - 91 for 101..200,
// 10..49 for 210, none for 0 (and for the values no rule gives).
std::optional<std::pair<int, int>> DispersalClassRange(int selector);

// Stations group g's members near the top-left corner of its zone.
void StationGroup(Game& game, int g);
// Moves a member to (x, y) facing south, its rear half one row above.
void StationGroupMember(Game& game, UnitId id, int x, int y);
// Bases plane id, the k-th of its side, at an own port: the first planes at different ports.
// Returns false, leaving the plane off the map, when no own port has a free land cell near it.
bool PlaceUnitNearPort(Game& game, UnitId id, int k);
// Puts a plane on cell (x, y) facing north.
void PutUnitOnCell(GameState& state, UnitId id, int x, int y);

}  // namespace kestrane
