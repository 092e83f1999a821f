// Attacks and destruction: one hit with its sound, frames and pauses; the weapons record;
// the removal of a destroyed unit; the computer's attack log; a battery turning to aim.
#pragma once

#include "state/game.h"
#include "state/game_state.h"

namespace kestrane {

// target is the id found on the map (front or rear half).
void AttackUnit(Game& game, UnitId attacker, UnitId target);
// The player's fire test: detectable and within the attacker's range stencil.
bool CanAttack(const GameState& state, UnitId attacker, UnitId target);
// Marks the attacker's weapon in the (front) target's HitCode / PortHitFlag.
void RecordHit(GameState& state, UnitId attacker, UnitId target);
// Takes the (front) unit off the map, out of AGONIC and its group, into LossList.
void DestroyUnit(Game& game, UnitId unit);
// Two battle-log lines for a computer attack on a player unit.
void LogAttack(Game& game, UnitId attacker, UnitId target);
// Turns a battery at (ax, ay) one heading at a time to face (tx, ty).
void TurnBatteryToTarget(Game& game, UnitId battery, int ax, int ay, int tx, int ty);

}  // namespace kestrane
