// The fleet overview and the state dump as a player and a developer meet them: the order of
// battle with a full destroyers' box, the losses of both sides, none at all, OK and a click
// closing the screen, and the dump's lists of a running mission.
#include "ingame/fleet_overview.h"

#include <gtest/gtest.h>

#include "battle/image_checks.h"
#include "battle/in_game_screens_fixture.h"
#include "drawing/palette.h"
#include "engine/fleet_tables.h"

namespace kestrane {
namespace {

using namespace testing_support;

void Lose(GameState& s, int c, int side) {
    const int n = ++s.LossList[0].ClassCode;
    s.LossList[n] = LossEntry{static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(side)};
}

// Shows the overview without waiting, as the headquarters does, and grabs it.
QImage ShowAndGrab(InGameFixture& f, int mode) {
    f.state().FleetViewMode = static_cast<std::uint8_t>(mode);
    f.fleet->ShowModeless();
    return InGameFixture::Grab(*f.fleet);
}

TEST(FleetOverview, OrderOfBattleShowsFifteenOfSeventeenDestroyers) {
    InGameFixture f;
    f.AddLiveUnits(43, 17);
    const QImage shot = ShowAndGrab(f, 1);
    SaveScreenshot(shot, "fleet_order_of_battle.png");
    const auto boxes = OrderOfBattle(f.state());
    ASSERT_EQ(boxes[4].size(), 15u);
    const GamePictures& p = f.battle.form->Pictures();
    const QImage destroyer = p.PlayerUnitImages.Cell(f.state().UnitClassTable[43].Picture * 8 + 6);
    for (const FleetSlot& slot : boxes[4]) {
        if (f.state().Units[slot.Id].TIP != 43) continue;
        int checked = 0;
        EXPECT_LT(CoveredPixelsMismatch(shot, slot.X, slot.Y, destroyer, &checked), 40)
            << slot.X << "," << slot.Y;
    }
    // Below the box's third row nothing of it is drawn.
    EXPECT_NE(PixelAt(shot, 41 + 20, 376 + 3 * 42 + 20), kBlue.Rgba() & 0x00FFFFFFu);
    InGameFixture::Click(*f.fleet, f.fleet->btOK);
    EXPECT_FALSE(f.fleet->IsShowing());
}

TEST(FleetOverview, LossesOfBothSidesAreCountedUnderTheirCodes) {
    InGameFixture f;
    GameState& s = f.state();
    s.LossList[0].ClassCode = 0;
    const QImage none = ShowAndGrab(f, 2);
    SaveScreenshot(none, "fleet_no_losses.png");
    const QImage empty = Region(none, 102, LossRowY(9), 60, 21);
    f.fleet->Close();
    for (int c : {10, 13, 93, 66, 87, 87, 40}) Lose(s, c, 1);
    for (int c : {63, 71, 80, 2}) Lose(s, c, 2);
    const QImage shot = ShowAndGrab(f, 2);
    SaveScreenshot(shot, "fleet_losses.png");
    EXPECT_FALSE(SameImage(Region(shot, 102, LossRowY(9), 60, 21), empty));  // two submarines drawn
    const LossCountTable mine = CountLosses(s, 1);
    EXPECT_EQ(mine[9][4], 1);   // SL
    EXPECT_EQ(mine[9][3], 1);   // SU
    EXPECT_EQ(mine[12][2], 1);  // TR
    EXPECT_EQ(mine[3][1], 1);   // BH, battleship
    EXPECT_EQ(mine[11][4], 2);  // BH, bomber
    QTest::mouseClick(f.fleet->windowHandle(), Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_FALSE(f.fleet->IsShowing());
}

// Each missing picture of a page is reported once however often it paints, the two of the
// losses page both (neither hides the other), and OK still closes the screen.
TEST(FleetOverview, MissingPicturesAreReportedOnceEachAndTheScreenStillCloses) {
    const struct {
        int mode;
        std::vector<std::string> files;
    } cases[] = {{1, {"GOTOVUSA.JPG"}}, {2, {"PORAZ.JPG", "ZNAK.BMP"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        InGameFixture f;
        f.game().globals.Edition = 2;
        ShowAndGrab(f, c.mode);
        for (int paint = 0; paint < 3; ++paint) {
            f.fleet->repaint();
            InGameFixture::Settle();
        }
        ASSERT_EQ(f.dialogs.messages.size(), c.files.size());
        for (std::size_t i = 0; i < c.files.size(); ++i)
            EXPECT_NE(f.dialogs.messages[i].find(c.files[i]), std::string::npos) << f.dialogs.messages[i];
        InGameFixture::Click(*f.fleet, f.fleet->btOK);
        EXPECT_FALSE(f.fleet->IsShowing());
    }
}

TEST(StateDump, ListsTheRunningMissionAtEachPaint) {
    InGameFixture f;
    f.dump->ShowModeless();
    InGameFixture::Grab(*f.dump);
    QTest::qWait(20);  // the lists lay their lines out
    SaveScreenshot(InGameFixture::Grab(*f.dump), "state_dump.png");
    const std::vector<std::string> game = f.dump->LB->Lines();
    EXPECT_NE(std::find(game.begin(), game.end(), "GVREME " + std::to_string(f.state().GVREME)), game.end());
    EXPECT_FALSE(f.dump->LB2->Lines().empty());
    EXPECT_FALSE(f.dump->LB3->Lines().empty());
    EXPECT_FALSE(f.dump->LB4->Lines().empty());
    f.state().PlayerMoney = 4321;
    InGameFixture::Grab(*f.dump);
    const std::vector<std::string> again = f.dump->LB->Lines();
    EXPECT_NE(std::find(again.begin(), again.end(), "PARE JA 4321"), again.end());
    f.dump->Close();
}

}  // namespace
}  // namespace kestrane
