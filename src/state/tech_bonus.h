// Technology bonuses: per side, unit category and kind, and their application to units.
#pragma once

#include <cstdint>

#include "state/game_state.h"

namespace kestrane {

enum BonusKind : std::uint8_t {
    BonusArmour = 1,
    BonusFire = 2,
    BonusSpeed = 3,
    BonusRadar = 4,
    BonusExtra = 5
};
inline constexpr char ApplyDuringPlay = 'd';
inline constexpr char ApplyAtStart = 0;

void ClearTechBonuses(GameState& state);
std::uint8_t GetTechBonus(const GameState& state, int side, int classCode, int kind);
void SetTechBonus(GameState& state, int side, int category, int kind, std::uint8_t value);
void ApplyTechBonuses(GameState& state, UnitId id, char mode);
void ApplyTechBonusesToCategory(GameState& state, int side, int category, char mode);

}  // namespace kestrane
