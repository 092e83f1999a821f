// Putting test units on the map: the one way tests make a unit stand on a cell.
#pragma once

#include <optional>
#include <string>

#include "state/game.h"

namespace kestrane {

// The unit stands on (x, y): its record notes the cell and keeps the cell's word as its
// background, and the map cell holds the unit.
void PutOnMap(GameState& state, UnitId id, int x, int y);

struct Placement {
    int heading = 0;
    std::optional<std::string> name;  // nothing: "Unit <id>"
    // Where a two-cell ship's rear half stands from its front; nothing: behind its heading.
    std::optional<std::pair<int, int>> rearOffset;
};

// Fills unit id's record with the class's values (computer units start hidden) and puts it,
// with the rear half of a two-cell ship, on the map; x 0 leaves it off the map.
UnitId PlaceTestUnit(GameState& state, UnitId id, int classCode, int x, int y, const Placement& placement);
inline UnitId PlaceTestUnit(Game& game, UnitId id, int classCode, int x, int y, int heading = 0) {
    Placement placement;
    placement.heading = heading;
    return PlaceTestUnit(game.state, id, classCode, x, y, placement);
}

// A port battery of the player's on free land beside an own port with a computer destroyer on
// the sea next to it, so that the battery's scan at the next turn start waits for the player's
// target, and a free land cell near the port for a bought aircraft; the view stands centred on
// the battery, with both cells inside it. Nothing when no own port has such land.
struct BatteryBesideEnemy {
    UnitId battery = 0, enemy = 0;
    int batteryX = 0, batteryY = 0;
    int enemyX = 0, enemyY = 0;
    int freeLandX = 0, freeLandY = 0;
};
std::optional<BatteryBesideEnemy> PlaceBatteryBesideEnemy(Game& game);

}  // namespace kestrane
