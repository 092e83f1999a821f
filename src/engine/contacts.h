// Contact lists of the computer's scans (AODSTREL ordering, AGONIC) and the last-seen
// markers that hide the player's old contacts between player phases.
#pragma once

#include <cstdint>

#include "state/game.h"
#include "state/game_state.h"

namespace kestrane {

// Orders AODSTREL by priority, highest first (computer scans only).
void SortContacts(GameState& state);
// Copies the live contacts of AODSTREL into AGONIC, each player unit once.
void RememberContacts(GameState& state);

// End of the player phase: removes the old markers and hides the visible computer ships.
void HideEnemyContacts(Game& game);
// The tile code that hides the unit on its cell (a marker, or its POZADINA where no marker
// fits); records the cell in LastSeenList when a marker is placed.
std::uint16_t LastSeenTile(GameState& state, UnitId unit);
// Removes every marker from the map.
void ClearLastSeen(Game& game);

}  // namespace kestrane
