// Technology centre rules: the table, the lists with their states, the refusals in their order
// and a purchase reaching every player unit of the category at once.
#include "engine/tech_centre_rules.h"

#include <gtest/gtest.h>

#include "state/tech_bonus.h"
#include "support/game_harness.h"

namespace kestrane {
namespace {

// Passed to both the harness and the scenario search in the fixture, so that the records found and
// the harness that sets them up use the same data root.
const std::string kRoot = KESTRANE_DATA_ROOT;

// The four lists together account for the whole table: 24 + 17 + 22 + 10 = 73. A row added to the
// table therefore changes both the total and the count of its kind, and a new last row also
// changes the expected name, category and price.
TEST(TechTable, ListsHoldEveryTechnologyOfTheirKindInTableOrder) {
    const std::vector<TechRow> table = InitTechTable();
    EXPECT_EQ(table.size(), 73u);
    GameState s;
    const struct {
        int kind;
        std::size_t entries;
        const char* lastName;
        int lastCategory, lastPrice;
    } kinds[] = {{BonusArmour, 24, "Extended Armor 3", 9, 26},
                 {BonusFire, 17, "Extended Fire 3", 8, 70},
                 {BonusSpeed, 22, "Extended Speed 3", 9, 69},
                 {BonusRadar, 10, "Extended Radar 1", 6, 120}};
    for (const auto& k : kinds) {
        const std::vector<TechEntry> list = BuildTechList(s, table, k.kind);
        ASSERT_EQ(list.size(), k.entries) << k.kind;
        EXPECT_EQ(list.back().Name, k.lastName);
        EXPECT_EQ(list.back().Category, k.lastCategory);
        EXPECT_EQ(list.back().Price, k.lastPrice);
        EXPECT_EQ(list.back().CategoryName, TechCategoryName(k.lastCategory));
        for (const TechEntry& e : list) EXPECT_EQ(e.Value, e.Mark);
    }
    EXPECT_TRUE(BuildTechList(s, table, 5).empty());
    EXPECT_EQ(TechCategoryName(4), "Destroyer");
    EXPECT_EQ(TechCategoryName(3), "");
}

TEST(TechTable, StatesFollowThePlayersLevel) {
    const std::vector<TechRow> table = InitTechTable();
    GameState s;
    // Builds the list anew on each call, because a state is worked out when the list is built and
    // does not follow later changes of the level. The result holds mark 1, then mark 2.
    auto destroyerStates = [&] {
        std::vector<int> states;
        for (const TechEntry& e : BuildTechList(s, table, BonusArmour))
            if (e.Category == 4) states.push_back(e.State);
        return states;
    };
    EXPECT_EQ(destroyerStates(), (std::vector<int>{TechAvailable, TechPreviousNeeded}));
    // A mark up to the level is achieved, the one just above it is available, and a higher one
    // needs its predecessor: at level 1, mark 1 is achieved and mark 2 can be bought.
    s.TechBonusTable[1][4][BonusArmour] = 1;
    EXPECT_EQ(destroyerStates(), (std::vector<int>{TechAchieved, TechAvailable}));
    s.TechBonusTable[1][4][BonusArmour] = 2;
    EXPECT_EQ(destroyerStates(), (std::vector<int>{TechAchieved, TechAchieved}));
    s.TechBonusTable[2][4][BonusArmour] = 0;  // the computer's level is not the player's
    s.TechBonusTable[1][4][BonusArmour] = 0;
    s.TechBonusTable[2][4][BonusArmour] = 2;
    EXPECT_EQ(destroyerStates(), (std::vector<int>{TechAvailable, TechPreviousNeeded}));
}

// Kind picks the noun and Value both the number and the plural, so no other field needs setting.
// The backtick belongs to the expected text.
TEST(TechTable, DescriptionCountsPointsInTheSingularOnlyForOne) {
    TechEntry e;
    e.Kind = BonusArmour;
    e.Value = 1;
    EXPECT_EQ(TechDescription(e), "Increases default unit`s armor for 1 point.");
    e.Kind = BonusRadar;
    e.Value = 2;
    EXPECT_EQ(TechDescription(e), "Increases default unit`s radar range for 2 points.");
}

// The harness must be declared before the reference, since members are initialised in declaration
// order and s refers to the state inside h.
struct TechFixture : ::testing::Test {
    GameHarness h{kRoot, 99u};
    GameState& s = h.state();
    std::vector<TechRow> table = InitTechTable();
    // Loads missions in turn until one has two living player destroyers, one to damage and at
    // least one to leave intact. The restriction and the player's levels are then cleared, so each
    // test starts from level 0 whatever the mission sets.
    void SetUp() override {
        for (const ScenarioRecord& r : PlayableScenarios(kRoot)) {
            h.SetUp(r);
            if (DestroyerSlots().size() >= 2) {
                s.CurrentScenario.Restriction = NoRestriction;
                for (int c = 0; c <= TechCategoryMax; ++c)
                    for (int k = 1; k <= 5; ++k) s.TechBonusTable[1][c][k] = 0;
                return;
            }
        }
        // Reached only when no mission qualified; a fatal failure in SetUp keeps the test body
        // from running.
        FAIL() << "no mission with two player destroyers";
    }
    std::vector<UnitId> DestroyerSlots() const {
        std::vector<UnitId> ids;
        for (int slot = 1; slot <= s.BrBROD; ++slot) {
            const UnitRecord& u = s.Units[PlayerUnitId(slot)];
            if (u.Alive != 0 && u.TIP >= 40 && u.TIP <= 49) ids.push_back(PlayerUnitId(slot));
        }
        return ids;
    }
    // Returns the entry number counted from 1, as CanBuyTech expects, or 0 when there is no such
    // entry. Code that indexes the list itself must subtract 1.
    int EntryOf(int kind, int category, int mark) const {
        const std::vector<TechEntry> list = BuildTechList(s, table, kind);
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].Category == category && list[i].Mark == mark) return static_cast<int>(i) + 1;
        return 0;
    }
};

TEST_F(TechFixture, RefusalsComeInTheirOrderAndTakeNoPoints) {
    const int mark1 = EntryOf(BonusArmour, 4, 1), mark2 = EntryOf(BonusArmour, 4, 2);
    // The paired cases fix the order of checks: state first, then money, then restriction. With
    // level 2, no money and restriction 13 the answer is still "already have"; with 49 points
    // against a price of 50 it is code 57, not 253. Restrictions 11 to 14 give 240 plus their
    // number. Restriction 15 leaves both text and code unset, so a caller must test Allowed.
    const struct {
        const char* name;
        int level, money, restriction, entry;
        bool allowed;
        std::string text;
        int code;
    } cases[] = {
        {"mark 2 first", 0, 1000, 0, mark2, false, "You should have Extended Armor 1 first.", 0},
        {"achieved", 1, 1000, 0, mark1, false, "You already have this technology", 0},
        {"achieved beats restriction", 2, 0, 13, mark2, false, "You already have this technology", 0},
        {"out of resources", 0, 49, 0, mark1, false, "", 57},
        {"just enough", 0, 50, 0, mark1, true, "", 0},
        {"out of resources before restriction", 0, 49, 13, mark1, false, "", 57},
        {"restriction 11", 0, 1000, 11, mark1, false, "", 251},
        {"restriction 12", 0, 1000, 12, mark1, false, "", 252},
        {"restriction 13", 0, 1000, 13, mark1, false, "", 253},
        {"restriction 14", 0, 1000, 14, mark1, false, "", 254},
        {"restriction 15: refused without a warning", 0, 1000, 15, mark1, false, "", 0},
        {"unit restriction 3", 0, 1000, 3, mark1, true, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.TechBonusTable[1][4][BonusArmour] = static_cast<std::uint8_t>(c.level);
        s.PlayerMoney = c.money;
        s.CurrentScenario.Restriction = static_cast<std::uint8_t>(c.restriction);
        const TechRefusal r = CanBuyTech(s, BuildTechList(s, table, BonusArmour), c.entry);
        EXPECT_EQ(r.Allowed, c.allowed);
        EXPECT_EQ(r.Text, c.text);
        EXPECT_EQ(r.MessageCode, c.code);
        // Money stays the same even in the allowed case: CanBuyTech only answers, and BuyTech
        // takes the price.
        EXPECT_EQ(s.PlayerMoney, c.money);
    }
}

TEST_F(TechFixture, RestrictionThirteenRefusesEveryTechnology) {
    s.PlayerMoney = 5000;
    s.CurrentScenario.Restriction = 13;
    for (int kind = BonusArmour; kind <= BonusRadar; ++kind) {
        const std::vector<TechEntry> list = BuildTechList(s, table, kind);
        for (int n = 1; n <= static_cast<int>(list.size()); ++n) {
            // Entries in another state are refused earlier with a text and code 0, so they would
            // never reach the restriction check.
            if (list[static_cast<std::size_t>(n - 1)].State != TechAvailable) continue;
            EXPECT_EQ(CanBuyTech(s, list, n).MessageCode, 253) << kind << " " << n;
        }
    }
}

TEST_F(TechFixture, BuyingAMarkRaisesEveryPlayerUnitOfTheCategoryAtOnce) {
    s.PlayerMoney = 500;
    const std::vector<UnitId> destroyers = DestroyerSlots();
    std::vector<int> armour;
    for (UnitId id : destroyers) armour.push_back(s.Units[id].oklop);
    // Shows that armour is added to the current value, not reset to a maximum: the damaged unit
    // goes from armour - 1 back to armour, the others to armour + 1.
    s.Units[destroyers[0]].oklop = static_cast<std::uint8_t>(armour[0] - 1);  // a damaged one gains too
    const std::vector<TechEntry> list = BuildTechList(s, table, BonusArmour);
    const int n = EntryOf(BonusArmour, 4, 1);
    ASSERT_TRUE(CanBuyTech(s, list, n).Allowed);
    BuyTech(s, list[static_cast<std::size_t>(n - 1)]);
    EXPECT_EQ(s.PlayerMoney, 450);
    EXPECT_EQ(s.TechBonusTable[1][4][BonusArmour], 1);
    EXPECT_EQ(s.Units[destroyers[0]].oklop, armour[0]);
    for (std::size_t i = 1; i < destroyers.size(); ++i)
        EXPECT_EQ(s.Units[destroyers[i]].oklop, armour[i] + 1);
    const std::vector<TechEntry> after = BuildTechList(s, table, BonusArmour);
    EXPECT_EQ(after[static_cast<std::size_t>(n - 1)].State, TechAchieved);
    // Entry n + 1 sits at index n; it is mark 2, opened by buying mark 1.
    EXPECT_EQ(after[static_cast<std::size_t>(n)].State, TechAvailable);
    // Fire bought: the category's fire points are raised to the new maximum.
    const int f = EntryOf(BonusFire, 4, 1);
    BuyTech(s, BuildTechList(s, table, BonusFire)[static_cast<std::size_t>(f - 1)]);
    // Unlike armour, the expected fire comes from each unit's own class default plus the level,
    // not from what the unit had before.
    for (UnitId id : destroyers)
        EXPECT_EQ(s.Units[id].PALJBA, s.UnitClassTable[s.Units[id].TIP].DefaultFire + 1);
}

}  // namespace
}  // namespace kestrane
