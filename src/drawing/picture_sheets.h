// The picture sheets under BMP/ of the data root: where each cell of each sheet lies. The picture generator
// writes the sheets by it and the battle loader cuts them by it, so the two cannot drift. No Qt.
#pragma once

namespace kestrane {

inline constexpr int CellSize = 42;
inline constexpr const char* kBlankCellFile = "0.BMP";  // the blank work cell

struct CellRect {
    int x, y, w, h;
};

// A sheet of equal cells laid on a regular grid (most sheets: pitch = cell + 1).
struct GridSheet {
    const char* file;  // under BMP/
    int cellW, cellH, cols, rows, pitchX, pitchY;
    bool transparent;  // pure white lets the map show through
    int width() const { return (cols - 1) * pitchX + cellW + (pitchX > cellW ? 1 : 0); }
    int height() const { return (rows - 1) * pitchY + cellH + (pitchY > cellH ? 1 : 0); }
    CellRect cell(int i) const { return {(i % cols) * pitchX, (i / cols) * pitchY, cellW, cellH}; }
    int count() const { return cols * rows; }
};

inline constexpr GridSheet kSeaSheet{"MR_POZ.BMP", 42, 42, 20, 1, 43, 43, true};
inline constexpr GridSheet kSymbolSheet{"MR_SIM.BMP", 42, 42, 16, 1, 43, 43, true};
inline constexpr GridSheet kHullCornerSheet{"MR_COSAK.BMP", 42, 42, 4, 4, 43, 43, true};
inline constexpr GridSheet kLandSheet{"MR_ZEM.BMP", 42, 42, 5, 10, 43, 43, true};
inline constexpr GridSheet kFlagSheet{"ZASTAVE.BMP", 52, 33, 8, 1, 53, 34, false};
inline constexpr GridSheet kIconSheets[3] = {
    {"MR_OZN.BMP", 14, 10, 3, 16, 15, 11, false},
    {"MR_OZN2.BMP", 14, 10, 3, 16, 15, 11, false},
    {"MR_OZNpc.BMP", 14, 10, 3, 16, 15, 11, false},
};
inline constexpr GridSheet kLandShadeSheet{"MR_SARA.BMP", 42, 42, 3, 1, 43, 43, true};
inline constexpr GridSheet kExplosionSheet{"MR_BUM.BMP", 42, 42, 5, 3, 43, 43, true};
inline constexpr GridSheet kSmallFlagSheet{"MR_MZAS.BMP", 17, 12, 8, 1, 18, 13, false};
inline constexpr GridSheet kDamageSheet{"MR_STETA.BMP", 17, 17, 4, 1, 18, 18, false};
inline constexpr GridSheet kTechSheet{"ssMR_TECH.BMP", 13, 15, 5, 1, 14, 16, false};
// Land texture tile sets: 6 x 6 cells touching (no separating line).
inline constexpr GridSheet kJungleSheet{"jungle.BMP", 42, 42, 6, 6, 42, 42, false};
inline constexpr const char* kJungleFiles[7] = {"jungle.BMP",  "jungle1.BMP", "jungle2.BMP", "jungle3.BMP",
                                                "jungle4.BMP", "jungle5.BMP", "jungle6.BMP"};

// Unit sheets of one side: 16, 17 and 12 rows of 8 headings at pitch 43.
struct UnitSheet {
    const char* player;
    const char* computer;
    int firstRow, rows;
};
inline constexpr UnitSheet kUnitSheets[3] = {
    {"MR_OBJ.BMP", "MR_OBJpc.BMP", 0, 16},
    {"MR_OBJ2.BMP", "MR_OBJ2pc.BMP", 16, 17},
    {"MR_OBJ3.BMP", "MR_OBJ3pc.BMP", 33, 12},
};
inline GridSheet UnitGrid(const UnitSheet& s, bool computer) {
    return {computer ? s.computer : s.player, 42, 42, 8, s.rows, 43, 43, true};
}
constexpr int kSheetRowCount = 45;  // rows 0..44 come from the unit sheets
constexpr int kExtraRowCount = 12;  // rows 45..56 exist only through the two-cell strip
constexpr int kPictureRowCount = kSheetRowCount + kExtraRowCount;

// Two-cell strips (MR_new / MR_newPC): block q at y = 85q, 12 columns in touching pairs.
constexpr int kShipBlockCount = 18;
inline constexpr const char* kStripFiles[2] = {"MR_new.BMP", "MR_newPC.BMP"};
constexpr int StripColumnX(int c) {
    return 42 * c + c / 2;
}
constexpr int StripBlockY(int q) {
    return 85 * q;
}
constexpr int kStripWidth = StripColumnX(11) + 42 + 1;
constexpr int kStripHeight = StripBlockY(kShipBlockCount - 1) + 85;
struct StripCell {
    int col, row;
};
// Front and rear half of each heading 0..7 within a block.
inline constexpr StripCell FrontHalfCells[8] = {{3, 0}, {7, 1},  {1, 1}, {8, 1},
                                                {2, 1}, {10, 0}, {0, 0}, {5, 0}};
inline constexpr StripCell RearHalfCells[8] = {{2, 0}, {6, 0},  {1, 0}, {9, 0},
                                               {3, 1}, {11, 1}, {0, 1}, {4, 1}};
// Corner pieces (the cells of the diagonal squares the ship only grazes), in list order.
inline constexpr StripCell CornerPieceCells[8] = {{9, 1}, {10, 1}, {4, 0}, {7, 0},
                                                  {5, 1}, {6, 1},  {8, 0}, {11, 0}};
constexpr CellRect StripCellRect(int q, StripCell c) {
    return {StripColumnX(c.col), StripBlockY(q) + 42 * c.row, 42, 42};
}

// Texture rows of the 18 map regions: 18 touching pairs per row, rows 43 apart.
inline constexpr const char* kTextureFile = "MR_TEX.BMP";
constexpr int kRegionCount = 18;
constexpr int kTexturesPerRegion = 36;
constexpr int kTextureWidth = 85 * 17 + 84 + 1;
constexpr int kTextureHeight = 43 * (kRegionCount - 1) + 42 + 1;
constexpr CellRect TextureCell(int region, int t) {  // region 1..18, t 0..35
    return {85 * (t / 2) + 42 * (t % 2), 43 * (region - 1), 42, 42};
}

// Large side views: two bands (8 and 6 columns of 3 rows), columns 121 apart, rows 34 apart.
inline constexpr const char* kSideViewFile = "VELIKA.BMP";
constexpr int kSideViewCount = 42;
constexpr int kSideViewWidth = 121 * 8;
constexpr int kSideViewHeight = 102 + 34 * 3;
constexpr CellRect SideViewCell(int index) {
    const int band = index < 24 ? 0 : 1;
    const int i = index - 24 * band;
    return {121 * (i / 3), 102 * band + 34 * (i % 3), 120, 33};
}

}  // namespace kestrane
