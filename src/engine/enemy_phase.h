// Enemy phase: the computer's whole turn. Batteries, then units on hold, then every other unit
// hunts, answers support calls or follows its state; then the port attacks, the refill of fire
// points and the groups' ages. The state rules live in enemy_states.h, the hunt in hunting.h.
#pragma once

#include "state/game.h"

namespace kestrane {

// The whole enemy phase, run inside the end of the player phase.
void RunEnemyPhase(Game& game);

}  // namespace kestrane
