// Tile-code and corner-piece decoding.
#include "state/tile_codes.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace kestrane {
namespace {

// Checks how packed 16-bit map values split into fields, first from a bare code, then through a
// game state whose cells hold unit ids or corner pairs. Each table row gives the complete expected
// TerrainInfo, so a stray value in an unrelated field fails as well. The cell tests write the grid
// before decoding, because the decoder works on the state it is handed.
struct TileCase {
    std::uint16_t code;
    TerrainInfo want;
};

TEST(DecodeTileCode, FamiliesCoverageMarksAndCorners) {
    // TileBase, Coverage, LandKind, TextureKind, SpecialKind, PortKind, InMoveArea, CornerCount, Layer,
    // IsLand
    const TileCase cases[] = {
        {0, {}},
        {30, {0, 3, 0, 0, 0, 0, 0, 0, 0, 0}},
        {80, {0, 3, 0, 0, 0, 0, 1, 0, 0, 0}},
        {1500, {15, 0, 0, 15, 0, 0, 0, 0, 0, 0}},
        {3700, {37, 0, 0, 0, 37, 1, 0, 0, 1, 0}},
        {3852, {38, 0, 0, 0, 38, 2, 1, 2, 1, 0}},
        {4000, {40, 0, 0, 0, 40, 4, 0, 0, 1, 0}},
        {4300, {43, 0, 0, 0, 43, 0, 0, 0, 1, 0}},
        {37000, {370, 0, 11, 0, 0, 0, 0, 0, 10, 1}},
        {51800, {518, 0, 15, 0, 0, 0, 0, 0, 14, 1}},
        {55500, {555, 0, 0, 0, 0, 0, 0, 0, 15, 1}},
        {59900, {599, 0, 7, 0, 0, 0, 0, 0, 16, 1}},
    };
    for (const TileCase& c : cases) EXPECT_EQ(DecodeTileCode(c.code), c.want) << c.code;
}

TEST(DecodeTerrainCell, LooksThroughAUnitToTheTileBeneath) {
    TestGame t;
    // The map cell holds the unit id 60005, so the port has to come from the tile kept in
    // POZADINA: 3900 gives base 39 and port kind 3.
    t.state().Units[60005].POZADINA = 3900;
    t.state().MapGrid(4, 7) = 60005;
    TerrainInfo info = DecodeTerrainCell(t.state(), 4, 7);
    EXPECT_EQ(info.PortKind, 3);
    EXPECT_THROW(DecodeTerrainCell(t.state(), 0, 7), RangeCheckError);
    t.state().MapGrid(4, 8) = 60401;
    EXPECT_THROW(DecodeTerrainCell(t.state(), 4, 8), RangeCheckError);
}

TEST(DecodeCornerCell, SplitsBothEntries) {
    TestGame t;
    // 6207 packs two entries as 62 * 100 + 7, so entry 1 gets 62 and entry 2 gets 7.
    t.state().GpM(2, 2) = 6207;
    CornerInfo c = DecodeCornerCell(t.state(), 2, 2);
    EXPECT_EQ(c.Entries[1], (CornerEntry{62, 1, 2, 1, 1}));
    EXPECT_EQ(c.Entries[2], (CornerEntry{7, 0, 3, 0, 0}));
    t.state().GpM(2, 2) = 1600;
    c = DecodeCornerCell(t.state(), 2, 2);
    EXPECT_EQ(c.Entries[1], (CornerEntry{16, 1, 2, 0, 0}));
    EXPECT_EQ(c.Entries[2].Code, 0);
    t.state().GpM(2, 2) = 0;
    EXPECT_EQ(DecodeCornerCell(t.state(), 2, 2).Entries[1], CornerEntry{});
}

}  // namespace
}  // namespace kestrane
