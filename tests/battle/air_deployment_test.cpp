// Air deployment and the group move through the battle screen's window: the prompt and the
// active window it waits for, the list, picking, placing and the end of the deployment; a
// member's contact or the end of the game that stops the group.
#include <gtest/gtest.h>

#include "battle/battle_screen_fixture.h"
#include "battle/map_orders.h"
#include "battle/unit_panels.h"
#include "engine/port_capture.h"
#include "ingame/message_dialog.h"
#include "state/tile_codes.h"
#include "state/unit_creation.h"

namespace kestrane {
namespace {

using namespace testing_support;

class AirDeployment : public ::testing::Test {
  protected:
    void SetUp() override {
        screens().message = &message;
        message.OnActivate = [this, shown = message.OnActivate] {
            shownCodes.push_back(s().MessageCode);
            if (shown) shown();
        };
        f.SetUpScenario(65);
        f.Show();
        ASSERT_EQ(shownCodes, std::vector<int>{1});  // the turn briefing
        shownCodes.clear();
    }
    Screens& screens() { return f.screens; }
    GameState& s() { return f.state(); }
    const TForm1::Controls& w() { return f.form->Widgets(); }

    // Bought as the purchase screen's FINISH makes them: alive, off the map.
    std::vector<UnitId> Buy(int classCode, int count) {
        std::vector<UnitId> made;
        for (int slot = 1; slot <= 100 && static_cast<int>(made.size()) < count; ++slot)
            if (s().Units[PlayerUnitId(slot)].Alive == 0 &&
                CreateUnit(f.game, PlayerUnitId(slot), classCode, 0))
                made.push_back(PlayerUnitId(slot));
        int highest = 0, planes = 0;
        for (int slot = 1; slot <= 100; ++slot)
            if (s().Units[PlayerUnitId(slot)].Alive) {
                highest = slot;
                planes += s().Units[PlayerUnitId(slot)].TIP >= 80 && s().Units[PlayerUnitId(slot)].TIP <= 89;
            }
        s().BrBROD = static_cast<std::uint8_t>(highest);
        s().BrAVION = static_cast<std::uint8_t>(planes);
        s().AirDeploymentMode = 1;
        return made;
    }
    // The prompt comes from the timer once the screen is active; closing the prompt uncovers
    // the battle screen, which paints its list.
    void AwaitPromptAndPaint() {
        f.form->StartDeploymentPrompt();
        for (int i = 0; i < 400 && shownCodes.empty(); ++i) QTest::qWait(5);
        f.form->update();
        QTest::qWait(20);
    }
    void PickRow(int row) {
        QTest::mouseClick(f.window(), Qt::LeftButton, {},
                          w().PBAVION->mapTo(f.form.get(), QPoint(60, (row - 1) * 23 + 10)));
    }
    std::vector<Cell> PlacementCells() {
        std::vector<Cell> cells;
        for (int j = 1; j <= 18; ++j)
            for (int i = 1; i <= 18; ++i) {
                const Cell c{s().ViewOriginX + i, s().ViewOriginY + j};
                if (CanPlaceAircraft(f.game, c.x, c.y, 1)) cells.push_back(c);
            }
        return cells;
    }
    // The message dialog; the test notes the code of each showing.
    BattleScreenFixture f;
    TF70_PORUKA message{f.screens};
    std::vector<int> shownCodes;
    const std::vector<int>& Codes() const { return shownCodes; }
};

TEST_F(AirDeployment, ThreeFightersArePlacedAndTheThirdEndsTheDeployment) {
    const std::vector<UnitId> fighters = Buy(80, 3);
    ASSERT_EQ(fighters.size(), 3u);
    const std::vector<Cell> cells = PlacementCells();
    ASSERT_GE(cells.size(), 3u) << "no free land beside an own port in the first view";
    AwaitPromptAndPaint();
    EXPECT_EQ(Codes(), std::vector<int>{52});
    ASSERT_TRUE(w().PBAVION->isVisible());
    EXPECT_FALSE(f.form->Panels().Panel().isVisible());
    EXPECT_FALSE(w().btHQ->isEnabled());
    EXPECT_EQ(s().UnitsToDeploy, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s().Units[fighters[i]].Y2, i + 1);
        EXPECT_EQ(s().Units[fighters[i]].HullKind, 1);
    }

    // The last pick wins.
    PickRow(2);
    EXPECT_EQ(s().DeployingUnit, fighters[1]);
    PickRow(1);
    EXPECT_EQ(s().DeployingUnit, fighters[0]);
    f.Shot("air_deployment");
    PickRow(5);  // below the last row
    EXPECT_EQ(s().DeployingUnit, fighters[0]);

    // A refused cell: the placement rule, the unit stays listed.
    const Cell water = f.OpenSea();
    f.LeftClickCell(water.x, water.y);
    EXPECT_EQ(s().MessageCode, 54);
    EXPECT_EQ(s().Units[fighters[0]].X, 0);

    for (int i = 0; i < 3; ++i) {
        PickRow(i + 1);
        ASSERT_EQ(s().DeployingUnit, fighters[i]);
        f.LeftClickCell(cells[i].x, cells[i].y);
        EXPECT_EQ(s().Units[fighters[i]].X, cells[i].x);
        EXPECT_EQ(s().MapGrid(cells[i].x, cells[i].y), fighters[i]);
        EXPECT_EQ(s().Units[fighters[i]].Done, 0);  // aircraft may still act
        PickRow(i + 1);                             // a placed row picks nothing
        EXPECT_EQ(s().DeployingUnit, 0);
    }
    EXPECT_EQ(s().AirDeploymentMode, 0);
    EXPECT_EQ(s().UnitsToDeploy, 0);
    EXPECT_EQ(Codes(), (std::vector<int>{52, 54, 51}));
    EXPECT_FALSE(w().PBAVION->isVisible());
    EXPECT_TRUE(f.form->Panels().Panel().isVisible());
    EXPECT_TRUE(w().btHQ->isEnabled());
    for (UnitId id : fighters) {
        EXPECT_EQ(s().Units[id].Y2, 0);
        EXPECT_EQ(s().Units[id].HullKind, 0);
    }
    const std::vector<std::string> p = f.Problems();
    EXPECT_TRUE(p.empty()) << (p.empty() ? "" : p.front());
}

// Thirteen batteries: the list pages nine rows at a time so that every row can be picked, all
// are placed, the pager counting those still waiting, and the deployment ends with the turn
// free to go on.
TEST_F(AirDeployment, ALongListPagesAndEveryUnitIsPlaced) {
    const std::vector<Cell> cells = PlacementCells();
    ASSERT_GE(cells.size(), 13u) << "too little free land beside an own port in the first view";
    const std::vector<UnitId> bought = Buy(100, 13);
    ASSERT_EQ(bought.size(), 13u);
    AwaitPromptAndPaint();
    ASSERT_TRUE(w().PBAVION->isVisible());
    EXPECT_EQ(s().UnitsToDeploy, 13);
    f.Shot("air_deployment_long_list_top");
    PickRow(10);  // the pager's place, not a unit
    EXPECT_EQ(s().DeployingUnit, 0);
    const QPoint downHalf = w().PBAVION->mapTo(f.form.get(), QPoint(150, 9 * 23 + 10));
    QTest::mouseClick(f.window(), Qt::LeftButton, {}, downHalf);
    f.Shot("air_deployment_long_list_last_page");
    PickRow(5);  // after the last row
    EXPECT_EQ(s().DeployingUnit, 0);
    PickRow(4);
    EXPECT_EQ(s().DeployingUnit, bought[12]) << "the last row is reached";

    const QPoint upHalf = w().PBAVION->mapTo(f.form.get(), QPoint(30, 9 * 23 + 10));
    QTest::mouseClick(f.window(), Qt::LeftButton, {}, upHalf);
    auto place = [&](int i, int windowRow) {
        SCOPED_TRACE(i);
        PickRow(windowRow);
        ASSERT_EQ(s().DeployingUnit, bought[static_cast<std::size_t>(i)]);
        f.LeftClickCell(cells[static_cast<std::size_t>(i)].x, cells[static_cast<std::size_t>(i)].y);
        EXPECT_EQ(s().Units[bought[static_cast<std::size_t>(i)]].X, cells[static_cast<std::size_t>(i)].x);
    };
    for (int i = 0; i < 9; ++i) place(i, i + 1);  // the first page: rows 1..9
    // The first page all placed, the list goes on to the last one, rows 10..13, by itself. The
    // pager's count follows every placement, as a fresh paint of the list shows it.
    auto pager = [&] { return w().PBAVION->Image().copy(0, 9 * 23, 195, 21); };
    for (int i = 9; i < 13; ++i) {
        place(i, i + 1 - 9);
        if (i == 12) break;
        const QImage shown = pager();
        if (i == 11) f.Shot("air_deployment_long_list_one_left");
        f.form->repaint();
        EXPECT_EQ(shown, pager()) << "after placing row " << i + 1;
    }
    EXPECT_EQ(s().AirDeploymentMode, 0);
    EXPECT_EQ(Codes(), (std::vector<int>{52, 51}));
    EXPECT_FALSE(w().PBAVION->isVisible());
    EXPECT_TRUE(w().btHQ->isEnabled());
}

// The last free cell taken while units still wait: the deployment ends, saying why, and the
// units left over never act from off the map.
TEST_F(AirDeployment, TheDeploymentEndsWhenNoCellIsLeftForTheRest) {
    const std::vector<Cell> cells = PlacementCells();
    ASSERT_GE(cells.size(), 1u);
    const std::vector<UnitId> bought = Buy(100, 2);
    AwaitPromptAndPaint();
    for (int x = 1; x <= s().MapWidth; ++x)
        for (int y = 1; y <= s().MapHeight; ++y)
            if (!(x == cells[0].x && y == cells[0].y) && CanPlaceAircraft(f.game, x, y, 1))
                s().MapGrid(x, y) = 60399;
    PickRow(1);
    f.LeftClickCell(cells[0].x, cells[0].y);
    EXPECT_EQ(s().Units[bought[0]].X, cells[0].x);
    EXPECT_EQ(s().AirDeploymentMode, 0);
    EXPECT_EQ(Codes(), (std::vector<int>{52, 250}));
    EXPECT_TRUE(w().btHQ->isEnabled());
}

TEST_F(AirDeployment, APlacedBatteryHasActedAndRightClicksDoNothingMeanwhile) {
    const std::vector<UnitId> bought = Buy(100, 2);
    ASSERT_EQ(bought.size(), 2u);
    const std::vector<Cell> cells = PlacementCells();
    ASSERT_FALSE(cells.empty());
    AwaitPromptAndPaint();
    const UnitId sel = s().GMARKobj;
    const int x = s().Units[sel].X;
    f.RightClickCell(x + 1, s().Units[sel].Y);
    EXPECT_EQ(s().Units[sel].X, x);
    PickRow(1);
    f.LeftClickCell(cells[0].x, cells[0].y);
    EXPECT_EQ(s().Units[bought[0]].Done, 1);
    EXPECT_EQ(s().AirDeploymentMode, 1);
    EXPECT_EQ(s().UnitsToDeploy, 1);
}

// The prompt waits while another screen is over the battle screen and comes once the battle
// screen is the active window again.
TEST_F(AirDeployment, ThePromptWaitsForTheBattleScreenToBeActive) {
    platform::Form other(200, 100);
    std::vector<int> whileCovered;
    QTimer::singleShot(0, [&] {
        ASSERT_FALSE(f.form->IsActive());
        Buy(80, 1);
        f.form->StartDeploymentPrompt();
    });
    QTimer::singleShot(300, [&] {
        whileCovered = shownCodes;
        if (message.IsShowing()) message.Close();
        other.Close();
    });
    f.modalCloser.stop();
    other.ShowModal();
    EXPECT_TRUE(whileCovered.empty());
    f.modalCloser.start();
    for (int i = 0; i < 400 && shownCodes.empty(); ++i) QTest::qWait(5);
    EXPECT_EQ(Codes(), std::vector<int>{52});
}

// A group move goes member by member, nearest the goal first; a new contact or the end of the
// game stops it before the next member moves.
TEST(GroupMove, StopsAtANewContactOrTheEndOfTheGame) {
    enum Stop { None, Contact, GameEnds };
    for (const Stop stop : {None, Contact, GameEnds}) {
        SCOPED_TRACE(stop);
        BattleScreenFixture f;
        f.SetUpScenario(65);
        f.Show();
        GameState& s = f.state();
        // Two ships on the goal's column: the formation leaves both where they are, so that
        // each member's move is a scan in place.
        const Cell a = f.OpenSeaBlock(), b{a.x, a.y + 1};
        const UnitId first = f.PlaceOwn(30, a), second = f.PlaceOwn(30, b);
        for (UnitId id : {first, second}) s.Units[id].PALJBA = 0;  // no wait for a target
        if (stop == Contact) f.PlaceEnemy(30, {a.x + 1, a.y}, false);
        if (stop == GameEnds) s.GameResult = ResultAborted;
        s.GroupSelection[0] = 2;
        s.GroupSelection[1] = second;
        s.GroupSelection[2] = first;
        s.GroupMode = 1;
        f.RightClickCell(a.x, a.y);
        EXPECT_EQ(s.Units[first].Done, 1);
        EXPECT_EQ(s.Units[second].Done, stop == None ? 1 : 0);
        EXPECT_EQ(s.GroupMode, 0);
        EXPECT_EQ(s.GroupSelection[0], 0);
        const auto& calls = f.frontEnd.calls;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowEndOfMission"), stop == GameEnds ? 1 : 0);
        if (stop == GameEnds) {
            EXPECT_EQ(s.GMARKobj, first) << "no next unit once the game is over";
        }
    }
}

// A cell of the selected unit's move area keeps no mark under the unit placed on it.
TEST_F(AirDeployment, APlacedUnitKeepsNoMoveAreaMarkInItsBackground) {
    const std::vector<UnitId> fighters = Buy(80, 1);
    ASSERT_EQ(fighters.size(), 1u);
    const std::vector<Cell> cells = PlacementCells();
    ASSERT_FALSE(cells.empty());
    AwaitPromptAndPaint();
    const Cell c = cells.front();
    const std::uint16_t plain = s().MapGrid(c.x, c.y);
    ASSERT_EQ(DecodeTileCode(plain).InMoveArea, 0);
    s().MapGrid(c.x, c.y) = static_cast<std::uint16_t>(plain + MoveAreaMark);  // as a shown area leaves it
    PickRow(1);
    f.LeftClickCell(c.x, c.y);
    ASSERT_EQ(s().MapGrid(c.x, c.y), fighters[0]);
    EXPECT_EQ(s().Units[fighters[0]].POZADINA, plain);
}

}  // namespace
}  // namespace kestrane
