// Technology bonuses: lookup bounds and both application modes.
#include "state/tech_bonus.h"

#include <gtest/gtest.h>

#include "state/unit_classes.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

// Places single units in the game state, stores bonus levels for a side and a category, applies
// them and checks the unit's values. SetUp builds the class table first, because applying a bonus
// looks up the unit's class. Storing a level does not touch units by itself: a SetTechBonus call
// takes effect when one of the apply functions runs, and the mode passed there decides between
// adding to the present armour and setting it afresh.
class TechBonusTest : public ::testing::Test {
  protected:
    void SetUp() override { BuildUnitClassTable(t.state()); }
    UnitRecord& Add(UnitId id, int cls, int armour) {
        UnitRecord& u = t.state().Units[id];
        u.TIP = static_cast<std::uint8_t>(cls);
        u.Alive = 1;
        u.oklop = static_cast<std::uint8_t>(armour);
        // The unit count of the side is raised to cover this id, so passes over a side's units
        // reach it. Taking the maximum keeps the count from shrinking when a lower id is added
        // later.
        if (IsComputerId(id))
            t.state().ComputerUnitCount = std::max<int>(t.state().ComputerUnitCount, id - ComputerIdBase);
        else
            t.state().BrBROD = std::max<int>(t.state().BrBROD, id - PlayerIdBase);
        return u;
    }
    TestGame t;
};

TEST_F(TechBonusTest, LookupIgnoresUnknownKindsAndClasses) {
    SetTechBonus(t.state(), 1, 6, BonusArmour, 2);
    SetTechBonus(t.state(), 1, 6, 6, 9);  // no kind 6: nothing stored
    // Levels are stored by category but looked up by class: class 63 finds the level of category
    // 6, while class 35 finds none.
    EXPECT_EQ(GetTechBonus(t.state(), 1, 63, BonusArmour), 2);
    EXPECT_EQ(GetTechBonus(t.state(), 1, 63, 6), 0);
    EXPECT_EQ(GetTechBonus(t.state(), 1, 35, BonusArmour), 0);
    EXPECT_EQ(GetTechBonus(t.state(), 2, 63, BonusArmour), 0);
    ClearTechBonuses(t.state());
    EXPECT_EQ(GetTechBonus(t.state(), 1, 63, BonusArmour), 0);
}

TEST_F(TechBonusTest, PurchaseInPlayGivesOnePointPerChangedLevelAndNeverRepairs) {
    UnitRecord& fresh = Add(60001, 63, 10);
    UnitRecord& damaged = Add(60002, 63, 4);
    SetTechBonus(t.state(), 1, 6, BonusArmour, 1);
    ApplyTechBonusesToCategory(t.state(), 1, 6, ApplyDuringPlay);
    SetTechBonus(t.state(), 1, 6, BonusArmour, 2);
    ApplyTechBonusesToCategory(t.state(), 1, 6, ApplyDuringPlay);
    // Each change of level adds one point to the present armour, so 10 becomes 12 and the damaged
    // 4 becomes 6 instead of being filled up.
    EXPECT_EQ(fresh.oklop, 12);
    EXPECT_EQ(damaged.oklop, 6);
    ApplyTechBonusesToCategory(t.state(), 1, 6, ApplyDuringPlay);  // same level again: nothing
    EXPECT_EQ(damaged.oklop, 6);
    // The unit remembers the level it has already received, which is why applying level 2 a second
    // time adds nothing.
    EXPECT_EQ(damaged.AppliedBonus[2], 2);
}

TEST_F(TechBonusTest, StartingTechnologySetsTheRaisedMaximum) {
    UnitRecord& cruiser = Add(60201, 53, 2);
    UnitRecord& player = Add(60001, 53, 2);
    SetTechBonus(t.state(), 2, 5, BonusArmour, 2);
    ApplyTechBonusesToCategory(t.state(), 2, 5, ApplyAtStart);
    // At the start the armour is set, not increased: adding would give 2 + 2 = 4. The player's
    // unit of the same class stays at 2 because only side 2 was processed.
    EXPECT_EQ(cruiser.oklop, 9);
    EXPECT_EQ(player.oklop, 2);
}

TEST_F(TechBonusTest, RadarFireAndSpeedAddToTheClassValues) {
    UnitRecord& d = Add(60003, 43, 5);
    // Starts empty so that the refill to 2 is visible.
    d.PALJBA = 0;
    SetTechBonus(t.state(), 1, 4, BonusRadar, 2);
    SetTechBonus(t.state(), 1, 4, BonusSpeed, 1);
    ApplyTechBonuses(t.state(), 60003, ApplyAtStart);
    EXPECT_EQ(d.RangeClass, 3);
    EXPECT_EQ(d.Speed, 4);
    EXPECT_EQ(d.PALJBA, 2);  // refilled whatever kind was bought
    EXPECT_EQ(d.oklop, 5);   // no armour bonus: untouched
}

TEST_F(TechBonusTest, CategoriesWithoutClassesChangeNothing) {
    UnitRecord& u = Add(60001, 35, 3);
    // 7 is a marker: a refill of this unit would replace it.
    u.PALJBA = 7;
    for (int cat : {3, 10}) ApplyTechBonusesToCategory(t.state(), 1, cat, ApplyDuringPlay);
    EXPECT_EQ(u.PALJBA, 7);
}

}  // namespace
}  // namespace kestrane
