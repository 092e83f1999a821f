// Unit identifiers and the side and alliance rules that belong to the data model itself.
#pragma once

#include <cstdint>

namespace kestrane {

using UnitId = std::uint16_t;

inline constexpr UnitId PlayerIdBase = 60000;
inline constexpr UnitId ComputerIdBase = 60200;
inline constexpr UnitId FirstUnitId = 60001;
inline constexpr UnitId LastUnitId = 60400;
inline constexpr UnitId RearHalfOffset = 100;
inline constexpr int SideSlotCount = 100;

// The player's units as the turn engine and radar count them: slots 1..89 and rear halves
// 60101..60199; slots 90..100 and the rear half of slot 100 do not count.
constexpr bool IsPlayerUnit(unsigned id) {
    return (id > PlayerIdBase && id < PlayerIdBase + 90) || (id > PlayerIdBase + 100 && id < ComputerIdBase);
}

// Any id above ComputerIdBase is the computer's; the rest the player's.
constexpr bool IsComputerId(unsigned id) {
    return id > ComputerIdBase;
}
constexpr bool IsUnitId(unsigned id) {
    return id >= FirstUnitId && id <= LastUnitId;
}

constexpr UnitId PlayerUnitId(int slot) {
    return static_cast<UnitId>(PlayerIdBase + slot);
}
constexpr UnitId ComputerUnitId(int slot) {
    return static_cast<UnitId>(ComputerIdBase + slot);
}
constexpr UnitId RearHalfOf(UnitId front) {
    return static_cast<UnitId>(front + RearHalfOffset);
}
constexpr UnitId FrontHalfOf(UnitId rear) {
    return static_cast<UnitId>(rear - RearHalfOffset);
}
// Rear halves sit at 60101..60200 and 60301..60400.
constexpr bool IsRearHalfId(unsigned id) {
    return (id > PlayerIdBase + 100 && id <= ComputerIdBase) ||
           (id > ComputerIdBase + 100 && id <= LastUnitId);
}

enum NationCode : std::uint8_t {
    NoNation = 0,
    UnitedStates = 1,
    ThirdReich = 2,
    GreatBritain = 3,
    Japan = 4,
    Canada = 5,
    Australia = 6,
    NewZealand = 7,
    Italy = 8,
};

// The nation whose side and start area a nation shares.
constexpr std::uint8_t NationAlliance(std::uint8_t nation) {
    switch (nation) {
        case Canada:
            return UnitedStates;
        case Australia:
        case NewZealand:
            return GreatBritain;
        case Italy:
            return ThirdReich;
        default:
            return nation;
    }
}

}  // namespace kestrane
