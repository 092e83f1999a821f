// LOAD GAME's game-state side: the class table rebuilt, the saved game read, then the flags a
// loaded game's briefing and battle screen expect and the computer's groups formed anew.
#pragma once

#include "state/game.h"

namespace kestrane {

// Rebuilds the unit-class table and shows the load dialog. When a game was loaded: GameOver 0,
// RedrawAfterLoad and LoadedGame 1, and the groups formed from the units' GRUPA, starting from
// empty group records (groups are not part of the file); when bought units still wait for
// placement, AirDeploymentMode 1 and UnitsToDeploy their number. Returns whether a game was loaded;
// a cancelled dialog or a refused file leaves the rest of the state as it was.
bool LoadGameFlow(Game& game);

}  // namespace kestrane
