// Awards and repair: the one place where production points and the mission score change
// during a mission, and the repair test behind the REPAIR button.
#pragma once

#include "state/game.h"
#include "state/game_state.h"

namespace kestrane {

enum AwardEvent : int {
    AwardMajorPortCaptured = 10,
    AwardPortCaptured = 20,
    AwardEnemyDestroyed = 30,
    AwardUnitLost = 40,
    AwardEscortArrived = 50,
    AwardMissionEnd = 100,
};

// classCode is used by events 30 and 40 only.
void AwardPoints(Game& game, int eventCode, int classCode = 0);
// Armour points a repair gives the player unit where it stands: 0, 2 or 3.
int RepairKindAt(const GameState& state, UnitId unit);
// Enables BtREPAIR only when the selected unit can repair now.
void UpdateRepairButton(Game& game, UnitId unit);

}  // namespace kestrane
