// The unit information panels on a default-data mission: attribute bars and their numbers,
// the sonar label of both sides, hit and technology marks, the range picture, the group list,
// the strip of the player's units, the empty panel, and a missing panel picture.
#include "battle/unit_panels.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "battle/image_checks.h"
#include "battle/panel_layout.h"
#include "battle/screenshots.h"
#include "state/tech_bonus.h"
#include "state/unit_classes.h"
#include "support/default_mission.h"

namespace kestrane {
namespace {

using namespace testing_support;

// These are plain RRGGBB values with the top byte zero, and the tests compare PixelAt results with
// them directly.
const QRgb kNavy = 0x000080, kRed = 0xFF0000, kBlack = 0x000000, kBlue = 0x0000FF, kSilver = 0xC0C0C0,
           kGray = 0x808080, kYellow = 0xFFFF00;

// All tests of the suite share one battle, so whatever a test writes into the game state is still
// there for the next one. SetUp clears just the dialog messages and the technology bonuses; the
// group tests put GroupMode and GroupSelection[0] back to 0 themselves.
class UnitPanelsTest : public ::testing::Test {
  protected:
    // Runs once, before the first test. The scenario must be loaded first, because the range
    // stencils are built from its game state and the range picture is drawn with them.
    static void SetUpTestSuite() {
        battle = new DefaultBattle;
        battle->SetUpScenario(65);
        BuildRangeStencils(battle->game.state);  // as the battle set-up does
        battle->form.ShowModeless();
    }
    static void TearDownTestSuite() {
        battle->form.Close();
        delete battle;
    }
    // The screens hold plain pointers into the shared battle, which outlives each test. They are
    // filled before UnitPanels is built from them. A failed ASSERT here makes googletest skip the
    // test body.
    void SetUp() override {
        screens.game = &battle->game;
        screens.services.dialogs = &battle->dialogs;
        battle->dialogs.messages.clear();
        panels = std::make_unique<UnitPanels>(battle->form, battle->view.Graphics(), screens);
        panels->CreatePanelBitmaps();
        ASSERT_TRUE(panels->PanelBitmapsReady());
        // Bonuses set by an earlier test would otherwise still add marks to the panels drawn here.
        ClearTechBonuses(s());
    }
    static GameState& s() { return battle->game.state; }
    static const GamePictures& p() { return battle->view.Pictures(); }
    // One image holds both sides: the player's part starts at y 0 and the enemy's at
    // ComputerPanelTop. It is a reference to the live image, so a test that needs an earlier state
    // must copy it before drawing again.
    const QImage& Panel() { return panels->Panel().Image(); }

    // A player unit made into a given class with given points.
    static UnitId OwnUnit(int classCode, int fire, int armour, int speed) {
        // The same slot is used on every call, so a second call overwrites the unit made by the
        // first.
        const UnitId id = PlayerUnitId(1);
        UnitRecord& u = s().Unit(id);
        u.TIP = static_cast<std::uint8_t>(classCode);
        u.PALJBA = static_cast<std::uint8_t>(fire);
        u.oklop = static_cast<std::uint8_t>(armour);
        u.Speed = static_cast<std::uint8_t>(speed);
        // The range class is kept in the unit record as well as in the class table, so changing
        // the class code alone would leave the old range.
        u.RangeClass = s().UnitClassTable[classCode].RangeClass;
        u.Alive = 1;
        // The hit fields and Alive are reset because the hit mark test leaves this very record
        // dead and with hits on it.
        u.HitCode = 0;
        u.PortHitFlag = 0;
        return id;
    }
    // Points are fixed at fire 2, armour 6 and speed 3; a test that needs others changes the
    // record afterwards.
    static UnitId EnemyUnit(int classCode) {
        const UnitId id = ComputerUnitId(1);
        UnitRecord& u = s().Unit(id);
        u.TIP = static_cast<std::uint8_t>(classCode);
        u.PALJBA = 2;
        u.oklop = 6;
        u.Speed = 3;
        u.RangeClass = s().UnitClassTable[classCode].RangeClass;
        u.Alive = 1;
        return id;
    }
    // ASSERT_TRUE needs a function returning void, and on failure it leaves just this helper: the
    // test is marked failed but goes on.
    static void SavePng(const QImage& image, const char* name) { ASSERT_TRUE(SaveScreenshot(image, name)); }
    // Box b of attribute row `row` on ISPIS, its middle pixel.
    QRgb BarBox(int row, int b, int offset = 0) {
        // An offset of 0 reads the player's part; ComputerPanelTop moves the same point into the
        // enemy's part.
        return PixelAt(Panel(), AttributeBoxLeft(b) + 3, AttributeRowY(row) + offset + 2);
    }
    // Pixels of the number area (44, y - 4)-(59, y + 8) that are not silver.
    int NumberInk(int row, int offset = 0) {
        // The right and bottom limits are exclusive, so 15 by 12 pixels are looked at. Silver is
        // the background there, hence a count of 0 means that no number is drawn.
        const int y = AttributeRowY(row) + offset;
        int ink = 0;
        for (int py = y - 4; py < y + 8; ++py)
            for (int px = 44; px < 59; ++px) ink += PixelAt(Panel(), px, py) != kSilver;
        return ink;
    }

    Screens screens;
    std::unique_ptr<UnitPanels> panels;
    static DefaultBattle* battle;
};
DefaultBattle* UnitPanelsTest::battle = nullptr;

TEST_F(UnitPanelsTest, BarsShowOneBoxPerPointInTheRowColourAndTheNumber) {
    // The points 5, 13 and 0 give a partly filled bar, one with all thirteen boxes filled and an
    // empty one.
    const UnitId id = OwnUnit(43, 5, 13, 0);
    panels->DrawUnitInfo(id, true);
    SavePng(Panel(), "panel_own_unit.png");
    EXPECT_EQ(Panel().height(), 290);
    for (int b = 1; b <= 13; ++b) {
        EXPECT_EQ(BarBox(1, b), b <= 5 ? kRed : kSilver) << "fire box " << b;
        EXPECT_EQ(BarBox(2, b), kBlack) << "armour box " << b;
        EXPECT_EQ(BarBox(3, b), kSilver) << "speed box " << b;
    }
    EXPECT_GT(NumberInk(1), 0);
    EXPECT_EQ(NumberInk(3), 0) << "no number for 0 points";
    // The yellow edge right of and below a filled box.
    EXPECT_EQ(PixelAt(Panel(), AttributeBoxRight(1), AttributeRowY(1) + 2), kYellow);
}

TEST_F(UnitPanelsTest, AttackRedrawsABarOnScreenAndARowDroppingToZeroLosesItsNumber) {
    const UnitId id = OwnUnit(43, 5, 4, 3);
    // The full panel comes first so that the single-row calls below have old boxes and an old
    // number to wipe. Fire falls from 5 to 0 and armour from 4 to 2, so drawing the remaining
    // boxes without clearing the others would fail.
    panels->DrawUnitInfo(id, true);
    s().Unit(id).PALJBA = 0;
    s().Unit(id).oklop = 2;
    panels->DrawAttributeBarOnScreen(id, 1);
    panels->DrawAttributeBarOnScreen(id, 2);
    for (int b = 1; b <= 13; ++b) EXPECT_EQ(BarBox(1, b), kSilver) << b;
    EXPECT_EQ(NumberInk(1), 0);
    EXPECT_EQ(BarBox(2, 2), kBlack);
    EXPECT_EQ(BarBox(2, 3), kSilver);

    const UnitId enemy = EnemyUnit(53);
    panels->DrawUnitInfo(enemy, true);
    s().Unit(enemy).oklop = 1;
    // The call names only the unit and the row; the side, and with it the part of the panel,
    // follows from the unit. Armour falls from 6 to 1, so box 2 must turn silver.
    panels->DrawAttributeBarOnScreen(enemy, 2);
    EXPECT_EQ(BarBox(2, 1, ComputerPanelTop), kBlack);
    EXPECT_EQ(BarBox(2, 2, ComputerPanelTop), kSilver);
}

TEST_F(UnitPanelsTest, SonarLabelYesOnNavyForADestroyerNoOnRedForAnEnemyCruiserBelow130) {
    panels->DrawUnitInfo(OwnUnit(43, 2, 4, 3), true);
    const int y = AttributeRowY(4) - 5;
    EXPECT_EQ(PixelAt(Panel(), 46, y + 1), kNavy);
    // Taken before the enemy is drawn, to show afterwards that drawing the enemy's part leaves the
    // player's part as it was.
    const QImage ownTop = Region(Panel(), 0, 0, 205, ComputerPanelTop);

    const UnitId enemy = EnemyUnit(53);
    panels->DrawUnitInfo(enemy, true);
    SavePng(Panel(), "panel_enemy_unit.png");
    EXPECT_EQ(PixelAt(Panel(), 46, y + 1 + ComputerPanelTop), kRed);
    EXPECT_TRUE(SameImage(Region(Panel(), 0, 0, 205, ComputerPanelTop), ownTop)) << "own part kept";
    // Red side colour: the centre cell of the range picture.
    EXPECT_EQ(PixelAt(Panel(), 177, 99 + ComputerPanelTop), kRed);

    // The label's text differs: " Yes " is wider than " No ".
    auto inkWidth = [&](int top) {
        int right = 0;
        for (int px = 45; px < 100; ++px)
            for (int py = top; py < top + 12; ++py)
                if (PixelAt(Panel(), px, py) == kYellow) right = std::max(right, px);
        return right;
    };
    const int noRight = inkWidth(y + ComputerPanelTop);
    panels->DrawUnitInfo(OwnUnit(43, 2, 4, 3), true);
    EXPECT_GT(inkWidth(y), noRight);
}

// The table shows how a hit code is read: its decimal hundreds, tens and units stand for pictures
// 0, 1 and 2, and a digit above 1 still gives one mark, as 211 shows. Marks are 18 pixels apart
// from x 113. With 111 and a port hit the fourth mark would fall at 167, but it goes to 149, over
// the third.
TEST(HitMarkPlaces, MarksGoLeftToRightInTheirOrderAndThePortMarkNeverBeyondTheThird) {
    struct Case {
        int hitCode, port;
        std::vector<std::pair<int, int>> marks;  // (x, picture)
    } cases[] = {
        {0, 0, {}},
        {101, 0, {{113, 0}, {131, 2}}},
        {101, 1, {{113, 0}, {131, 2}, {149, 3}}},
        {10, 0, {{113, 1}}},
        {100, 0, {{113, 0}}},  // an air hit alone: the air mark
        {1, 0, {{113, 2}}},    // a torpedo hit alone: the torpedo mark
        {0, 1, {{113, 3}}},
        {111, 1, {{113, 0}, {131, 1}, {149, 2}, {149, 3}}},
        {211, 0, {{113, 0}, {131, 1}, {149, 2}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, int>> got;
        for (const MarkPlace& m :
             HitMarkPlaces(static_cast<std::uint8_t>(c.hitCode), static_cast<std::uint8_t>(c.port))) {
            EXPECT_EQ(m.y, 2);
            got.emplace_back(m.x, m.picture);
        }
        // Comparing whole vectors checks the number and the order of the marks too, and the order
        // decides which of two marks at 149 ends on top.
        EXPECT_EQ(got, c.marks) << "hit code " << c.hitCode << " port " << c.port;
    }
}

TEST_F(UnitPanelsTest, HitMarksOfThisTurnShowTheirPictures) {
    const UnitId id = OwnUnit(43, 2, 4, 3);
    // Set after OwnUnit, which clears both hit fields.
    s().Unit(id).HitCode = 101;
    s().Unit(id).PortHitFlag = 1;
    panels->DrawUnitInfo(id, true);
    const std::pair<int, int> expected[] = {{113, 0}, {131, 2}, {149, 3}};
    for (auto [x, picture] : expected)
        EXPECT_TRUE(SameImage(Region(Panel(), x, 2, 17, 17), p().DamageMarkImages.Cell(picture))) << x;

    // A destroyed unit shows none.
    s().Unit(id).Alive = 0;
    // The hit code is still 101 here, so it is Alive alone that suppresses the marks.
    panels->DrawUnitInfo(id, true);
    EXPECT_FALSE(SameImage(Region(Panel(), 113, 2, 17, 17), p().DamageMarkImages.Cell(0)));
}

TEST_F(UnitPanelsTest, TechMarksOneByLevelArmourThenSpeedAndOneExtraMarkWhateverItsLevel) {
    const int category = *ClassCategory(43);
    SetTechBonus(s(), 1, category, BonusArmour, 2);
    SetTechBonus(s(), 1, category, BonusSpeed, 1);
    SetTechBonus(s(), 1, category, BonusExtra, 3);
    std::vector<std::tuple<int, int, int>> got;
    for (const MarkPlace& m : TechMarkPlaces(s(), 1, 43, TechMarkGridTop))
        got.emplace_back(m.x, m.y, m.picture);
    // Armour 2 gives two marks of picture 0, speed 1 gives one of picture 2, and the extra bonus
    // gives a single picture 4 although its level is 3. Marks are 15 pixels apart.
    const std::vector<std::tuple<int, int, int>> expected = {
        {130, 36, 0}, {145, 36, 0}, {160, 36, 2}, {175, 36, 4}};
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(TechMarkPlaces(s(), 2, 43, TechMarkGridTop).empty()) << "the computer's bonuses are its own";

    panels->DrawUnitInfo(OwnUnit(43, 2, 4, 3), true);
    for (auto [x, y, picture] : expected)
        EXPECT_TRUE(SameImage(Region(Panel(), x, y, 13, 15), p().TechMarkImages.Cell(picture))) << x;
    // Four marks fill the cells from 130 to 175, so the fifth cell, from x 190, must be empty.
    EXPECT_EQ(PixelAt(Panel(), 192, 40), kGray) << "an empty cell of the grid";

    // Ten marks at most, the second row after the first.
    SetTechBonus(s(), 1, category, BonusFire, 9);
    // Levels 9, 2 and 1 and the single extra mark would make 13, which is cut to ten. A row holds
    // five, so index 5 starts again at x 130, 18 pixels lower.
    const std::vector<MarkPlace> full = TechMarkPlaces(s(), 1, 43, TechMarkGridTop);
    ASSERT_EQ(full.size(), 10u);
    EXPECT_EQ(full[5].x, 130);
    EXPECT_EQ(full[5].y, 54);
}

TEST_F(UnitPanelsTest, RangePictureShowsTheStencilForWarshipsButNotForAuxiliaries) {
    panels->DrawUnitInfo(OwnUnit(43, 2, 4, 3), true);  // a sonar class: aqua
    EXPECT_EQ(PixelAt(Panel(), 177, 99), kNavy) << "centre cell in the side colour";
    // Cells are 8 pixels apart, so this is the middle of the cell right of the centre; the
    // outlines checked next lie 4 pixels from the cell middles, at 181 and 189.
    EXPECT_EQ(PixelAt(Panel(), 177 + 8, 99), 0x00FFFFu);
    EXPECT_EQ(PixelAt(Panel(), 181, 99), kGray) << "each square keeps its outline";
    EXPECT_EQ(PixelAt(Panel(), 189, 99), kGray);
    EXPECT_EQ(PixelAt(Panel(), 150, 72), kGray);
    panels->DrawUnitInfo(OwnUnit(93, 0, 6, 3), true);
    EXPECT_EQ(PixelAt(Panel(), 177 + 8, 99), kBlue) << "an auxiliary shows no range";
}

TEST_F(UnitPanelsTest, NoUnitOrHidingShowsThePlainBackground) {
    const QImage own = LoadGamePicture(battle->game, "\\BMP\\MENI\\maska.BMP");
    const QImage enemy = LoadGamePicture(battle->game, "\\BMP\\MENI\\maska2.BMP");
    // A unit is drawn first so that the plain picture can come only from the clearing done for
    // unit 0.
    panels->DrawUnitInfo(OwnUnit(43, 2, 4, 3), true);
    panels->DrawUnitInfo(0, true);
    EXPECT_TRUE(SameImage(Region(Panel(), 0, 0, 205, 285), own));

    panels->DrawUnitInfo(EnemyUnit(53), true);
    // Hiding clears the enemy's part even though a real unit is passed. This relies on GroupMode
    // being 0, since otherwise the group list could come back instead.
    panels->DrawUnitInfo(ComputerUnitId(1), false);
    EXPECT_TRUE(SameImage(Region(Panel(), 0, ComputerPanelTop, 205, 156), enemy));
}

TEST_F(UnitPanelsTest, GroupOfTwelveListsTheFirstTenWithOneOrTwoPictures) {
    const QImage background = LoadGamePicture(battle->game, "\\BMP\\MENI\\maska.BMP");
    // Element 0 holds the number of members; the members themselves start at index 1.
    s().GroupSelection[0] = 12;
    for (int m = 1; m <= 12; ++m) {
        const UnitId id = PlayerUnitId(m);
        UnitRecord& u = s().Unit(id);
        u.TIP = m == 1 ? 93 : 53;  // an auxiliary first, then cruisers
        u.BMP = s().UnitClassTable[u.TIP].Picture;
        u.PALJBA = 3;
        u.oklop = 4;
        u.Speed = 2;
        u.IME = "Unit " + std::to_string(m);
        s().GroupSelection[m] = id;
    }
    // The list returns only with both set: in GameMode 2 the panel would stay plain.
    s().GroupMode = 1;
    s().GameMode = 1;
    // Leaving a hovered enemy brings the group list back.
    panels->DrawUnitInfo(ComputerUnitId(1), false);
    SavePng(Panel(), "panel_group.png");
    // List rows are 25 pixels high, so member m starts at y = (m - 1) * 25 and the tenth at 225. A
    // rectangle equal to the background means that nothing was written there.
    const auto rowChanged = [&](int x, int y, int w, int h) {
        return !SameImage(Region(Panel(), x, y, w, h), background.copy(x, y, w, h));
    };
    EXPECT_FALSE(rowChanged(162, 0, 42, 25)) << "one picture for an auxiliary";
    EXPECT_TRUE(rowChanged(162, 25 + 1, 42, 20)) << "two for a cruiser";
    EXPECT_TRUE(rowChanged(0, 225, 120, 25)) << "the tenth";
    EXPECT_FALSE(rowChanged(0, 252, 205, 285 - 252)) << "no eleventh";
    // Points as 3 by 3 boxes: fire red from x = 2, armour black from 35, speed blue from 80.
    const int y0 = 25;
    // The second member is a cruiser with fire 3, armour 4 and speed 2. Boxes are 5 pixels apart,
    // so the third fire box has its middle at x 13 and a fourth would have it at 18.
    EXPECT_EQ(PixelAt(Panel(), 2 + 5 * 2 + 1, y0 + 23), kRed);
    EXPECT_NE(PixelAt(Panel(), 2 + 5 * 3 + 1, y0 + 23), kRed);
    EXPECT_EQ(PixelAt(Panel(), 35 + 5 * 3 + 1, y0 + 23), kBlack);
    EXPECT_EQ(PixelAt(Panel(), 80 + 5 * 1 + 1, y0 + 23), kBlue);
    // The battle is shared, so a group left switched on would change what later tests see when
    // they hide a unit.
    s().GroupMode = 0;
    s().GroupSelection[0] = 0;
}

// In the wait for a fire target the panel keeps the unit that waits: leaving an enemy brings
// the group list back only outside that wait.
TEST_F(UnitPanelsTest, LeavingAnEnemyBringsTheGroupBackOnlyOutsideTheFireTargetWait) {
    const QImage enemy = LoadGamePicture(battle->game, "\\BMP\\MENI\\maska2.BMP");
    const UnitId cruiser = OwnUnit(53, 3, 4, 2);
    s().Unit(cruiser).BMP = s().UnitClassTable[53].Picture;
    s().GroupSelection[0] = 10;
    for (int m = 1; m <= 10; ++m) {
        // Every member becomes a copy of the cruiser, so all ten rows have something to draw, and
        // the list is long enough to reach into the enemy's part checked below.
        s().Unit(PlayerUnitId(m)) = s().Unit(cruiser);
        s().GroupSelection[m] = PlayerUnitId(m);
    }
    s().GroupMode = 1;
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        s().GameMode = static_cast<std::uint8_t>(mode);
        panels->DrawUnitInfo(EnemyUnit(53), true);
        panels->DrawUnitInfo(ComputerUnitId(1), false);
        const bool plain = SameImage(Region(Panel(), 0, ComputerPanelTop, 205, 156), enemy);
        EXPECT_EQ(plain, mode == 2) << "the lower rows of the group list";
    }
    s().GameMode = 1;
    s().GroupMode = 0;
    s().GroupSelection[0] = 0;
}

TEST_F(UnitPanelsTest, StripOfSevenWithThreeActedShowsTheActedFirstInSilver) {
    // The scenario's own units are switched off first, so that only the slots named below count.
    for (int slot = 1; slot <= 99; ++slot) s().Unit(PlayerUnitId(slot)).Alive = 0;
    s().BrBROD = 12;
    for (int slot : {1, 3, 4, 6, 8, 11, 12}) s().Unit(PlayerUnitId(slot)).Alive = 1;
    for (int slot = 1; slot <= 12; ++slot) s().Unit(PlayerUnitId(slot)).Done = 0;
    // Of these only 4 and 11 are alive; with slot 1 that makes three acted among seven live units.
    // The marks are therefore grouped by acted or not, not placed by slot number.
    for (int slot : {4, 11, 2}) s().Unit(PlayerUnitId(slot)).Done = 1;  // 2 is dead
    s().Unit(PlayerUnitId(1)).Done = 1;
    panels->DrawActiveShipStrip();
    // The strip is painted on the battle form itself, not in the panel image the other tests read.
    const QImage& screen = battle->form.GetCanvas().Image();
    for (int n = 1; n <= 8; ++n) {
        const int x = StripMarkLeft(n);
        const QRgb fill = PixelAt(screen, x + 4, 763), edge = PixelAt(screen, x, 760);
        if (n <= 3) {
            EXPECT_EQ(fill, kSilver) << n;
            EXPECT_EQ(edge, kNavy) << n;
        } else if (n <= 7) {
            EXPECT_EQ(fill, kNavy) << n;
            EXPECT_EQ(edge, kYellow) << n;
        } else {
            EXPECT_EQ(fill, kGray) << n;
        }
    }
    panels->DrawUnitInfo(PlayerUnitId(1), true);
    SavePng(battle->form.grab().toImage(), "panels_on_battle_form.png");
    EXPECT_EQ(CountStripUnits(s()).live, 7);
    EXPECT_EQ(CountStripUnits(s()).acted, 3);
}

TEST_F(UnitPanelsTest, MissingPanelPictureIsReportedByNameAndOnlyThatDrawingIsAbandoned) {
    QTemporaryDir spoilt;
    const DataRoot kept = battle->game.data;
    // An empty folder as data root makes the picture loading fail; the real root is kept for
    // putting back, since the game is shared.
    battle->game.data = DataRoot(spoilt.path().toStdString());
    // A new object is needed because the fixture's own panels already have their bitmaps.
    UnitPanels fresh(battle->form, battle->view.Graphics(), screens);
    fresh.CreatePanelBitmaps();
    EXPECT_FALSE(fresh.PanelBitmapsReady());
    s().GroupSelection[0] = 0;
    fresh.DrawGroupPanel();
    fresh.DrawUnitInfo(PlayerUnitId(1), true);  // nothing to compose in: nothing drawn, no crash
    battle->game.data = kept;
    QTest::qWait(20);  // the box comes once the drawing is over
    // Being fatal, this check also guards the access to messages[0] below.
    ASSERT_EQ(battle->dialogs.messages.size(), 1u) << "the file once, though made and drawn from";
    EXPECT_NE(battle->dialogs.messages[0].find("maska.BMP"), std::string::npos)
        << battle->dialogs.messages[0];
    // The same object is used again, so an earlier failure must not stop a later attempt.
    fresh.CreatePanelBitmaps();
    EXPECT_TRUE(fresh.PanelBitmapsReady()) << "made once the file is back";
}

}  // namespace
}  // namespace kestrane

namespace kestrane {
namespace {

TEST_F(UnitPanelsTest, UnitOfAClassOutsideTheTableIsReportedAndNothingDrawn) {
    const UnitId id = OwnUnit(43, 2, 4, 3);
    panels->DrawUnitInfo(id, true);
    // A real copy is needed, because Panel() refers to the image that the next call may paint on.
    const QImage before = Panel().copy();
    s().Unit(id).TIP = 200;
    panels->DrawUnitInfo(id, true);
    // Put back before the wait lets events run, so that nothing handled there meets class 200.
    s().Unit(id).TIP = 43;
    QTest::qWait(20);
    ASSERT_EQ(battle->dialogs.messages.size(), 1u);
    EXPECT_TRUE(SameImage(Panel(), before));
}

}  // namespace
}  // namespace kestrane
