// Loss tables of the end-of-mission screen.
#include "frontend/loss_tables.h"

#include "state/unit_families.h"

namespace kestrane {

// Turns the list of lost units into counts per coded cell and positions for the small pictures.
// The two results are independent: this table decides what is counted, while the category ranges
// decide the picture row. Rows and columns count from 1 for callers and from 0 inside the arrays.
const std::array<std::array<LossCellSpec, kLossColumns>, kLossRowCount> kLossCells{{
    {{{"AF", {78, 0}}, {"AH", {76, 0}}, {"AC", {73, 0}}, {"AV", {74, 0}}}},
    {{{"AL", {70, 0}}, {"AA", {72, 0}}, {"AE", {71, 0}}, {}}},
    {{{"BH", {66, 0}}, {"BB", {63, 0}}, {"BC", {60, 0}}, {"BF", {68, 0}}}},
    {{{}, {}, {}, {}}},
    {{{"CH", {56, 0}}, {"CR", {53, 0}}, {"CL", {50, 0}}, {"CF", {58, 0}}}},
    {{{"CA", {52, 0}}, {"CE", {51, 0}}, {"CS", {54, 0}}, {}}},
    {{{"DH", {46, 0}}, {"DE", {43, 0}}, {"DL", {40, 0}}, {"DF", {48, 0}}}},
    {{{"FR", {30, 0}}, {"CO", {20, 0}}, {"PB", {23, 0}}, {"TB", {26, 0}}}},
    {{{"SF", {18, 0}}, {"SH", {16, 0}}, {"SU", {13, 0}}, {"SL", {10, 0}}}},
    {{{"BS", {88, 0}}, {"BO", {86, 0}}, {"NV", {83, 0}}, {"NL", {84, 0}}}},
    {{{"NA", {82, 0}}, {"FT", {80, 0}}, {"FL", {81, 0}}, {"BH", {87, 0}}}},
    {{{"TH", {6, 96}}, {"TR", {3, 93}}, {"TL", {2, 90}}, {}}},
}};

namespace {
struct CategoryRange {
    int from, to, row;
};
constexpr CategoryRange kCategories[] = {{70, 79, 1}, {60, 69, 3},  {50, 59, 5}, {40, 49, 7}, {20, 30, 8},
                                         {10, 19, 9}, {80, 89, 10}, {2, 9, 12},  {90, 99, 12}};
}  // namespace

// Both ends of a range are included and no two ranges overlap, so their order is free. Class 87
// gives row 10 and class 30 row 8, while 31 lies in no range and gives 0.
int LossCategoryRow(int classCode) {
    for (const CategoryRange& r : kCategories)
        if (classCode >= r.from && classCode <= r.to) return r.row;
    return 0;
}

LossTableLayout LayOutLossTable(const GameState& s, int side, int left) {
    LossTableLayout layout;
    std::array<int, kLossRowCount + 1> inRow{};
    // Entry 0 is no unit: its ClassCode holds the number of entries that follow.
    for (int i = 1; i <= s.LossList[0].ClassCode; ++i) {
        const LossEntry& e = s.LossList[i];
        if (e.Side != side) continue;
        for (std::size_t r = 0; r < kLossCells.size(); ++r)
            for (std::size_t c = 0; c < kLossColumns; ++c)
                for (std::uint8_t cls : kLossCells[r][c].Classes)
                    if (cls != 0 && cls == e.ClassCode) ++layout.Counts[r][c];
        const int row = LossCategoryRow(e.ClassCode);
        // Tested after the counting, so a class without a picture row would still be counted.
        if (row == 0) continue;
        // Each entry takes one place in its row, and a rear half shares the x of its front. With
        // left 10, two units of class 66 stand at x 110 and 131, y 354; a rear half would be at y
        // 375.
        const int x = left + 100 + kLossPictureSize * inRow[static_cast<std::size_t>(row)]++;
        layout.Pictures.push_back({e.ClassCode, false, x, LossRowY(row)});
        if (IsTwoCellClass(e.ClassCode))
            layout.Pictures.push_back({e.ClassCode, true, x, LossRowY(row) + kLossPictureSize});
    }
    return layout;
}

std::string LossCellText(int row, int column, const LossTableLayout& layout) {
    const LossCellSpec& cell =
        kLossCells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
    // An unused cell has a null code, which must not reach the std::string constructor.
    if (!cell.Code) return {};
    return std::string(cell.Code) + ":" +
           std::to_string(
               layout.Counts[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)]);
}

}  // namespace kestrane
