// Roster, order-of-battle boxes and loss counts: layout tables and the sorting into them.
#include "engine/fleet_tables.h"

#include <algorithm>

#include "state/unit_families.h"

namespace kestrane {

namespace {

// Sorts the player's live ships into screen places and the lost units into a table of counts,
// without changing the game state. The roster goes by slot number, while the order of battle goes
// from class to box through FleetBoxOfClass and from box to position through FleetSlotPlace.
// CountLosses walks the loss list and has LossCellOfClass turn each class into a row and column.
// Boxes and loss cells are numbered from 1, and 0 means no place.
bool Live(const UnitRecord& u) {
    return u.Alive != 0;
}

// The position in this table is the box number less 1. FleetBoxOfClass and the row table in
// LossPictureRow use the same numbers, so a reordering must be made in all three.
constexpr FleetBox kBoxes[FleetBoxCount] = {
    {"CARRIERS", 41, 70, 5, 15, 119, 40, true},
    {"BATTLESHIPS", 294, 70, 5, 15, 358, 40, true},
    {"CRUISERS", 547, 70, 5, 15, 627, 40, true},
    {"DESTROYERS", 41, 376, 5, 15, 109, 346, false},
    {"FREGATES/CORVETES/BOATS", 294, 376, 5, 15, 308, 346, false},
    {"SUBMARINES", 547, 376, 5, 15, 614, 346, false},
    {"AIR FORCE", 41, 547, 8, 8, 174, 517, false},
    {"TRANSPORTERS", 420, 547, 8, 8, 532, 517, false},
};

// "BH" stands in two cells, row 3 column 1 and row 11 column 4, so the text alone cannot find its
// place. LossCellOfClass names some cells by number and must follow any move of rows or columns.
constexpr const char* kLossCodes[LossRows][LossColumns] = {
    {"AF", "AH", "AC", "AV"}, {"AL", "AA", "AE", ""},   {"BH", "BB", "BC", "BF"}, {"", "", "", ""},
    {"CH", "CR", "CL", "CF"}, {"CA", "CE", "CS", ""},   {"DH", "DE", "DL", "DF"}, {"FR", "CO", "PB", "TB"},
    {"SF", "SH", "SU", "SL"}, {"BS", "BO", "NV", "NL"}, {"NA", "FT", "FL", "BH"}, {"TH", "TR", "TL", ""},
};

}  // namespace

std::vector<RosterRow> HqRoster(const GameState& s) {
    std::vector<RosterRow> rows;
    // Each column counts only its live ships, so a lost ship leaves no gap. The column itself
    // depends on the slot, so later ships stay on the right even when the left has free rows.
    int left = 0, right = 0;
    const int last = std::min<int>(s.BrBROD, RosterLastSlot);
    for (int slot = 1; slot <= last; ++slot) {
        const UnitId id = PlayerUnitId(slot);
        if (!Live(s.Units[id])) continue;
        if (slot <= RosterLeftColumnRows)
            rows.push_back({id, 10, 72 + RosterRowHeight * left++});
        else
            rows.push_back({id, 310, 72 + RosterRowHeight * right++});
    }
    return rows;
}

// Knows the right column by its X, so 310 must match the value HqRoster writes.
bool RosterHasRightColumn(const std::vector<RosterRow>& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const RosterRow& r) { return r.X == 310; });
}

std::string HqObjectiveLine(const GameState& s) {
    const MissionObjectiveRecord& o = s.MissionObjectives[1];
    if (o.Kind == EscortToPort)
        return "MISSION OBJECTIVE: Safely escorted ships: " + std::to_string(o.Delivered);
    if (o.Kind == DestroyAll) {
        int live = 0;
        for (int slot = 1; slot <= s.ComputerUnitCount; ++slot)
            if (Live(s.Units[ComputerUnitId(slot)])) ++live;
        return "TOTAL ACTIVE ENEMY UNITS: " + std::to_string(live);
    }
    return "";
}

const FleetBox& FleetBoxSpec(int box) {
    // An out-of-range number is drawn to the nearest box, so 0 would yield the first one;
    // OrderOfBattle drops box 0 before it asks.
    return kBoxes[std::clamp(box, 1, FleetBoxCount) - 1];
}

int FleetBoxOfClass(int c) {
    constexpr struct {
        ClassRange classes;
        int box;
    } kBoxOfClasses[] = {
        {CarrierClasses, 1},  {{60, 69}, 2},         {{50, 59}, 3},
        {{40, 49}, 4},        {{20, 30}, 5},         {SubmarineClasses, 6},
        {AircraftClasses, 7}, {TransportClasses, 8}, {AuxiliaryClasses, 8},
    };
    // The first range that holds the class decides, so the order of the entries matters wherever
    // ranges overlap.
    for (const auto& b : kBoxOfClasses)
        if (b.classes.Has(c)) return b.box;
    return 0;
}

FleetSlot FleetSlotPlace(int box, int n) {
    const FleetBox& b = FleetBoxSpec(box);
    const int rowHeight = b.TwoCell ? 84 : 42;
    // n counts from 0 and fills row by row. With 5 columns and corner (41, 70), n = 7 is the third
    // place of the second row: X is 41 + 2 * 42 = 125, and Y is 154 in a two-cell box or 112 in
    // another.
    return {0, b.CornerX + (n % b.Columns) * 42, b.CornerY + (n / b.Columns) * rowHeight};
}

std::array<std::vector<FleetSlot>, FleetBoxCount + 1> OrderOfBattle(const GameState& s) {
    std::array<std::vector<FleetSlot>, FleetBoxCount + 1> boxes;
    for (int slot = 1; slot <= s.BrBROD; ++slot) {
        const UnitId id = PlayerUnitId(slot);
        const UnitRecord& u = s.Units[id];
        if (!Live(u)) continue;
        const int box = FleetBoxOfClass(u.TIP);
        if (box == 0) continue;
        auto& list = boxes[static_cast<std::size_t>(box)];
        // Ships beyond the box's capacity are left out, while later ships can still enter other
        // boxes.
        if (static_cast<int>(list.size()) >= FleetBoxSpec(box).Capacity) continue;
        FleetSlot place = FleetSlotPlace(box, static_cast<int>(list.size()));
        place.Id = id;
        list.push_back(place);
    }
    return boxes;
}

std::string LossCode(int row, int column) {
    if (row < 1 || row > LossRows || column < 1 || column > LossColumns) return "";
    return kLossCodes[row - 1][column - 1];
}

LossCell LossCellOfClass(const GameState& s, int c) {
    // Two classes share "BH"; the auxiliaries count with the transports.
    if (c == 66) return {3, 1};
    if (c == 87) return {11, 4};
    if (c == 90) return {12, 3};
    if (c == 93) return {12, 2};
    if (c == 96) return {12, 1};
    // The range is checked before the class table is indexed. Batteries get no cell and so do not
    // appear in the counts.
    if (c < 0 || c > 150 || BatteryClasses.Has(c)) return {};
    const std::string code = s.UnitClassTable[c].Code.str();
    // Without this return an empty code would match one of the blank cells of the table.
    if (code.empty()) return {};
    for (int r = 1; r <= LossRows; ++r)
        for (int col = 1; col <= LossColumns; ++col)
            if (code == kLossCodes[r - 1][col - 1] && !(code == "BH")) return {r, col};
    return {};
}

int LossPictureRow(int c) {
    // Indexed by box number: box 3 gives row 5, and a class without a box gives 0.
    constexpr int kRowOfBox[FleetBoxCount + 1] = {0, 1, 3, 5, 7, 8, 9, 10, 12};
    return kRowOfBox[FleetBoxOfClass(c)];
}

LossCountTable CountLosses(const GameState& s, int side) {
    LossCountTable counts{};
    // Entry 0 holds the number of losses in its ClassCode, so the entries proper start at 1; the
    // cap bounds the index whatever that number says.
    const int n = std::min<int>(s.LossList[0].ClassCode, 101);
    for (int i = 1; i <= n; ++i) {
        const LossEntry& e = s.LossList[i];
        if (e.Side != side) continue;
        const LossCell cell = LossCellOfClass(s, e.ClassCode);
        if (cell.Row != 0)
            ++counts[static_cast<std::size_t>(cell.Row)][static_cast<std::size_t>(cell.Column)];
    }
    return counts;
}

}  // namespace kestrane
