// The computer unit's state rules (STANJE): rail ends and passes, zone arrival, the patrol point
// of an aircraft, and the zone changes of groups. Read and written only by the enemy phase, the
// hunt and the port rules; the phase itself lives in enemy_phase.h.
#pragma once

#include "state/game.h"

namespace kestrane {

// STANJE values of a computer unit.
enum EnemyUnitState : std::uint8_t {
    StateNew = 0,
    StateToRail = 1,
    StatePatrol = 2,
    StateToZone = 10,
    StateInZone = 11,
    StateToZonePort = 12,
    StateHold = 20,
};

// The draws AircraftPatrolPoint makes before it gives up; the aircraft then scans from its cell.
inline constexpr int kPatrolPointDraws = 64;

constexpr int NonNegative(int v) {
    return v < 0 ? 0 : v;
}

// The zone's square centre; (0, 0) for a zone number outside the table.
struct ZoneCentre {
    int x = 0, y = 0;
};
ZoneCentre CentreOfZone(const GameState& state, int zone);

// After a move in state 1: patrol once the rail's row, column or far end is reached.
void CheckRailEnd(GameState& state, UnitId unit);
// Before a move in state 2: turns the goal at each end of the rail and counts the pass.
void FollowRail(GameState& state, UnitId unit);
// After a move in state 10: in the zone (11), or off to the zone's port when the player holds it (12).
void CheckZoneArrival(GameState& state, UnitId unit);
// Draws the aircraft's next goal: its Speed or half of it in one of eight directions, on sea.
void AircraftPatrolPoint(Game& game, UnitId unit);

bool ShouldChangeZone(Game& game, UnitId unit);
bool ZoneWithRoom(const GameState& state, UnitId unit);
// Moves the unit's group to a linked zone that has room, drawn at random.
void ChangeZone(Game& game, UnitId unit);
// Sends every live member of group g toward the centre of its zone (state 10).
void SendGroupToZone(GameState& state, int g);

// Whether a group number names a group of the table.
inline bool IsGroupNumber(int g) {
    return g >= 1 && g <= MaxGroups;
}
inline bool IsZoneNumber(int z) {
    return z >= 1 && z <= MaxZones;
}
// Real zones 5..ZoneCount + 4 (held to the table) without a port.
int PortlessZoneCount(const GameState& state);
// Groups 1..GroupCount whose GroupZone is z.
int GroupsInZone(const GameState& state, int z);
// Whether zone z has a free sector with room for a group of that size.
bool HasFittingSector(const GameState& state, int z, int groupSize);

}  // namespace kestrane
