// Mission rules: victory and defeat checks and the end of the game. The mission-rules module
// fills these in; until then no mission is ever decided.
#pragma once

#include "state/game.h"

namespace kestrane {

// After each player action; sets GameOver and GameResult when the mission is decided.
void CheckMissionMidTurn(Game& game);
// After the enemy phase.
void CheckMissionEndOfTurn(Game& game);
// Closes the battle and shows the end of the mission; callers run it once GameOver is set.
void EndGame(Game& game);

}  // namespace kestrane
