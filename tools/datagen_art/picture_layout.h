// Layout of the game's picture files: where each cell of each sheet lies, which unit picture rows
// exist and which of them the game draws. Shared by the picture generator and its test; no Qt.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kestrane::art {

constexpr int kCell = 42;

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
inline constexpr StripCell kFrontCells[8] = {{3, 0}, {7, 1}, {1, 1}, {8, 1}, {2, 1}, {10, 0}, {0, 0}, {5, 0}};
inline constexpr StripCell kRearCells[8] = {{2, 0}, {6, 0}, {1, 0}, {9, 0}, {3, 1}, {11, 1}, {0, 1}, {4, 1}};
// Corner pieces (the cells of the diagonal squares the ship only grazes), in list order.
inline constexpr StripCell kCornerCells[8] = {{9, 1}, {10, 1}, {4, 0}, {7, 0},
                                              {5, 1}, {6, 1},  {8, 0}, {11, 0}};
inline CellRect StripCell(int q, StripCell c) {
    return {StripColumnX(c.col), StripBlockY(q) + 42 * c.row, 42, 42};
}

// Texture rows of the 18 map regions: 18 touching pairs per row, rows 43 apart.
constexpr int kRegionCount = 18;
constexpr int kTexturesPerRegion = 36;
constexpr int kTextureWidth = 85 * 17 + 84 + 1;
constexpr int kTextureHeight = 43 * (kRegionCount - 1) + 42 + 1;
inline CellRect TextureCell(int region, int t) {  // region 1..18, t 0..35
    return {85 * (t / 2) + 42 * (t % 2), 43 * (region - 1), 42, 42};
}

// Large side views: two bands (8 and 6 columns of 3 rows), columns 121 apart, rows 34 apart.
constexpr int kSideViewCount = 42;
constexpr int kSideViewWidth = 121 * 8;
constexpr int kSideViewHeight = 102 + 34 * 3;
inline CellRect SideViewCell(int index) {
    const int band = index < 24 ? 0 : 1;
    const int i = index - 24 * band;
    return {121 * (i / 3), 102 * band + 34 * (i % 3), 120, 33};
}

// Rank insignia: 8 pictures of 51 x 15 at y = 16i in a 51 x 130 sheet.
constexpr int kInsigniaCount = 8;
inline CellRect InsigniaCell(int i) {
    return {0, 16 * i, 51, 15};
}
// Medals: 2 rows of 3 pictures of 70 x 100 at (71c, 101r) in a 220 x 410 sheet.
constexpr int kMedalCount = 6;
inline CellRect MedalCell(int i) {
    return {71 * (i % 3), 101 * (i / 3), 70, 100};
}

// What each unit picture row shows. Rows of two-cell classes come from the strip block.
enum class RowArt : std::uint8_t {
    None,        // no class uses the row
    StripFront,  // front halves from strip block `block`
    StripRear,   // rear halves from strip block `block`
    Transport,
    Auxiliary,
    SubLight,
    Submarine,
    SubFleet,
    Corvette,
    PatrolBoat,
    Destroyer,
    DestroyerFleet,
    Fighter,
    FighterLong,
    NavalPlane,
    NavalLong,
    Bomber,
    BomberHeavy,
    BomberStrategic,
    BatteryLight,
    Battery,
    BatteryHeavy,
    Radar,
};
struct RowPlan {
    RowArt art;
    int block;  // strip block for StripFront / StripRear
};

// Two-cell classes: class code, picture row and strip block (rear picture - 100), in class order.
struct TwoCellClass {
    int code, pictureRow, block;
};
inline constexpr TwoCellClass kTwoCellClasses[18] = {
    {50, 16, 8},  {51, 47, 11}, {52, 49, 10}, {53, 14, 7},  {54, 21, 9}, {56, 5, 6},
    {58, 45, 5},  {60, 12, 3},  {63, 2, 2},   {66, 23, 1},  {68, 38, 0}, {70, 26, 16},
    {71, 53, 17}, {72, 31, 14}, {73, 18, 13}, {74, 51, 15}, {76, 0, 12}, {78, 0, 4},
};

// Single-cell rows and what they show.
struct SingleRow {
    int row;
    RowArt art;
};
inline constexpr SingleRow kSingleRows[] = {
    {4, RowArt::Destroyer},     {7, RowArt::Fighter},       {8, RowArt::BomberStrategic},
    {9, RowArt::NavalPlane},    {10, RowArt::Corvette},     {11, RowArt::Submarine},
    {20, RowArt::Bomber},       {28, RowArt::SubLight},     {29, RowArt::Transport},
    {30, RowArt::PatrolBoat},   {33, RowArt::Auxiliary},    {34, RowArt::DestroyerFleet},
    {35, RowArt::FighterLong},  {36, RowArt::NavalLong},    {37, RowArt::SubFleet},
    {40, RowArt::BomberHeavy},  {41, RowArt::BatteryLight}, {42, RowArt::Battery},
    {43, RowArt::BatteryHeavy}, {44, RowArt::Radar},
};

// The loader's row test: the first two-cell class in code order whose picture row is p (front)
// or p - 1 (rear) owns the row.
inline std::array<RowPlan, kPictureRowCount> BuildRowPlan() {
    std::array<RowPlan, kPictureRowCount> plan{};
    for (auto& r : plan) r = {RowArt::None, -1};
    for (const SingleRow& s : kSingleRows) plan[s.row] = {s.art, -1};
    for (int p = 0; p < kPictureRowCount; ++p) {
        for (const TwoCellClass& c : kTwoCellClasses) {
            if (c.pictureRow == p) {
                plan[p] = {RowArt::StripFront, c.block};
                break;
            }
            if (c.pictureRow == p - 1) {
                plan[p] = {RowArt::StripRear, c.block};
                break;
            }
        }
    }
    return plan;
}

// Cells of a row that the game draws: every heading, except the radar row, where the three
// radar classes use cells 5, 6 and 7 whatever their heading.
inline bool RowCellDrawn(RowArt art, int heading) {
    if (art == RowArt::None) return false;
    if (art == RowArt::Radar) return heading >= 5;
    return true;
}

// Message codes 1..8 of nations, for the flags.
constexpr int kNationCount = 8;

// Sound files the game plays from EFF/.
inline constexpr const char* kSoundFiles[] = {
    "SIR10.WAV",  "SIR_SON.WAV", "SIR20.WAV",  "SIR30.WAV",  "SIR_AV.WAV",  "BUM_FRCO.WAV", "BUM_SUB.WAV",
    "BUM_DE.WAV", "BUM_CR.WAV",  "BUM_BB.WAV", "BUM_AV.WAV", "BUM_ART.WAV", "POTOP.WAV",    "1CLICK.wav",
};

// Mission picture codes (BMP/1/<code>.JPG). Codes that differ only by letter case name one file
// for a case-blind resolver, so the list holds each name once.
inline constexpr const char* kMissionPictureCodes[] = {
    "B100", "b101", "E101", "E102", "E103", "E104", "E105", "E106", "E107", "E108", "E109", "E112",
    "G101", "G102", "G103", "G104", "G105", "G106", "G107", "G108", "G109", "G110", "G111", "G112",
    "G113", "G114", "G115", "G116", "J101", "J103", "J105", "J106", "J108", "J109", "J112", "J113",
    "U100", "U101", "U102", "U103", "U105", "U106", "U108", "U110", "U112", "U113", "U116", "U117",
    "U118", "U119", "U120", "U121", "U122", "U123", "U124", "X17",  "X22",  "X27",  "X32",  "X37",
    "x42",  "X44",  "X46",  "X48",  "X52",  "X54",  "X56",  "X58",  "X62",  "X67",  "X72",  "X77",
    "X87",  "X92",  "X97",  "X102", "X117", "X122", "X127", "X132",
};
// Portraits of the three difficulty levels (BMP/1/).
inline constexpr const char* kLevelPortraits[3] = {"CADET.JPG", "CAPTAIN.JPG", "ADMIRAL.JPG"};

// Screen pictures: path under BMP/, size. JPEG when the name ends in .jpg / .JPG.
struct ScreenPicture {
    const char* path;
    int w, h;
};
inline constexpr ScreenPicture kScreenPictures[] = {
    {"MENI0/uvod1024.bmp", 1024, 768},  {"MENI0/sareni1024.JPG", 1024, 768},
    {"MENI0/ZNAK.BMP", 180, 140},       {"MENI/LOGO.BMP", 230, 90},
    {"MENI/ram1024.jpg", 1024, 768},    {"MENI/backmain1024.BMP", 264, 768},
    {"MENI/label1024.BMP", 266, 171},   {"MENI/maska.BMP", 205, 285},
    {"MENI/maska2.BMP", 205, 156},      {"MENI/AVIO.JPG", 346, 240},
    {"MENI/LUKAPC.JPG", 346, 240},      {"MENI/LUKA.JPG", 346, 240},
    {"MENI/PORUKA.JPG", 346, 240},      {"MENI/victory.jpg", 800, 600},
    {"MENI0/HQ.BMP", 800, 600},         {"MENI0/LEVEL.JPG", 800, 600},
    {"MENI0/tirp.JPG", 800, 600},       {"MENI0/GOTOVnos.jpg", 800, 600},
    {"MENI0/GOTOVUSA.JPG", 800, 600},   {"MENI0/GOTOVGER.JPG", 800, 600},
    {"MENI0/GOTOVENG.JPG", 800, 600},   {"MENI0/GOTOVJAPAN.JPG", 800, 600},
    {"MENI0/GOTOVCAN.JPG", 800, 600},   {"MENI0/GOTOVaus.JPG", 800, 600},
    {"MENI0/GOTOVitaly.JPG", 800, 600}, {"MENI0/KRATKITIRP.jpg", 798, 231},
    {"MENI0/ssTECH.JPG", 800, 600},     {"MENI0/PORAZ.JPG", 800, 600},
    {"MENI0/POBusa.jpg", 800, 600},     {"MENI0/POBnem.jpg", 800, 600},
    {"MENI0/POBeng.jpg", 800, 600},     {"MENI0/POBjap.jpg", 800, 600},
};
constexpr int kMissionPictureW = 720, kMissionPictureH = 540;
constexpr int kPortraitW = 76, kPortraitH = 93;
constexpr int kLabelStripW = 42 * 12;  // the widest label covers 10 cells; two spare

}  // namespace kestrane::art
