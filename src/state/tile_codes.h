// Tile codes: what a MapGrid cell is (sea, texture, port, grid, marker, overlay, land), its radar
// coverage, move-area mark and corner-piece count; and the corner pieces of the GpM layer.
#pragma once

#include <cstdint>

#include "state/bounded.h"
#include "state/game_state.h"

namespace kestrane {

struct TerrainInfo {
    std::int32_t TileBase = 0;
    std::uint8_t Coverage = 0;
    std::uint8_t LandKind = 0;
    std::uint8_t TextureKind = 0;
    std::uint8_t SpecialKind = 0;
    std::uint8_t PortKind = 0;  // 1 own major, 2 enemy major, 3 own, 4 enemy ("own" = the player's)
    std::uint8_t InMoveArea = 0;
    std::uint8_t CornerCount = 0;
    std::int32_t Layer = 0;
    std::uint8_t IsLand = 0;
    bool operator==(const TerrainInfo&) const = default;
};

struct CornerEntry {
    std::uint8_t Code = 0, Hull = 0, Corner = 0, ComputerSide = 0, Hidden = 0;
    bool operator==(const CornerEntry&) const = default;
};
struct CornerInfo {
    BoundedArray<CornerEntry, 1, 2> Entries;
};

// Tile bases of the families.
inline constexpr int TileBasePlayerMajorPort = 37;
inline constexpr int TileBaseComputerMajorPort = 38;
inline constexpr int TileBasePlayerPort = 39;
inline constexpr int TileBaseComputerPort = 40;
inline constexpr int MoveAreaMark = 50;
// The code without the move-area mark of a selected unit's area.
constexpr std::uint16_t WithoutMoveAreaMark(std::uint16_t code) {
    return (code % 100) / 10 >= 5 ? static_cast<std::uint16_t>(code - MoveAreaMark) : code;
}

// Whether a tile base belongs to a family the game writes (0..76 and 370..599).
constexpr bool IsTileBase(int base) {
    return (base >= 0 && base <= 76) || (base >= 370 && base <= 599);
}
// Whether a code is a tile code the game can produce: below the unit ids, of a known family.
constexpr bool IsTileCode(unsigned code) {
    return code < 60000 && IsTileBase(static_cast<int>(code / 100));
}

// Unpacks a tile code; a unit id is not a tile code (use DecodeTerrainCell for cells).
TerrainInfo DecodeTileCode(std::uint16_t code);
// Unpacks cell (x, y), looking through a unit to the tile under it.
TerrainInfo DecodeTerrainCell(const GameState& state, int x, int y);
CornerInfo DecodeCornerCell(const GameState& state, int x, int y);

// The tile code a cell shows beneath any unit standing on it.
std::uint16_t TileUnder(const GameState& state, int x, int y);

}  // namespace kestrane
