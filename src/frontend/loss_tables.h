// The tables of lost and destroyed units on the end-of-mission screen, laid out without
// drawing: the count of each coded cell, and where each unit's small picture goes (a two-cell
// ship's rear half below its front, reaching into the next row). Qt-free.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace kestrane {

inline constexpr int kLossRowCount = 12, kLossColumns = 4;
inline constexpr int kLossTop = 310, kLossRowPitch = 22, kLossPictureSize = 21;

struct LossCellSpec {
    const char* Code = nullptr;             // nullptr: no cell
    std::array<std::uint8_t, 2> Classes{};  // the classes counted there; 0 unused
};
extern const std::array<std::array<LossCellSpec, kLossColumns>, kLossRowCount> kLossCells;

struct LossPicture {
    std::uint8_t ClassCode = 0;
    bool Rear = false;
    int x = 0, y = 0;
    bool operator==(const LossPicture&) const = default;
};

struct LossTableLayout {
    std::array<std::array<int, kLossColumns>, kLossRowCount> Counts{};  // [row - 1][column - 1]
    std::vector<LossPicture> Pictures;
};

// y of row r (1..12).
inline int LossRowY(int row) {
    return kLossTop + kLossRowPitch * (row - 1);
}
// The picture row of a class's category, 0 for none.
int LossCategoryRow(int classCode);
// The entries of LossList of one side (1 the player's losses, 2 the enemy's) for the table whose
// left edge is `left`.
LossTableLayout LayOutLossTable(const GameState& state, int side, int left);
// "SU:2".
std::string LossCellText(int row, int column, const LossTableLayout& layout);

}  // namespace kestrane
