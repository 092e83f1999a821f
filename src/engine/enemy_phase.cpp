// Enemy phase placeholder: filled by the computer-opponent module.
#include "engine/enemy_phase.h"

namespace kestrane {

void RunEnemyPhase(Game&) {}

}  // namespace kestrane
