// Enemy phase: the computer's whole turn. The opponent module fills this in; until then the
// computer's units stand still.
#pragma once

#include "state/game.h"

namespace kestrane {

// The whole enemy phase, run inside the end of the player phase.
void RunEnemyPhase(Game& game);

}  // namespace kestrane
