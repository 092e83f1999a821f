// Mission rules: victory and defeat checks and the end of the game. Only the player's
// objective (MissionObjectives[1]) is ever consulted.
#pragma once

#include "state/game.h"

namespace kestrane {

// After each player action; sets GameOver and GameResult when the mission is decided.
void CheckMissionMidTurn(Game& game);
// After the enemy phase.
void CheckMissionEndOfTurn(Game& game);
// Scores the mission, keeps the campaign's books, clears the log and shows the end of the
// mission; callers run it once GameOver is set.
void EndGame(Game& game);

// The grade of a result reached in turn `turn` against thresholds that are last turns
// (t1 <= t2 <= t3); `current` stands past t3.
std::uint8_t GradeByTurn(std::uint8_t current, int turn, const MissionObjectiveRecord& objective);
// The grade of a count against descending thresholds (t1 >= t2 >= t3); `current` stands below t3.
std::uint8_t GradeByCount(std::uint8_t current, int count, const MissionObjectiveRecord& objective);

}  // namespace kestrane
