// The player's forces as the headquarters and the fleet overview lay them out: the roster rows
// in two columns, the eight order-of-battle boxes and the loss counts per class code.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "state/game.h"

namespace kestrane {

// ---- headquarters roster ----
struct RosterRow {
    UnitId Id = 0;
    int X = 0, Y = 0;  // top left of the row on the form
};
inline constexpr int RosterRowHeight = 25;
inline constexpr int RosterLeftColumnRows = 21;
inline constexpr int RosterLastSlot = 42;
// The live player units of slots 1..42; the right column starts with the first live unit from
// slot 22 on, so no row falls below the 21st.
std::vector<RosterRow> HqRoster(const GameState& state);
bool RosterHasRightColumn(const std::vector<RosterRow>& rows);
// The objective line of the headquarters (escort count, live enemy units), empty for others.
std::string HqObjectiveLine(const GameState& state);

// ---- order of battle ----
struct FleetBox {
    const char* Title;
    int CornerX, CornerY, Columns, Capacity;
    int TitleX, TitleY;
    bool TwoCell;
};
inline constexpr int FleetBoxCount = 8;
// Boxes 1..8; the transports' box holds 8 like the air box, its units past the 8th are not shown.
const FleetBox& FleetBoxSpec(int box);
// The box of a class, 0 for batteries, radars and unknown codes.
int FleetBoxOfClass(int classCode);
struct FleetSlot {
    UnitId Id = 0;
    int X = 0, Y = 0;  // top left of the slot
};
// Slot n (from 0) of a box.
FleetSlot FleetSlotPlace(int box, int n);
// The live player units of slots 1..BrBROD, in slot order, sorted into the boxes [1..8].
std::array<std::vector<FleetSlot>, FleetBoxCount + 1> OrderOfBattle(const GameState& state);

// ---- losses ----
inline constexpr int LossRows = 12;
inline constexpr int LossColumns = 4;
inline constexpr int LossRowY(int row) {
    return 310 + 22 * (row - 1);
}
// The code of a cell (row 1..12, column 1..4), empty where the row has none.
std::string LossCode(int row, int column);
struct LossCell {
    int Row = 0, Column = 0;
};
// The cell that counts a lost class, Row 0 for batteries, radars and others without one.
LossCell LossCellOfClass(const GameState& state, int classCode);
// The picture row of a lost class: 1 carriers, 3 battleships, 5 cruisers, 7 destroyers,
// 8 escorts, 9 submarines, 10 aircraft, 12 transports and auxiliaries, 0 none.
int LossPictureRow(int classCode);
using LossCountTable = std::array<std::array<int, LossColumns + 1>, LossRows + 1>;
// The counts of one side's losses (1 player, 2 computer) by cell.
LossCountTable CountLosses(const GameState& state, int side);

}  // namespace kestrane
