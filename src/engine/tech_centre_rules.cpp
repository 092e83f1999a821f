// Technology centre rules: a priced table per kind and category, states by the player's level.
#include "engine/tech_centre_rules.h"

#include <array>

#include "state/tech_bonus.h"

namespace kestrane {

namespace {

// Kind, category and the prices of marks 1..3 (0: no such mark).
struct TechLine {
    // Both are used as plain indexes: kind into the name and word tables below, category into
    // kCategoryNames.
    std::uint8_t kind, category;
    std::array<std::uint16_t, 3> prices;
};

// Row order matters, because BuildTechList keeps it and CanBuyTech names the list entry just
// before the chosen one as the missing step. A zero price may only close a line: with mark 2 left
// out, mark 3 could never become available, since a mark needs a level exactly one below it.
constexpr TechLine kTechLines[] = {
    {BonusArmour, 0, {45, 46, 50}},   {BonusArmour, 1, {30, 40, 0}},  {BonusArmour, 2, {22, 23, 0}},
    {BonusArmour, 4, {50, 60, 0}},    {BonusArmour, 5, {65, 66, 67}}, {BonusArmour, 6, {67, 67, 68}},
    {BonusArmour, 7, {70, 72, 73}},   {BonusArmour, 8, {55, 55, 56}}, {BonusArmour, 9, {20, 24, 26}},
    {BonusFire, 1, {78, 0, 0}},       {BonusFire, 2, {65, 67, 0}},    {BonusFire, 4, {75, 78, 0}},
    {BonusFire, 5, {85, 86, 86}},     {BonusFire, 6, {86, 87, 88}},   {BonusFire, 7, {88, 90, 92}},
    {BonusFire, 8, {65, 69, 70}},     {BonusSpeed, 1, {71, 85, 0}},   {BonusSpeed, 2, {52, 55, 55}},
    {BonusSpeed, 4, {79, 83, 0}},     {BonusSpeed, 5, {90, 92, 99}},  {BonusSpeed, 6, {99, 110, 120}},
    {BonusSpeed, 7, {100, 110, 125}}, {BonusSpeed, 8, {75, 85, 120}}, {BonusSpeed, 9, {65, 67, 69}},
    {BonusRadar, 1, {101, 102, 103}}, {BonusRadar, 2, {31, 92, 0}},   {BonusRadar, 4, {100, 110, 0}},
    {BonusRadar, 5, {115, 136, 0}},   {BonusRadar, 6, {120, 0, 0}},
};

// Indexed by category, so the empty strings at 3 and 10 hold the places of the later names.
constexpr const char* kCategoryNames[12] = {"Tranporter",   "Submarine", "TB/CO/FR",   "",
                                            "Destroyer",    "Cruiser",   "BattleShip", "Carrier",
                                            "Fight./Bomb.", "Auxiliary", "",           "Artillery"};
// Indexed by kind, from 1. The trailing blank separates the mark that BuildTechList appends, as in
// "Extended Fire 2".
constexpr const char* kNamePrefixes[5] = {"", "Extended Armor ", "Extended Fire ", "Extended Speed ",
                                          "Extended Radar "};
constexpr const char* kKindWords[5] = {"", "armor", "fire", "speed", "radar range"};

}  // namespace

// Turns each line into one row per priced mark. {BonusArmour, 1, {30, 40, 0}} gives mark 1 at 30
// and mark 2 at 40. Mark and Value get the same number, which is why storing Value as the level in
// BuyTech makes that mark count as achieved.
std::vector<TechRow> InitTechTable() {
    std::vector<TechRow> table;
    for (const TechLine& line : kTechLines)
        for (int m = 1; m <= 3; ++m)
            if (const std::uint16_t price = line.prices[static_cast<std::size_t>(m - 1)]; price != 0)
                table.push_back(TechRow{line.category, line.kind, static_cast<std::uint8_t>(m),
                                        static_cast<std::uint8_t>(m), price});
    return table;
}

// A category outside 0..11 yields an empty name instead of reading past the table.
std::string TechCategoryName(int category) {
    return category >= 0 && category < 12 ? kCategoryNames[category] : "";
}

// In each list the class code divided by ten gives the category, so a new class belongs in the
// case of its tens. Categories without a case return an empty list.
std::vector<int> CategoryClasses(int category) {
    switch (category) {
        case 0:
            return {2, 3, 6};
        case 1:
            return {10, 13, 16, 18};
        case 2:
            return {20, 23, 26, 30};
        case 4:
            return {40, 43, 46, 48};
        case 5:
            return {50, 51, 52, 53, 54, 56, 58};
        case 6:
            return {60, 63, 66, 68};
        case 7:
            return {70, 71, 72, 73, 74, 76, 78};
        case 8:
            return {80, 81, 82, 83, 84, 86, 87, 88};
        case 9:
            return {90, 93, 96};
        case 10:
            return {100, 103, 106};
        default:
            return {};
    }
}

std::vector<TechEntry> BuildTechList(const GameState& s, const std::vector<TechRow>& table, int kind) {
    std::vector<TechEntry> list;
    // Also guards the indexing of kNamePrefixes and of the bonus table below.
    if (kind < BonusArmour || kind > BonusRadar) return list;
    for (const TechRow& row : table) {
        if (row.Kind != kind) continue;
        TechEntry e;
        e.Category = row.Category;
        e.Kind = row.Kind;
        e.CategoryName = TechCategoryName(row.Category);
        e.Name = kNamePrefixes[kind] + std::to_string(row.Mark);
        e.Mark = row.Mark;
        e.Value = row.Value;
        e.Price = row.Price;
        // The player's stored level decides the state. At level 1, mark 1 is achieved, mark 2 is
        // available and mark 3 still needs its predecessor.
        const int level = s.TechBonusTable[1][row.Category][kind];
        e.State = row.Mark <= level       ? TechAchieved
                  : row.Mark == level + 1 ? TechAvailable
                                          : TechPreviousNeeded;
        list.push_back(std::move(e));
    }
    return list;
}

std::string TechDescription(const TechEntry& e) {
    const char* word = e.Kind >= 1 && e.Kind <= 4 ? kKindWords[e.Kind] : "";
    return std::string("Increases default unit`s ") + word + " for " + std::to_string(e.Value) + " point" +
           (e.Value > 1 ? "s" : "") + ".";
}

TechRefusal CanBuyTech(const GameState& s, const std::vector<TechEntry>& list, int n) {
    // Refused without text or code, so an empty selection shows no message.
    if (n < 1 || n > static_cast<int>(list.size())) return {false, "", 0};
    const TechEntry& e = list[static_cast<std::size_t>(n - 1)];
    if (e.State == TechAchieved) return {false, "You already have this technology", 0};
    if (e.State == TechPreviousNeeded) {
        // This state implies mark 2 or higher, so in a list from BuildTechList the entry before is
        // the previous mark of the same category.
        const std::string previous = n >= 2 ? list[static_cast<std::size_t>(n - 2)].Name : "";
        return {false, "You should have " + previous + " first.", 0};
    }
    // Money equal to the price is enough: 50 against a price of 50 leaves 0 and passes.
    if (s.PlayerMoney - e.Price < 0) return {false, "", 57};
    const int restriction = s.CurrentScenario.Restriction;
    if (restriction > 10) {
        // Restrictions 11 to 14 give codes 251 to 254. Higher ones still refuse, but with neither
        // text nor dialog.
        const std::uint8_t code = restriction <= 14 ? static_cast<std::uint8_t>(240 + restriction) : 0;
        return {false, "", code};
    }
    return {};
}

// Checks nothing itself, so CanBuyTech has to allow the entry first. The entry's State is left as
// it was; the list must be built again before the next purchase is judged.
void BuyTech(GameState& s, const TechEntry& e) {
    s.PlayerMoney -= e.Price;
    SetTechBonus(s, 1, e.Category, e.Kind, e.Value);
    ApplyTechBonusesToCategory(s, 1, e.Category, ApplyDuringPlay);
}

}  // namespace kestrane
