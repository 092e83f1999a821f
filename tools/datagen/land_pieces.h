// Land pieces and overlays of the map: what each land value of a map file shows, so that a map
// generator can pick the piece of a land cell from its eight neighbours and the picture generator
// can draw exactly that shape. Plain C++, no Qt: both build tools include it.
//
// A map file places land with values 13..57 (45 pieces, tile bases 555..599; the loader refuses
// 58 and 59 because their codes would collide with unit ids). Piece n = value - 13 is drawn from
// cell n + 5 of MR_ZEM.BMP; cells 0..4 are the five overlays (values 8..12).
//
// Shape model. A land cell is split into four quadrants (NW, NE, SE, SW). Each quadrant's look
// depends only on the two edge neighbours and the corner neighbour that touch it:
//   both edges land, corner land  -> full land
//   both edges land, corner sea   -> inner corner (a small bay notch at the cell corner)
//   only the N/S edge sea         -> straight coast running east-west
//   only the E/W edge sea         -> straight coast running north-south
//   both edges sea                -> rounded outer corner
// Because two neighbouring land cells see the same neighbours along their shared edge, their
// coastlines always meet. A corner neighbour only matters when both edges beside it are land, which
// leaves 47 distinct shapes; 45 values exist, so the two "opposite bays" shapes (sea only at NE and
// SW, or only at NW and SE) fall back to the piece with the first of the two bays. The other bay then
// shows as a sharp sea corner instead of a rounded notch; such cells are rare on real coasts.
#pragma once

#include <array>
#include <cstdint>

namespace kestrane::land {

// Neighbour mask: bit set = that neighbour is land (land piece or overlay). Map generators decide
// how off-map neighbours count; counting them as land keeps coasts off the map border.
enum Neighbour : std::uint8_t {
    kN = 1u << 0,
    kNE = 1u << 1,
    kE = 1u << 2,
    kSE = 1u << 3,
    kS = 1u << 4,
    kSW = 1u << 5,
    kW = 1u << 6,
    kNW = 1u << 7,
};

// Edge mask of a piece (bit set = land beyond that edge).
enum Edge : std::uint8_t { kEdgeN = 1, kEdgeE = 2, kEdgeS = 4, kEdgeW = 8 };
// Bay mask of a piece: corners where both edges are land but the diagonal cell is sea.
enum Bay : std::uint8_t { kBayNE = 1, kBaySE = 2, kBaySW = 4, kBayNW = 8 };

constexpr int kFirstLandValue = 13;
constexpr int kLastLandValue = 57;
constexpr int kLandPieceCount = kLastLandValue - kFirstLandValue + 1;  // 45
constexpr int kOverlayCount = 5;
constexpr int kFirstOverlayValue = 8;  // map-file values 8..12
// Cells of MR_ZEM.BMP (10 rows of 5).
constexpr int kLandSheetCells = 50;
constexpr int LandCellOfValue(int value) {
    return value - kFirstLandValue + kOverlayCount;
}
constexpr int OverlayCellOfValue(int value) {
    return value - kFirstOverlayValue;
}

struct LandPiece {
    std::uint8_t edges;  // Edge bits: land beyond N/E/S/W
    std::uint8_t bays;   // Bay bits: sea in that diagonal although both edges beside it are land
    const char* name;
};

// Index = value - 13.
inline constexpr std::array<LandPiece, kLandPieceCount> kLandPieces{{
    // 13: inland, no coast.
    {15, 0, "full land"},
    // 14..17: one straight coast, the sea on one side.
    {14, 0, "coast, sea to the north"},
    {13, 0, "coast, sea to the east"},
    {11, 0, "coast, sea to the south"},
    {7, 0, "coast, sea to the west"},
    // 18..21: outer corners, the sea on two adjacent sides (the cape points that way).
    {12, 0, "outer corner, sea north and east"},
    {9, 0, "outer corner, sea east and south"},
    {3, 0, "outer corner, sea south and west"},
    {6, 0, "outer corner, sea west and north"},
    // 22..25: inner corners: land all round but a bay in one diagonal.
    {15, kBayNE, "inner corner, bay to the north-east"},
    {15, kBaySE, "inner corner, bay to the south-east"},
    {15, kBaySW, "inner corner, bay to the south-west"},
    {15, kBayNW, "inner corner, bay to the north-west"},
    // 26: a one-cell islet.
    {0, 0, "islet"},
    // 27..30: the tip of a one-cell-wide peninsula, pointing away from its only land neighbour.
    {4, 0, "peninsula tip pointing north"},
    {8, 0, "peninsula tip pointing east"},
    {1, 0, "peninsula tip pointing south"},
    {2, 0, "peninsula tip pointing west"},
    // 31, 32: one cell wide land bridges.
    {5, 0, "land bridge north-south, sea east and west"},
    {10, 0, "land bridge east-west, sea north and south"},
    // 33..36: outer corner whose inside diagonal is sea too (a one-cell-wide bend).
    {12, kBaySW, "bend, sea north and east, bay south-west"},
    {9, kBayNW, "bend, sea east and south, bay north-west"},
    {3, kBayNE, "bend, sea south and west, bay north-east"},
    {6, kBaySE, "bend, sea west and north, bay south-east"},
    // 37..44: straight coast with one bay on the landward side.
    {14, kBaySE, "coast sea north, bay south-east"},
    {14, kBaySW, "coast sea north, bay south-west"},
    {13, kBaySW, "coast sea east, bay south-west"},
    {13, kBayNW, "coast sea east, bay north-west"},
    {11, kBayNW, "coast sea south, bay north-west"},
    {11, kBayNE, "coast sea south, bay north-east"},
    {7, kBayNE, "coast sea west, bay north-east"},
    {7, kBaySE, "coast sea west, bay south-east"},
    // 45..48: straight coast with both landward bays (a T of channels).
    {14, kBaySE | kBaySW, "coast sea north, bays south-east and south-west"},
    {13, kBaySW | kBayNW, "coast sea east, bays south-west and north-west"},
    {11, kBayNW | kBayNE, "coast sea south, bays north-west and north-east"},
    {7, kBayNE | kBaySE, "coast sea west, bays north-east and south-east"},
    // 49..52: land all round, two bays on one side.
    {15, kBayNE | kBaySE, "two bays east"},
    {15, kBaySE | kBaySW, "two bays south"},
    {15, kBaySW | kBayNW, "two bays west"},
    {15, kBayNW | kBayNE, "two bays north"},
    // 53..56: land all round, three bays (the named corner keeps its land).
    {15, kBaySE | kBaySW | kBayNW, "three bays, land kept north-east"},
    {15, kBaySW | kBayNW | kBayNE, "three bays, land kept south-east"},
    {15, kBayNW | kBayNE | kBaySE, "three bays, land kept south-west"},
    {15, kBayNE | kBaySE | kBaySW, "three bays, land kept north-west"},
    // 57: land all round, four bays (a crossing of channels).
    {15, kBayNE | kBaySE | kBaySW | kBayNW, "four bays"},
}};

// Overlays over sea (map values 8..12, cells 0..4). They block ships like land.
struct OverlayPiece {
    int value;
    const char* name;
};
inline constexpr std::array<OverlayPiece, kOverlayCount> kOverlays{{
    {8, "border: a barrier line of buoys and nets closing the playing area"},
    {9, "coral reef"},
    {10, "rocky shoal"},
    {11, "pack ice"},
    {12, "sandbank"},
}};

// Edges of a neighbour mask.
constexpr std::uint8_t EdgesOf(std::uint8_t mask) {
    return static_cast<std::uint8_t>(((mask & kN) ? kEdgeN : 0) | ((mask & kE) ? kEdgeE : 0) |
                                     ((mask & kS) ? kEdgeS : 0) | ((mask & kW) ? kEdgeW : 0));
}

// Bays of a neighbour mask: diagonals that are sea while both edges beside them are land.
constexpr std::uint8_t BaysOf(std::uint8_t mask) {
    auto bay = [mask](std::uint8_t a, std::uint8_t b, std::uint8_t corner, std::uint8_t bit) {
        return ((mask & a) && (mask & b) && !(mask & corner)) ? bit : 0;
    };
    return static_cast<std::uint8_t>(bay(kN, kE, kNE, kBayNE) | bay(kS, kE, kSE, kBaySE) |
                                     bay(kS, kW, kSW, kBaySW) | bay(kN, kW, kNW, kBayNW));
}

// The two shapes that have no piece of their own.
constexpr std::uint8_t FallbackBays(std::uint8_t edges, std::uint8_t bays) {
    if (edges == 15 && bays == (kBayNE | kBaySW)) return kBayNE;
    if (edges == 15 && bays == (kBaySE | kBayNW)) return kBaySE;
    return bays;
}

// The land value (13..57) for a land cell whose neighbours are given by the mask.
constexpr int LandPieceFor(std::uint8_t neighbourMask) {
    const std::uint8_t edges = EdgesOf(neighbourMask);
    const std::uint8_t bays = FallbackBays(edges, BaysOf(neighbourMask));
    for (int i = 0; i < kLandPieceCount; ++i)
        if (kLandPieces[i].edges == edges && kLandPieces[i].bays == bays) return kFirstLandValue + i;
    return kFirstLandValue;  // unreachable: every shape has a piece (checked below)
}

constexpr const LandPiece& LandPieceOfValue(int value) {
    return kLandPieces[value - kFirstLandValue];
}

// What one quadrant of a piece shows; the drawing uses it.
enum class Quadrant : std::uint8_t { Full, Bay, CoastNS, CoastEW, OuterCorner };
// Quadrant q: 0 NW, 1 NE, 2 SE, 3 SW.
constexpr Quadrant QuadrantOf(const LandPiece& p, int q) {
    constexpr std::uint8_t vert[4] = {kEdgeN, kEdgeN, kEdgeS, kEdgeS};  // edge above/below
    constexpr std::uint8_t horz[4] = {kEdgeW, kEdgeE, kEdgeE, kEdgeW};  // edge left/right
    constexpr std::uint8_t bay[4] = {kBayNW, kBayNE, kBaySE, kBaySW};
    const bool v = p.edges & vert[q], h = p.edges & horz[q];
    if (v && h) return (p.bays & bay[q]) ? Quadrant::Bay : Quadrant::Full;
    if (v) return Quadrant::CoastNS;  // sea left or right: the coast runs north-south
    if (h) return Quadrant::CoastEW;  // sea above or below: the coast runs east-west
    return Quadrant::OuterCorner;
}

namespace detail {
constexpr bool PiecesAreDistinctAndValid() {
    for (int i = 0; i < kLandPieceCount; ++i) {
        const LandPiece& p = kLandPieces[i];
        if (p.edges > 15 || p.bays > 15) return false;
        // A bay needs both edges beside it to be land.
        constexpr std::uint8_t need[4][2] = {{kBayNE, kEdgeN | kEdgeE},
                                             {kBaySE, kEdgeS | kEdgeE},
                                             {kBaySW, kEdgeS | kEdgeW},
                                             {kBayNW, kEdgeN | kEdgeW}};
        for (auto& n : need)
            if ((p.bays & n[0]) && (p.edges & n[1]) != n[1]) return false;
        for (int j = i + 1; j < kLandPieceCount; ++j)
            if (kLandPieces[j].edges == p.edges && kLandPieces[j].bays == p.bays) return false;
    }
    return true;
}
constexpr bool EveryMaskHasItsShape() {
    for (int m = 0; m < 256; ++m) {
        const auto mask = static_cast<std::uint8_t>(m);
        const LandPiece& p = LandPieceOfValue(LandPieceFor(mask));
        if (p.edges != EdgesOf(mask) || p.bays != FallbackBays(p.edges, BaysOf(mask))) return false;
    }
    return true;
}
}  // namespace detail

static_assert(detail::PiecesAreDistinctAndValid());
static_assert(detail::EveryMaskHasItsShape());
static_assert(LandPieceFor(0xFF) == 13 && LandPieceFor(0) == 26);
static_assert(LandCellOfValue(kFirstLandValue) == 5 && LandCellOfValue(kLastLandValue) == 49);

}  // namespace kestrane::land
