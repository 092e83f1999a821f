// Zones, sectors and rails (the computer opponent's view of the sea): every real zone is cut
// into bands of six rows ('H') and six columns ('V') with three rails each, and zones without a
// port get six diagonals ('K'). Built at each battle start; only OccupyingGroup changes in play.
#pragma once

#include "state/game_state.h"

namespace kestrane {

// Zone square sides beyond which the 30 sectors of a zone would not hold all bands.
inline constexpr int kMaxSectors = 30;
inline constexpr int kDiagonalSectors = 6;

// Builds the sectors and rails of the real zones 5..ZoneCount + 4.
void InitZoneLanes(GameState& state);
// The 'H' and 'V' sectors of a zone (two per whole band of six); sets SectorCount.
void BuildSectors(GameState& state, int zone);
// Ends, grade and VELICINA of every sector that exists when called.
void MeasureRails(GameState& state, int zone);
// Appends the six diagonal sectors, with their ends pulled off land.
void BuildDiagonalSectors(GameState& state, int zone);

struct Step {
    int dx = 0, dy = 0;
    bool operator==(const Step&) const = default;
};
// The one-cell diagonal step from a toward b (equal coordinates step +1).
constexpr Step StepSign(int ax, int ay, int bx, int by) {
    return {ax > bx ? -1 : 1, ay > by ? -1 : 1};
}

// Whether a cell counts as land for the computer opponent (looking through a unit to the tile
// under it). Cells off the map count as land, so no rail ends off the map.
bool IsLandForLanes(const GameState& state, int x, int y);

}  // namespace kestrane
