// The fleet list "\BAZE\TAKT.TXT": per scenario and side a block of 20 groups, each two
// (class, count) pairs. Reading it changes nothing; creating the units from a block is
// mission_setup's business.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/game.h"

namespace kestrane {

inline constexpr const char* kFleetListPath = "\\BAZE\\TAKT.TXT";
inline constexpr int kFleetGroups = 20;
inline constexpr int kFleetBodyNumbers = 81;

struct FleetGroup {
    std::uint8_t ClassA = 0, CountA = 0, ClassB = 0, CountB = 0;
    bool Present() const { return ClassA > 0; }
    bool operator==(const FleetGroup&) const = default;
};

// One block (FleetBlock); a key without a block gives an empty one with Found false.
struct FleetBlock {
    std::uint16_t Key = 0;
    bool Found = false;
    std::array<FleetGroup, kFleetGroups> Groups{};  // groups 1..20 at 0..19
    const FleetGroup& Group(int g) const { return Groups.at(static_cast<std::size_t>(g - 1)); }
    // Units the block asks for (groups whose class A is 0 make none).
    int UnitCount() const;
};

// Finds the block with the key in the text of a fleet list: the first line whose first integer
// equals the key (as 16-bit values), then 81 integers. A token that is not a whole number where
// the search or the body expects one, a body cut short, a value that is not a byte or a class
// the class table does not define is reported as DataFileError naming the file.
FleetBlock ParseFleetBlock(const GameState& state, const std::string& fileName, std::string_view text,
                           std::uint16_t key);

// Whether the text holds at least one block: a line that begins with a whole number followed by
// 81 whole numbers.
bool HoldsAnyFleetBlock(std::string_view text);

// The text of the game's fleet list. A file that cannot be read (missing, a folder) and one that
// holds no block at all (empty, for instance) raise DataFileError naming it.
std::string LoadFleetList(const Game& game);

// Reads the block from the game's fleet list, with the checks of LoadFleetList.
FleetBlock LoadFleetBlock(const Game& game, std::uint16_t key);

}  // namespace kestrane
