// Tile-code and corner-piece decoding.
#include "state/tile_codes.h"

namespace kestrane {

// Splits packed decimal map values into separate fields. DecodeTerrainCell gets a cell's code
// through TileUnder, which replaces a unit id by the tile stored in that unit, and passes it to
// DecodeTileCode. DecodeCornerCell works on the separate GpM layer and shares no data with the
// others.
TerrainInfo DecodeTileCode(std::uint16_t code) {
    TerrainInfo t;
    if (code == 0) return t;
    // Code 3967 gives base 39 and rest 67: tens 6 splits into coverage 1 and move-area mark 1, and
    // 7 is the corner count. Base 39 is in layer 1, so SpecialKind is 39 and PortKind 3.
    const int base = code / 100;
    const int rest = code % 100;
    const int tens = rest / 10;
    t.TileBase = base;
    t.Coverage = static_cast<std::uint8_t>(tens % 5);
    t.InMoveArea = static_cast<std::uint8_t>(tens / 5);
    t.CornerCount = static_cast<std::uint8_t>(rest % 10);
    const int layer = base / 37;
    t.Layer = layer;
    if (layer == 0) {
        t.TextureKind = static_cast<std::uint8_t>(base);
    } else if (layer <= 9) {
        t.SpecialKind = static_cast<std::uint8_t>(base);
    } else if (layer <= 14) {
        // Base 412 is in layer 11: texture 412 - 407 = 5, land kind 12. In layers 15 and 16 the
        // remainder is the land kind itself.
        t.TextureKind = static_cast<std::uint8_t>(base - 37 * layer);
        t.LandKind = static_cast<std::uint8_t>(layer + 1);
    } else if (layer <= 16) {
        t.LandKind = static_cast<std::uint8_t>(base - 37 * layer);
    }
    t.IsLand = (layer >= 10 && layer <= 16) ? 1 : 0;
    if (t.SpecialKind >= TileBasePlayerMajorPort && t.SpecialKind <= TileBaseComputerPort)
        t.PortKind = static_cast<std::uint8_t>(t.SpecialKind - 36);
    return t;
}

std::uint16_t TileUnder(const GameState& state, int x, int y) {
    std::uint16_t code = state.MapGrid(x, y);
    // Values from PlayerIdBase up are unit ids and index Units directly.
    if (code >= PlayerIdBase) code = state.Units[code].POZADINA;
    return code;
}

TerrainInfo DecodeTerrainCell(const GameState& state, int x, int y) {
    return DecodeTileCode(TileUnder(state, x, y));
}

CornerInfo DecodeCornerCell(const GameState& state, int x, int y) {
    CornerInfo info;
    const std::uint16_t g = state.GpM(x, y);
    info.Entries[1].Code = static_cast<std::uint8_t>(g / 100);
    info.Entries[2].Code = static_cast<std::uint8_t>(g % 100);
    // An empty cell leaves here with Hidden still 0; past this point a zero half is marked Hidden
    // 1.
    if (g == 0) return info;
    // With g 1267, code 12 is hull 1, corner 2, hidden; code 67 becomes hull 1, corner 3, visible,
    // computer side.
    for (CornerEntry& e : info.Entries) {
        e.Hull = e.Code / 10;
        e.Corner = e.Code % 10;
        e.Hidden = 1;
        if (e.Corner >= 5) {
            e.Hidden = 0;
            e.Corner -= 4;
        }
        if (e.Hull >= 5) {
            e.ComputerSide = 1;
            e.Hull -= 5;
        }
    }
    return info;
}

}  // namespace kestrane
