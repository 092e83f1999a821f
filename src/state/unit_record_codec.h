// The 64-byte unit record as it stands in saved games, byte for byte.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "state/game_state.h"

namespace kestrane {

inline constexpr std::size_t UnitRecordSize = 64;

void EncodeUnitRecord(const UnitRecord& unit, std::span<std::uint8_t, UnitRecordSize> out);
UnitRecord DecodeUnitRecord(std::span<const std::uint8_t, UnitRecordSize> in);

}  // namespace kestrane
