// Mission rules placeholder: filled by the mission-rules module.
#include "engine/mission_rules.h"

namespace kestrane {

void CheckMissionMidTurn(Game&) {}
void CheckMissionEndOfTurn(Game&) {}
void EndGame(Game&) {}

}  // namespace kestrane
