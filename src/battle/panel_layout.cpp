// Layout rules of the unit panels.
#include "battle/panel_layout.h"

#include <array>

#include "state/tech_bonus.h"

namespace kestrane {

// Works out what the unit panels show and where, returning plain values and places and drawing
// nothing. The functions only read the unit, state or codes passed to them and do not call each
// other, so their order is free. Marks are packed without gaps: the number already placed decides
// where the next one goes.
int AttributeValue(const UnitRecord& unit, int row) {
    switch (row) {
        case 1:
            return unit.PALJBA;
        case 2:
            return unit.oklop;
        case 3:
            return unit.Speed;
        default:
            return 0;
    }
}

std::vector<MarkPlace> TechMarkPlaces(const GameState& state, int side, int classCode, int top) {
    std::vector<MarkPlace> marks;
    for (int kind = BonusArmour; kind <= BonusExtra; ++kind) {
        int level = GetTechBonus(state, side, classCode, kind);
        if (kind == BonusExtra && level > 1) level = 1;
        for (int i = 0; i < level && static_cast<int>(marks.size()) < MaxTechMarks; ++i) {
            // Five marks fill a row. The eighth, place 7, lands at x = 130 + 15 * 2 = 160 and y =
            // top + 18.
            const int place = static_cast<int>(marks.size());
            marks.push_back({130 + 15 * (place % 5), top + 18 * (place / 5), kind - 1});
        }
    }
    return marks;
}

std::vector<MarkPlace> HitMarkPlaces(std::uint8_t hitCode, std::uint8_t portHitFlag) {
    constexpr std::array<int, 3> kPlaces = {113, 131, 149};
    // Any digit but 0 counts as one hit. Code 101 gives pictures 0 and 2, placed side by side at
    // 113 and 131.
    const std::array<bool, 3> hits = {hitCode / 100 % 10 != 0, hitCode / 10 % 10 != 0, hitCode % 10 != 0};
    std::vector<MarkPlace> marks;
    for (int picture = 0; picture < 3; ++picture)
        if (hits[static_cast<std::size_t>(picture)]) marks.push_back({kPlaces[marks.size()], 2, picture});
    if (portHitFlag != 0) {
        // When all three places are taken, the port mark shares x = 149 with the third.
        const std::size_t place = std::min<std::size_t>(marks.size(), kPlaces.size() - 1);
        marks.push_back({kPlaces[place], 2, 3});
    }
    return marks;
}

StripCount CountStripUnits(const GameState& state) {
    StripCount count;
    for (int slot = 1; slot <= state.BrBROD; ++slot) {
        const UnitRecord& u = state.Unit(PlayerUnitId(slot));
        // Skipped before either count, so acted can never exceed live.
        if (!u.Alive) continue;
        ++count.live;
        if (u.Done) ++count.acted;
    }
    return count;
}

}  // namespace kestrane
