// Mission start: joins the state's set-up and the engine's groups.
#include "engine/mission_start.h"

#include "engine/enemy_groups.h"
#include "state/mission_setup.h"

namespace kestrane {

void SetUpMissionWithGroups(Game& game) {
    SetUpMission(game, &BuildEnemyGroups);
}

}  // namespace kestrane
