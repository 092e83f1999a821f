// The unit purchase screen as a player meets it: rows chosen with the mouse and the arrow keys,
// BUY UNIT and REMOVE UNIT, the warnings in the message dialog, FINISH from the battle and from
// the headquarters, and the grid's pictures of what was bought.
#include "ingame/unit_purchase.h"

#include <gtest/gtest.h>

#include "battle/image_checks.h"
#include "battle/in_game_screens_fixture.h"
#include "drawing/palette.h"
#include "state/tech_bonus.h"
#include "state/unit_creation.h"

namespace kestrane {
namespace {

using namespace testing_support;

// Purchase screen as a player works it: Select picks a grid row, Buy and Remove click the real
// buttons, and Points reads back the number on show. Tests do this inside the RunModal callback
// and then check the money, units, messages and front-end calls once it returns.
struct PurchaseScreen : InGameFixture {
    void Select(int row) { SelectRow(purchase->DG1, row); }
    void Buy() { Click(*purchase, purchase->btKUPI); }
    void Remove() { Click(*purchase, purchase->btVRATI); }
    // A grid row is not a class code; PurchaseRowClass turns it into the index of the class table.
    int Price(int row) { return state().UnitClassTable[PurchaseRowClass(row)].Price; }
    // Parses the label the player sees, so comparing it with PlayerMoney checks display and state
    // separately; std::stoi throws if the text holds no number.
    int Points() { return std::stoi(purchase->LbLOVA->Text()); }
};

TEST(UnitPurchase, BuyingAndRemovingMoveThePointsAndFinishMakesTheUnits) {
    PurchaseScreen f;
    GameState& s = f.state();
    s.PlayerMoney = 1000;
    const int before = f.LivePlayerUnits();
    InGameFixture::RunModal(*f.purchase, [&] {
        EXPECT_EQ(f.Points(), 1000);
        EXPECT_EQ(f.purchase->DG1->Row(), 1);
        f.Select(5);  // a destroyer
        f.Buy();
        f.Buy();
        // Prices come from the class table, so the expected sums follow it if a price changes.
        EXPECT_EQ(f.Points(), 1000 - 2 * f.Price(5));
        f.Select(6);
        f.Remove();  // nothing bought on this row
        EXPECT_EQ(f.Points(), 1000 - 2 * f.Price(5));
        f.Select(5);
        f.Remove();
        // Removing gives back the full price of one unit, on the label and in PlayerMoney alike.
        EXPECT_EQ(f.Points(), 1000 - f.Price(5));
        EXPECT_EQ(s.PlayerMoney, 1000 - f.Price(5));
        InGameFixture::Click(*f.purchase, f.purchase->BTfinish);
        EXPECT_FALSE(f.purchase->IsShowing());
    });
    // Two bought and one removed leave one new unit after FINISH.
    EXPECT_EQ(f.LivePlayerUnits(), before + 1);
    EXPECT_EQ(s.AirDeploymentMode, 0);
    EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(UnitPurchase, RefusalsShowTheirWarningsAndKeepThePoints) {
    // The first case has no restriction and just 10 points, so lack of money alone decides it. The
    // others have 1000 points and a row of the kind that their restriction forbids.
    const struct {
        const char* name;
        int restriction, row;
        int money;
        int message;
        const char* box;
    } cases[] = {
        {"out of resources", 0, 5, 10, 57, nullptr},
        {"no purchases", 1, 5, 1000, 251, nullptr},
        {"storm: submarine", 2, 9, 1000, 252, nullptr},
        {"no airfields: plane", 3, 27, 1000, 253, nullptr},
        {"bad weather: carrier", 4, 35, 1000, 254, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new screen for each case, so messageCodes holds this case's warning and nothing from
        // the one before.
        PurchaseScreen f;
        f.state().CurrentScenario.Restriction = static_cast<std::uint8_t>(c.restriction);
        f.state().PlayerMoney = c.money;
        InGameFixture::RunModal(*f.purchase, [&] {
            f.Select(c.row);
            f.Buy();
            EXPECT_EQ(f.Points(), c.money);
        });
        EXPECT_EQ(f.messageCodes, std::vector<int>{c.message});
        EXPECT_EQ(f.state().PlayerMoney, c.money);
    }
}

TEST(UnitPurchase, ClassLimitSaysSoInAPlainBox) {
    PurchaseScreen f;
    // Twenty live units of the class of row 5 bring it to its limit. The refusal arrives as plain
    // text in dialogs.messages, unlike the numbered warnings above.
    f.AddLiveUnits(PurchaseRowClass(5), 20);
    f.state().PlayerMoney = 1000;
    InGameFixture::RunModal(*f.purchase, [&] {
        f.Select(5);
        f.Buy();
        EXPECT_EQ(f.Points(), 1000);
    });
    EXPECT_EQ(f.dialogs.messages, std::vector<std::string>{"YOU CAN`T HAVE MORE UNITS OF THIS TYPE."});
}

TEST(UnitPurchase, FinishWithAircraftOnlyFromTheBattleStartsTheDeployment) {
    PurchaseScreen f;
    GameState& s = f.state();
    // The default mission has to offer port cells for placing units before the deployment is
    // tried.
    ASSERT_TRUE(PortPlacementCells(s));
    s.PlayerMoney = 1000;
    // Tag 0 is the opening from the battle; the checks below make sure that neither the
    // headquarters nor the front end comes up.
    f.purchase->Tag = 0;
    InGameFixture::RunModal(*f.purchase, [&] {
        f.Select(27);  // a fighter
        f.Buy();
        f.Buy();
        InGameFixture::Click(*f.purchase, f.purchase->BTfinish);
    });
    EXPECT_EQ(s.AirDeploymentMode, 1);
    // Both fighters are still without a place on the map when the screen closes.
    EXPECT_EQ(UnitsWaitingForPlacement(s), 2);
    EXPECT_FALSE(f.hq->IsShowing());
    EXPECT_TRUE(f.frontEnd.calls.empty());
}

TEST(UnitPurchase, FinishWithNothingBoughtOnAnEmptyFleetStaysOpen) {
    PurchaseScreen f;
    // With no live unit and no purchase FINISH is refused; a single live unit left here would
    // change the case.
    for (int slot = 1; slot <= 100; ++slot) f.state().Units[PlayerUnitId(slot)].Alive = 0;
    bool open = false;
    InGameFixture::RunModal(*f.purchase, [&] {
        InGameFixture::Click(*f.purchase, f.purchase->BTfinish);
        open = f.purchase->IsShowing();
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(f.dialogs.messages, std::vector<std::string>{"YOU MUST BUY SOMETHING."});
}

// FINISH goes back to the briefing before the first turn and after a loaded game, and to the
// headquarters it came from otherwise.
TEST(UnitPurchase, FinishGoesToTheBriefingBeforeTheFirstTurnAndAfterALoad) {
    const struct {
        const char* name;
        int turn, loaded;
        bool briefing;
    } cases[] = {
        {"before the first turn", 0, 0, true},
        {"loaded game", 3, 1, true},
        {"in the battle", 3, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PurchaseScreen f;
        f.state().GVREME = static_cast<std::uint16_t>(c.turn);
        f.state().LoadedGame = static_cast<std::uint8_t>(c.loaded);
        f.state().PlayerMoney = 1000;
        f.purchase->Tag = 100;
        InGameFixture::RunModal(*f.purchase, [&] {
            f.Select(1);
            f.Buy();
            InGameFixture::Click(*f.purchase, f.purchase->BTfinish);
        });
        EXPECT_EQ(f.frontEnd.calls,
                  c.briefing ? std::vector<std::string>{"ShowObjective"} : std::vector<std::string>{});
        EXPECT_EQ(f.hq->IsShowing(), !c.briefing);
    }
}

// A warning box in the middle of a visit hands the screen back with the list it had: what was
// bought before it is still made by FINISH.
TEST(UnitPurchase, TheListSurvivesAWarningBox) {
    PurchaseScreen f;
    GameState& s = f.state();
    s.CurrentScenario.Restriction = 2;  // storm: no submarines
    s.PlayerMoney = 1000;
    const int before = f.LivePlayerUnits();
    bool listed = false;
    InGameFixture::RunModal(*f.purchase, [&] {
        f.Select(5);
        f.Buy();
        f.Select(9);  // a submarine: refused in the message dialog
        f.Buy();
        QTest::qWait(20);  // the dialog closes itself; the purchase screen is active again
        listed = !f.purchase->Purchases().Empty();
        EXPECT_EQ(f.Points(), 1000 - f.Price(5));
        InGameFixture::Click(*f.purchase, f.purchase->BTfinish);
    });
    EXPECT_EQ(f.messageCodes, std::vector<int>{252});
    EXPECT_TRUE(listed);
    EXPECT_EQ(f.LivePlayerUnits(), before + 1);
    EXPECT_EQ(s.PlayerMoney, 1000 - f.Price(5));
}

// The restriction lines end at the form's right edge: the free hunts' note is broken over both
// lines, and every restriction's text fits its label in the face it is shown in.
TEST(UnitPurchase, RestrictionLinesFitTheirLabels) {
    PurchaseScreen f;
    GameState& s = f.state();
    const struct {
        const char* scenario;
        int restriction;
    } cases[] = {{"ATLANTIC 1941", 0},     {"ATLANTIC 1941", 1}, {"ATLANTIC 1941", 2},
                 {"ATLANTIC 1941", 3},     {"ATLANTIC 1941", 4}, {"FREE HUNT IWO JIMA", 0},
                 {"FREE HUNT PEARL H.", 4}};
    for (const auto& c : cases) {
        s.CurrentScenario.Name = c.scenario;
        s.CurrentScenario.Restriction = static_cast<std::uint8_t>(c.restriction);
        std::string shown;
        InGameFixture::RunModal(*f.purchase, [&] {
            for (platform::Label* l : {f.purchase->lbREST1, f.purchase->lbREST2}) {
                EXPECT_LE(l->geometry().right(), 799);
                EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width())
                    << c.scenario << " " << c.restriction << ": " << l->Text();
                shown += l->Text() + "|";
            }
            if (std::string(c.scenario).find("FREE HUNT") != std::string::npos && c.restriction == 0)
                SaveScreenshot(InGameFixture::Grab(*f.purchase), "purchase_free_hunt.png");
            InGameFixture::Click(*f.purchase, f.purchase->BTfinish);
        });
        if (std::string(c.scenario).find("FREE HUNT") != std::string::npos) {
            EXPECT_EQ(shown, "MAJOR VICTORY DISABLED|IN FREE HUNT MISSIONS|");
        }
    }
}

TEST(UnitPurchase, GridShowsTheBoughtUnitsAndEachOpeningStartsAfresh) {
    PurchaseScreen f;
    f.state().PlayerMoney = 3000;
    QImage shot, grid;
    // The reverse of PurchaseRowClass: from class code 63 to its row.
    const int battleshipRow = ClassPurchaseRow(63);
    InGameFixture::RunModal(*f.purchase, [&] {
        f.Select(battleshipRow);
        f.Buy();
        f.Buy();
        f.Select(27);
        f.Buy();
        // Buying the fighter moved the selection away; choosing the battleship row again brings it
        // into view for the pictures taken next.
        f.Select(battleshipRow);
        shot = InGameFixture::Grab(*f.purchase);
        grid = f.purchase->DG1->grab().toImage();
    });
    SaveScreenshot(shot, "purchase_bought.png");
    // The selected row is in view; grid columns 8..11 of it hold the two battleships.
    const GamePictures& p = f.battle.form->Pictures();
    const QImage front = p.PlayerUnitImages.Cell(f.state().UnitClassTable[63].Picture * 8);
    int found = 0;
    // The row's height in the view depends on scrolling, so every y below the 20 pixel header is
    // tried. The x adds up the columns to the left, 120 + 120 + 35 + 52 + 4 * 40 = 487, plus one
    // 42 pixel column, giving 529. Requiring checked > 0 keeps a comparison of no pixels from
    // passing as a match.
    for (int y = 20; y + 42 <= grid.height(); ++y) {
        int checked = 0;
        if (CoveredPixelsMismatch(grid, 120 + 120 + 35 + 52 + 40 * 4 + 42, y, front, &checked) == 0 &&
            checked > 0)
            ++found;
    }
    EXPECT_GT(found, 0);
    // A new visit lists nothing and keeps the points as they were left.
    const std::int32_t money = f.state().PlayerMoney;
    InGameFixture::RunModal(*f.purchase, [&] {
        // The purchase list is emptied on reopening, while the points already spent stay spent.
        EXPECT_TRUE(f.purchase->Purchases().Empty());
        EXPECT_EQ(f.Points(), money);
        f.purchase->DG1->ScrollTo(300, 0);
        SaveScreenshot(InGameFixture::Grab(*f.purchase), "purchase_scrolled.png");
        InGameFixture::Click(*f.purchase, f.purchase->BTfinish);
    });
}

TEST(UnitPurchase, MissingPictureIsReportedAndFinishStillWorks) {
    PurchaseScreen f;
    f.game().globals.Edition = 2;
    bool closed = false;
    InGameFixture::RunModal(*f.purchase, [&] {
        for (int paint = 0; paint < 3; ++paint) {
            f.purchase->repaint();
            InGameFixture::Settle();
        }
        InGameFixture::Click(*f.purchase, f.purchase->BTfinish);
        closed = !f.purchase->IsShowing();
    });
    ASSERT_EQ(f.dialogs.messages.size(), 1u) << "once, not at every paint";
    EXPECT_NE(f.dialogs.messages[0].find("KRATKITIRP.jpg"), std::string::npos);
    EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace kestrane

namespace kestrane {
namespace {

using namespace testing_support;

// Range class 2 with radar bonus 1 reads "2+1": two aqua boxes of 3 pixels and a yellow one.
TEST(UnitPurchase, RangeColumnShowsTheRadarBonusAsAYellowBox) {
    PurchaseScreen f;
    const int row = 13, cls = PurchaseRowClass(row);
    ASSERT_EQ(f.state().UnitClassTable[cls].RangeClass, 2);
    f.state().TechBonusTable[1][5][BonusRadar] = 1;
    QImage grid;
    InGameFixture::RunModal(*f.purchase, [&] {
        f.purchase->DG1->ScrollTo(0, (row - 1) * 42);  // the row at the top
        grid = f.purchase->DG1->grab().toImage();
    });
    SaveScreenshot(grid, "purchase_range_bonus.png");
    const int left = 120 + 120 + 35 + 52 + 40, top = 20;
    const QRgb aqua = kAqua.Rgba() & 0x00FFFFFFu, yellow = kYellow.Rgba() & 0x00FFFFFFu;
    EXPECT_EQ(PixelAt(grid, left + 2 + 1, top + 22), aqua);
    EXPECT_EQ(PixelAt(grid, left + 7 + 1, top + 22), aqua);
    EXPECT_EQ(PixelAt(grid, left + 12 + 1, top + 22), yellow);
    EXPECT_EQ(PixelAt(grid, left + 12, top + 22), aqua);  // its outline
    EXPECT_NE(PixelAt(grid, left + 17 + 1, top + 22), yellow);
}

}  // namespace
}  // namespace kestrane
