// Layout of the game's picture files beyond the sheets the battle loader cuts: which unit picture
// rows exist and which of them the game draws, the screens' pictures and the sounds. Shared by the
// picture generator and its test; no Qt. The sheet geometry itself is drawing/picture_sheets.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/picture_sheets.h"

namespace kestrane::art {

constexpr int kCell = CellSize;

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
