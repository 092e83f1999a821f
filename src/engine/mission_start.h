// Mission start for a new game: the state's set-up with the engine's group builder in the
// place where the computer's groups are formed (after both fleets, before deployment).
#pragma once

#include "state/game.h"

namespace kestrane {

// SetUpMission with BuildEnemyGroups; the briefing calls this once per new mission.
void SetUpMissionWithGroups(Game& game);

}  // namespace kestrane
