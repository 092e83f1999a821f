// The unit-class table and the tables derived from it.
#include "state/unit_classes.h"

#include <array>
#include <initializer_list>

namespace kestrane {
namespace {

// Holds the fixed class data and copies it into the game state, where it is indexed by class code.
// BuildUnitClassTable fills the records, the class sets, the firing rings and the counts derived
// from them; BuildRangeStencils is a separate call and fills just the stencils. The lookup
// functions below them search constant tables and need no state, so they work before either
// builder has run. Class codes have gaps, and a code without a row keeps an empty record.
struct ClassRow {
    std::uint8_t code;
    const char* letters;
    const char* name;
    std::uint8_t speed, range, armour, fire, price, hull, picture, icon;
    float radius;
    std::uint8_t rear;
};

// Values are matched to the fields of ClassRow by position, so a new field must be added at the
// same place in each row. The code is the key; the letters are not unique, as "BH" stands for both
// 66 and 87.
constexpr ClassRow kClasses[] = {
    {2, "TL", "Light Transporter", 3, 0, 3, 0, 25, 0, 29, 23, 0.0f, 0},
    {3, "TR", "Transporter", 3, 0, 4, 0, 25, 0, 29, 22, 0.0f, 0},
    {6, "TH", "Heavy Transporter", 2, 0, 5, 0, 25, 0, 29, 21, 0.0f, 0},
    {10, "SL", "Light Submarine", 3, 1, 3, 2, 50, 0, 28, 14, 1.0f, 0},
    {13, "SU", "Submarine", 2, 1, 4, 3, 55, 0, 11, 13, 1.0f, 0},
    {16, "SH", "Heavy Submarine", 2, 1, 5, 3, 60, 0, 11, 12, 1.0f, 0},
    {18, "SF", "Fleet Submarine", 3, 1, 5, 3, 70, 0, 37, 17, 1.0f, 0},
    {20, "CO", "Corvette", 2, 0, 3, 2, 30, 0, 10, 16, 0.8f, 0},
    {23, "PB", "Patrol Boat", 2, 0, 3, 1, 20, 0, 30, 32, 0.8f, 0},
    {26, "TB", "Torpedo Boat", 3, 0, 3, 2, 25, 0, 30, 29, 0.8f, 0},
    {30, "FR", "Frigate", 2, 0, 4, 2, 35, 0, 10, 15, 0.8f, 0},
    {40, "DL", "Light Destroyer", 4, 1, 4, 2, 45, 0, 4, 11, 1.0f, 0},
    {43, "DE", "Destroyer", 3, 1, 5, 2, 50, 0, 4, 10, 1.0f, 0},
    {46, "DH", "Heavy Destroyer", 3, 1, 6, 3, 55, 0, 4, 9, 1.0f, 0},
    {48, "DF", "Fleet Destroyer", 4, 1, 5, 3, 62, 0, 34, 36, 1.0f, 0},
    {50, "CL", "Light Cruiser", 4, 2, 6, 2, 75, 2, 16, 8, 1.6f, 108},
    {51, "CE", "Escort Cruiser", 2, 2, 5, 2, 55, 2, 47, 27, 1.6f, 111},
    {52, "CA", "AntiSub Cruiser", 3, 2, 6, 2, 65, 2, 49, 28, 1.6f, 110},
    {53, "CR", "Cruiser", 3, 2, 7, 3, 80, 2, 14, 7, 1.6f, 107},
    {54, "CS", "Hvy AntiSub Cruiser", 3, 2, 7, 3, 85, 2, 21, 42, 1.6f, 109},
    {56, "CH", "Heavy Cruiser", 3, 2, 8, 4, 90, 2, 5, 6, 1.6f, 106},
    {58, "CF", "Fleet Cruiser", 4, 2, 6, 5, 100, 2, 45, 37, 1.6f, 105},
    {60, "BC", "BattleCruiser", 4, 3, 8, 3, 105, 1, 12, 5, 2.0f, 103},
    {63, "BB", "Battleship", 3, 3, 10, 4, 105, 1, 2, 4, 2.0f, 102},
    {66, "BH", "Heavy Battleship", 3, 3, 10, 5, 120, 1, 23, 3, 2.0f, 101},
    {68, "BF", "Fleet Battleship", 4, 3, 9, 5, 135, 1, 38, 38, 2.0f, 100},
    {70, "AL", "Light Air. Carrier", 4, 5, 6, 2, 125, 3, 26, 2, 2.7f, 116},
    {71, "AE", "Escort Air.Carrier", 2, 5, 5, 2, 95, 3, 53, 25, 2.7f, 117},
    {72, "AA", "AntiSub Air.Carrier", 3, 5, 6, 2, 118, 3, 31, 26, 2.7f, 114},
    {73, "AC", "Air. Carrier", 3, 5, 8, 3, 140, 3, 18, 1, 2.7f, 113},
    {74, "AV", "Fast Air. Carrier", 5, 5, 6, 2, 130, 3, 51, 43, 2.7f, 115},
    {76, "AH", "Heavy Air.Carrier", 3, 5, 8, 4, 150, 0, 0, 0, 2.7f, 112},
    {78, "AF", "Fleet Air.Carrier", 3, 5, 7, 5, 165, 0, 0, 24, 2.7f, 104},
    {80, "FT", "Fighter", 5, 1, 5, 2, 75, 0, 7, 20, 1.0f, 0},
    {81, "FL", "Long Range Fighter", 7, 1, 5, 2, 82, 0, 35, 40, 1.0f, 0},
    {82, "NA", "AntiSub Naval", 5, 1, 5, 2, 80, 0, 9, 31, 1.0f, 0},
    {83, "NV", "Naval", 6, 1, 6, 3, 85, 0, 9, 19, 1.0f, 0},
    {84, "NL", "Long Range Naval", 7, 1, 6, 3, 90, 0, 36, 39, 1.0f, 0},
    {86, "BO", "Bomber", 7, 2, 8, 3, 95, 0, 20, 18, 1.6f, 0},
    {87, "BH", "Heavy Bomber", 7, 2, 7, 4, 105, 0, 40, 41, 1.6f, 0},
    {88, "BS", "Strategic Bomber", 7, 3, 8, 4, 113, 0, 8, 30, 2.0f, 0},
    {90, "XL", "Light Auxiliary", 4, 0, 4, 0, 70, 0, 33, 35, 0.0f, 0},
    {93, "XS", "Auxiliary ship", 3, 0, 6, 0, 90, 0, 33, 34, 0.0f, 0},
    {96, "XH", "Heavy Auxiliary", 3, 0, 8, 0, 110, 0, 33, 33, 0.0f, 0},
    {100, "PL", "Light Port Artillery", 0, 3, 3, 2, 25, 0, 41, 0, 1.0f, 0},
    {103, "PA", "Port Artillery", 0, 4, 4, 3, 30, 0, 42, 0, 2.0f, 0},
    {106, "PH", "Heavy Port Artillery", 0, 5, 5, 3, 35, 0, 43, 0, 2.7f, 0},
    {107, "RS", "Short-Range Radar", 0, 2, 4, 0, 28, 0, 44, 45, 2.0f, 0},
    {108, "RA", "AntiSub Radar", 0, 2, 4, 0, 32, 0, 44, 46, 2.0f, 0},
    {109, "RL", "Long-Range Radar", 0, 3, 4, 0, 32, 0, 44, 47, 2.7f, 0},
};

// No code is in both this list and the next. Among 70 to 74, for example, 72 is here and the other
// four are there.
constexpr std::initializer_list<int> kSonarClasses = {20, 30, 40, 43, 46, 48, 52, 54, 72, 82, 108};
constexpr std::initializer_list<int> kAntiAirClasses = {70, 71, 73, 74,  76,  78,  80,  81, 83,
                                                        86, 87, 88, 100, 103, 106, 107, 109};
// Must stay in step with the rows above: these 18 codes are exactly those with a non-zero rear
// picture, and the length of the list becomes LargeShipClassCount.
constexpr std::initializer_list<int> kLargeShipClasses = {50, 51, 52, 53, 54, 56, 58, 60, 63,
                                                          66, 68, 70, 71, 72, 73, 74, 76, 78};
// Two-cell classes whose two picture rows follow the rows of the unit sheets.
constexpr std::initializer_list<int> kExtraRowRearPictures = {104, 105, 110, 111, 115, 117};

// The order matters: offsets run outward from the centre, and the first 5, 9, 13, 21, 25 and 37
// entries are exactly the cells that InsideStencil accepts for range classes 0 to 5. Moving an
// entry across one of those limits would break that match.
constexpr RingOffset kFiringRings[37] = {
    {0, 0},   {0, -1},  {1, 0},  {0, 1},   {-1, 0},  {-1, -1}, {1, -1}, {1, 1},  {-1, 1}, {0, -2},
    {2, 0},   {0, 2},   {-2, 0}, {-1, -2}, {1, -2},  {2, -1},  {2, 1},  {1, 2},  {-1, 2}, {-2, 1},
    {-2, -1}, {-2, -2}, {2, -2}, {2, 2},   {-2, 2},  {-1, -3}, {0, -3}, {1, -3}, {3, -1}, {3, 0},
    {3, 1},   {-1, 3},  {0, 3},  {1, 3},   {-3, -1}, {-3, 0},  {-3, 1},
};

// Each code is used as a bit position, so a code listed twice does no harm.
ClassSet MakeSet(std::initializer_list<int> codes) {
    ClassSet set;
    for (int c : codes) set.set(static_cast<std::size_t>(c));
    return set;
}

// One-cell classes have rear 0, which is not in the list, so they do not match.
bool IsExtraRowClass(std::uint8_t rear) {
    for (int r : kExtraRowRearPictures)
        if (r == rear) return true;
    return false;
}

// Whether (dx, dy) lies inside the stencil of a range class.
bool InsideStencil(int rangeClass, int dx, int dy) {
    const int ax = dx < 0 ? -dx : dx;
    const int ay = dy < 0 ? -dy : dy;
    // On the 7 by 7 grid the cases accept 5, 9, 13, 21, 25 and 37 cells in turn, and an unknown
    // range class accepts none.
    switch (rangeClass) {
        case 0:
            return ax + ay <= 1;
        case 1:
            return ax <= 1 && ay <= 1;
        case 2:
            return ax + ay <= 2;
        case 3:
            return ax <= 2 && ay <= 2 && !(ax == 2 && ay == 2);
        case 4:
            return ax <= 2 && ay <= 2;
        case 5:
            // Rounds off the corners of the grid: (3, 1) is inside, (3, 2) and (2, 3) are not.
            // There is no outer limit here, so the caller must keep both offsets within -3 to 3,
            // as BuildRangeStencils does.
            return !((ax == 3 && ay >= 2) || (ax == 2 && ay == 3));
        default:
            return false;
    }
}

struct PictureIndex {
    std::uint8_t code, index;
};
// Several classes share a picture, such as 23 and 26 with index 17, so an index cannot be turned
// back into a class.
constexpr PictureIndex kClassPictures[] = {
    {2, 23},  {3, 22},  {6, 21},  {10, 5},  {13, 4},   {16, 3},   {18, 34},  {20, 16},  {23, 17},  {26, 17},
    {30, 15}, {40, 11}, {43, 10}, {46, 9},  {48, 30},  {50, 8},   {51, 28},  {52, 28},  {53, 7},   {54, 8},
    {56, 6},  {58, 35}, {60, 20}, {63, 19}, {66, 18},  {68, 37},  {70, 2},   {71, 27},  {72, 27},  {73, 1},
    {74, 2},  {76, 0},  {78, 33}, {80, 12}, {81, 36},  {82, 13},  {83, 13},  {84, 31},  {86, 14},  {87, 29},
    {88, 32}, {90, 23}, {93, 22}, {96, 21}, {100, 26}, {103, 25}, {106, 24}, {107, 39}, {108, 40}, {109, 41},
};

struct CategoryRange {
    int category, low, high;
};
// Bounds are inclusive and the ranges do not overlap, so the first match is the single match.
// Codes 31 to 39 fall in no range. The same table serves both directions, code to category and
// category to codes.
constexpr CategoryRange kCategories[] = {
    {0, 0, 9},   {1, 10, 19}, {2, 20, 30}, {4, 40, 49},    {5, 50, 59},    {6, 60, 69},
    {7, 70, 79}, {8, 80, 89}, {9, 90, 99}, {11, 100, 106}, {12, 107, 109},
};

}  // namespace

// Can be run again on a filled state: records are cleared, sets replaced and the row-pair count
// restarted, so nothing adds up across calls.
void BuildUnitClassTable(GameState& s) {
    s.SonarClasses = MakeSet(kSonarClasses);
    s.AntiAirClasses = MakeSet(kAntiAirClasses);
    // Clearing comes before the copy so that codes without a row do not keep old data. Index 0 is
    // not touched.
    for (int row = 1; row <= ClassRowCount; ++row) s.UnitClassTable[row] = UnitClassRecord{};
    for (const ClassRow& c : kClasses) {
        UnitClassRecord& r = s.UnitClassTable[c.code];
        r.Code = c.letters;
        r.Name = c.name;
        r.Speed = c.speed;
        r.RangeClass = c.range;
        r.Armor = c.armour;
        r.DefaultFire = c.fire;
        r.Price = c.price;
        r.HullKind = c.hull;
        r.Picture = c.picture;
        r.IconIndex = c.icon;
        r.RangeRadius = c.radius;
        // With a base of 0, the ExtraValue that ApplyTechBonuses works out is the bonus level
        // itself.
        r.ExtraBase = 0;
        r.RearPicture = c.rear;
    }
    // The target counts from 1, so the centre cell goes to FiringRings[1] and the last offset to
    // 37. Entries 38 to 40 have no offset and are set to the default.
    for (int i = 0; i < 37; ++i) s.FiringRings[i + 1] = kFiringRings[i];
    for (int i = 38; i <= 40; ++i) s.FiringRings[i] = RingOffset{};
    s.LargeShipClasses = MakeSet(kLargeShipClasses);
    // Must be zeroed before the loop, which adds to it. The present rows give 6, from classes 51,
    // 52, 58, 71, 74 and 78.
    s.ExtraShipRowPairs = 0;
    for (const ClassRow& c : kClasses)
        if (IsExtraRowClass(c.rear)) ++s.ExtraShipRowPairs;
    s.LargeShipClassCount = static_cast<std::uint8_t>(kLargeShipClasses.size());
}

// Writes all 49 cells for each of the six range classes, zeros included, so earlier contents do
// not matter.
void BuildRangeStencils(GameState& s) {
    for (int rc = 0; rc <= 5; ++rc)
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy) s.RangeStencils[rc](dx, dy) = InsideStencil(rc, dx, dy) ? 1 : 0;
}

// The result 0 is ambiguous: it is also the real index of class 76, so it cannot be used to test
// whether a class exists.
std::uint8_t ClassPictureIndex(int classCode) {
    for (const PictureIndex& p : kClassPictures)
        if (p.code == classCode) return p.index;
    return 0;
}

std::uint8_t BatteryPictureCell(int classCode) {
    // Class 103 gives 1 and 109 gives 7. Class 100 is below the range and gets 0, like any code
    // that is not covered.
    return (classCode >= 103 && classCode <= 109) ? static_cast<std::uint8_t>(classCode - 102) : 0;
}

// Callers must test for a value rather than for non-zero, because class 2 is in category 0. Class
// 106 gives 11, 107 gives 12, and 35 gives no value.
std::optional<int> ClassCategory(int classCode) {
    for (const CategoryRange& c : kCategories)
        if (classCode >= c.low && classCode <= c.high) return c.category;
    return std::nullopt;
}

// The reverse of ClassCategory: category 4 gives 40 and 49, both inclusive. The range may contain
// codes that have no class row, such as 41.
std::optional<std::pair<int, int>> CategoryClassRange(int category) {
    for (const CategoryRange& c : kCategories)
        if (c.category == category) return std::make_pair(c.low, c.high);
    return std::nullopt;
}

}  // namespace kestrane
