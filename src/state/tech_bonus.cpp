// Technology bonuses. A level is what was bought or granted, not a running sum; a purchase in
// play adds one armour point per changed level and never repairs, the start sets the maximum.
#include "state/tech_bonus.h"

#include "state/unit_classes.h"

namespace kestrane {
namespace {

// Stores bonus levels by side, category and kind, and works them into unit records. SetTechBonus
// changes the table alone; a unit sees the new level when ApplyTechBonuses next runs for it, so
// levels must be set first. Class codes reach the table through ClassCategory, and a whole
// category is applied by walking one side's slots.
bool ValidKind(int kind) {
    return kind >= BonusArmour && kind <= BonusExtra;
}
bool ValidSide(int side) {
    return side == 1 || side == 2;
}

}  // namespace

void ClearTechBonuses(GameState& s) {
    for (auto& side : s.TechBonusTable)
        for (auto& category : side) category.Fill(0);
}

std::uint8_t GetTechBonus(const GameState& s, int side, int classCode, int kind) {
    auto category = ClassCategory(classCode);
    // The test is whether a category exists, not its value, since category 0 is valid. Returning 0
    // for bad input lets callers add the result unchecked.
    if (!category || !ValidKind(kind) || !ValidSide(side)) return 0;
    return s.TechBonusTable[side][*category][kind];
}

// Just the kind is checked here; the caller must pass a valid side and category.
void SetTechBonus(GameState& s, int side, int category, int kind, std::uint8_t value) {
    if (!ValidKind(kind)) return;
    s.TechBonusTable[side][category][kind] = value;
}

void ApplyTechBonuses(GameState& s, UnitId id, char mode) {
    UnitRecord& u = s.Units[id];
    const int side = IsComputerId(id) ? 2 : 1;
    const UnitClassRecord& c = s.UnitClassTable[u.TIP];
    const std::uint8_t a = GetTechBonus(s, side, u.TIP, BonusArmour);
    const std::uint8_t f = GetTechBonus(s, side, u.TIP, BonusFire);
    const std::uint8_t sp = GetTechBonus(s, side, u.TIP, BonusSpeed);
    const std::uint8_t r = GetTechBonus(s, side, u.TIP, BonusRadar);
    const std::uint8_t e = GetTechBonus(s, side, u.TIP, BonusExtra);
    // Level 0 leaves oklop alone in either mode. At the start, class armour 5 with level 2 gives
    // 7; in play a unit worn down to 3 goes to 4 when the level changes.
    if (a > 0) {
        if (mode == ApplyDuringPlay) {
            if (a != u.AppliedBonus[2]) u.oklop = static_cast<std::uint8_t>(u.oklop + 1);
        } else {
            u.oklop = static_cast<std::uint8_t>(c.Armor + a);
        }
    }
    // These four fields are rebuilt from the class record, so repeated calls do not pile up
    // bonuses.
    u.PALJBA = static_cast<std::uint8_t>(c.DefaultFire + f);
    u.Speed = static_cast<std::uint8_t>(c.Speed + sp);
    u.RangeClass = static_cast<std::uint8_t>(c.RangeClass + r);
    u.ExtraValue = static_cast<std::uint8_t>(c.ExtraBase + e);
    // Must stay after the armour test, which compares against the previous marks.
    u.AppliedBonus = {sp, r, a, f, e};
}

void ApplyTechBonusesToCategory(GameState& s, int side, int category, char mode) {
    auto range = CategoryClassRange(category);
    // A category without classes, such as 3, changes nothing.
    if (!range || !ValidSide(side)) return;
    const int last = side == 1 ? s.BrBROD : s.ComputerUnitCount;
    for (int slot = 1; slot <= last; ++slot) {
        const UnitId id = side == 1 ? PlayerUnitId(slot) : ComputerUnitId(slot);
        const UnitRecord& u = s.Units[id];
        if (u.Alive == 1 && u.TIP >= range->first && u.TIP <= range->second) ApplyTechBonuses(s, id, mode);
    }
}

}  // namespace kestrane
