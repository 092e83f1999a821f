// The rules of the unit panels' layout, screen-free: which value each attribute row shows,
// where the technology and hit marks go, and how many units the strip under the map marks.
#pragma once

#include <cstdint>
#include <vector>

#include "state/game_state.h"

namespace kestrane {

inline constexpr int ComputerPanelTop = 130;
inline constexpr int AttributeBoxCount = 13;
inline constexpr int TechMarkGridTop = 36;
inline constexpr int MaxTechMarks = 10;

// Top of a unit's panel on ISPIS: the computer's units are shown in its lower part.
constexpr int PanelOffset(UnitId id) {
    return IsComputerId(id) ? ComputerPanelTop : 0;
}

// Base line of attribute row 1..4 within a panel.
constexpr int AttributeRowY(int row) {
    return 75 + 15 * (row - 1);
}

// Left and right (excluded) edge of box b (1..13) of an attribute row.
constexpr int AttributeBoxLeft(int box) {
    return 7 * box + 52;
}
constexpr int AttributeBoxRight(int box) {
    return 7 * box + 58;
}

// The value of rows 1 fire, 2 armour, 3 speed; 0 for another row.
int AttributeValue(const UnitRecord& unit, int row);

struct MarkPlace {
    int x = 0, y = 0;
    int picture = 0;  // index in its picture list
};

// The technology marks of a class for a side (1 player, 2 computer): one per bonus level,
// kinds 1..5 in order (the extra kind at most one), row 0 then row 1 of the grid, at most 10.
std::vector<MarkPlace> TechMarkPlaces(const GameState& state, int side, int classCode, int top);

// This turn's hit marks: air, artillery, torpedo from the hundreds, tens and units of the hit
// code, then a port-artillery hit, at x = 113, 131, 149 (never beyond the third place).
std::vector<MarkPlace> HitMarkPlaces(std::uint8_t hitCode, std::uint8_t portHitFlag);

struct StripCount {
    int live = 0;   // live player units in slots 1..BrBROD
    int acted = 0;  // of them, those that have acted this turn
};
StripCount CountStripUnits(const GameState& state);

// Left edge of strip mark n (from 1); the mark spans 9 pixels to its right edge (excluded).
constexpr int StripMarkLeft(int n) {
    return 12 * (n - 1) + 9;
}

// Whether a class's range picture shows its range stencil (not transports, not auxiliaries).
constexpr bool ShowsRangeStencil(int classCode) {
    return !(classCode >= 1 && classCode <= 9) && !(classCode >= 90 && classCode <= 99);
}

}  // namespace kestrane
