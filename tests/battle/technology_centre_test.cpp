// The technology centre as a player meets it: the lists by kind, the refusals, a purchase that
// reaches every destroyer at once, restriction 13, and a missing background picture.
#include "ingame/technology_centre.h"

#include <gtest/gtest.h>

#include "battle/in_game_screens_fixture.h"
#include "state/tech_bonus.h"

namespace kestrane {
namespace {

using namespace testing_support;

// Drives the technology centre through its own grid and buttons and checks lists, messages, money
// and units. The constructor puts the game into a known state with no technology bought and no
// restriction, and a test then changes what it needs before RunModal. Steps that need the open
// screen go into the lambda given to RunModal, while message boxes and warning codes collect in
// the fixture and are compared afterwards. Rows are looked up by category and mark, so the tests
// do not depend on the order of a list.
struct TechScreen : InGameFixture {
    TechScreen() {
        // Marks left over from the scenario would turn a purchase into a refusal and shift the
        // armour the tests compare.
        for (int c = 0; c <= TechCategoryMax; ++c)
            for (int k = 1; k <= 5; ++k) state().TechBonusTable[1][c][k] = 0;
        state().CurrentScenario.Restriction = 0;
    }
    void Select(int row) { SelectRow(tech->DG1, row); }
    // The row of a category's mark in the list shown.
    int RowOf(int category, int mark) {
        const auto& list = tech->TechList();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].Category == category && list[i].Mark == mark) return static_cast<int>(i) + 1;
        return 0;
    }
    std::vector<UnitId> Destroyers() {
        std::vector<UnitId> ids;
        for (int slot = 1; slot <= state().BrBROD; ++slot) {
            const UnitRecord& u = state().Units[PlayerUnitId(slot)];
            // Dead units are left out, and types 40 to 49 are the ones the purchase is expected to
            // raise.
            if (u.Alive != 0 && u.TIP >= 40 && u.TIP <= 49) ids.push_back(PlayerUnitId(slot));
        }
        return ids;
    }
};

TEST(TechnologyCentre, KindButtonsShowTheirListsAndTheArmourListComesFirst) {
    TechScreen f;
    const struct {
        platform::Button* TF_TECH::*button;
        int kind;
        std::size_t entries;
        // The armour list stands last so that it is the one showing when row 24 is selected after
        // the loop.
        const char* shot;
    } kinds[] = {{&TF_TECH::btFIR, 2, 17, "tech_fire.png"},
                 {&TF_TECH::btV, 3, 22, "tech_speed.png"},
                 {&TF_TECH::btRANGE, 4, 10, "tech_radar.png"},
                 {&TF_TECH::btOKL, 1, 24, "tech_armor.png"}};
    InGameFixture::RunModal(*f.tech, [&] {
        EXPECT_EQ(f.tech->TechListKind(), 1);
        EXPECT_EQ(f.tech->DG1->RowCount(), 25);
        for (const auto& k : kinds) {
            InGameFixture::Click(*f.tech, (*f.tech).*k.button);
            EXPECT_EQ(f.tech->TechListKind(), k.kind);
            EXPECT_EQ(f.tech->TechList().size(), k.entries);
            EXPECT_EQ(f.tech->DG1->RowCount(), static_cast<int>(k.entries) + 1);
            // A list without category 4 falls back to its first entry, so the screenshot has a
            // selected row in any case.
            f.Select(f.RowOf(4, 1) > 0 ? f.RowOf(4, 1) : 1);
            SaveScreenshot(InGameFixture::Grab(*f.tech), k.shot);
        }
        f.Select(24);
        EXPECT_EQ(f.tech->TechList()[23].Name, "Extended Armor 3");
        EXPECT_EQ(f.tech->TechList()[23].Price, 26);
        SaveScreenshot(InGameFixture::Grab(*f.tech), "tech_armor_last.png");
    });
}

TEST(TechnologyCentre, BuyingMarkOneRaisesEveryDestroyerAndMarkTwoNeedsIt) {
    TechScreen f;
    GameState& s = f.state();
    s.PlayerMoney = 500;
    const std::vector<UnitId> destroyers = f.Destroyers();
    ASSERT_FALSE(destroyers.empty());
    std::vector<int> armour;
    // Kept in the order of destroyers, so that both vectors can be compared by the same index at
    // the end.
    for (UnitId id : destroyers) armour.push_back(s.Units[id].oklop);
    InGameFixture::RunModal(*f.tech, [&] {
        // Mark 2 is tried first, while mark 1 is still missing, to get the refusal.
        f.Select(f.RowOf(4, 2));
        InGameFixture::Click(*f.tech, f.tech->btKUPI);
        EXPECT_EQ(f.tech->DG1->Row(), 1);  // back from the box with the armour list
        // The refusal moved the selection to row 1, so the row has to be chosen again before the
        // next purchase.
        f.Select(f.RowOf(4, 1));
        InGameFixture::Click(*f.tech, f.tech->btKUPI);
        // Mark 1 costs 50: 500 becomes 450, and the refused attempt before it took nothing.
        EXPECT_EQ(f.tech->lbPare->Text(), " Available Production Points: 450 PP ");
        EXPECT_EQ(f.tech->TechList()[static_cast<std::size_t>(f.RowOf(4, 1) - 1)].State, TechAchieved);
        EXPECT_EQ(f.tech->TechList()[static_cast<std::size_t>(f.RowOf(4, 2) - 1)].State, TechAvailable);
        SaveScreenshot(InGameFixture::Grab(*f.tech), "tech_bought.png");
        // Buying the same mark again must neither charge nor raise armour a second time; the 450
        // and the + 1 below check that.
        f.Select(f.RowOf(4, 1));
        InGameFixture::Click(*f.tech, f.tech->btKUPI);
        InGameFixture::Click(*f.tech, f.tech->btKraj);
    });
    EXPECT_EQ(f.dialogs.messages, (std::vector<std::string>{"You should have Extended Armor 1 first.",
                                                            "You already have this technology"}));
    EXPECT_EQ(s.PlayerMoney, 450);
    for (std::size_t i = 0; i < destroyers.size(); ++i)
        EXPECT_EQ(s.Units[destroyers[i]].oklop, armour[i] + 1);
}

TEST(TechnologyCentre, RestrictionThirteenShowsWarning253) {
    TechScreen f;
    f.state().CurrentScenario.Restriction = 13;
    f.state().PlayerMoney = 500;
    InGameFixture::RunModal(*f.tech, [&] {
        f.Select(1);
        InGameFixture::Click(*f.tech, f.tech->btKUPI);
        // A second list is tried as well, since the restriction has to hold beyond the armour
        // list.
        InGameFixture::Click(*f.tech, f.tech->btFIR);
        f.Select(1);
        InGameFixture::Click(*f.tech, f.tech->btKUPI);
    });
    EXPECT_EQ(f.messageCodes, (std::vector<int>{253, 253}));
    EXPECT_EQ(f.state().PlayerMoney, 500);
}

TEST(TechnologyCentre, MissingBackgroundIsReportedAndFinishCloses) {
    TechScreen f;
    f.game().globals.Edition = 2;
    bool closed = false;
    InGameFixture::RunModal(*f.tech, [&] {
        for (int paint = 0; paint < 3; ++paint) {
            // repaint() paints at once, whereas update() calls could be merged into one paint, so
            // the background is really asked for repeatedly.
            f.tech->repaint();
            InGameFixture::Settle();
        }
        InGameFixture::Click(*f.tech, f.tech->btKraj);
        // Read inside the steps, so that it shows the effect of btKraj and not of RunModal ending.
        closed = !f.tech->IsShowing();
    });
    // An ASSERT, because the next line reads the first message.
    ASSERT_EQ(f.dialogs.messages.size(), 1u) << "once, not at every paint";
    EXPECT_NE(f.dialogs.messages[0].find("ssTECH.JPG"), std::string::npos);
    EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace kestrane
