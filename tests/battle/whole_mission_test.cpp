// A default-data mission played in the battle screen for three turns with the mouse alone:
// selections, move orders, fire targets, STAND, REPAIR, a group move, edge scrolling and the
// view switch. After every order the game state is checked as the headless harness checks it,
// and the screen must show it: the turn under way, the selected unit's panel, the strip
// of the player's units.
#include <gtest/gtest.h>

#include <random>

#include "battle/battle_screen_fixture.h"
#include "battle/panel_layout.h"
#include "battle/unit_panels.h"
#include "engine/attacks.h"
#include "ingame/message_dialog.h"
#include "state/tile_codes.h"

namespace kestrane {
namespace {

using namespace testing_support;

// Plays scenario 504 through the battle form: Play gives one mouse order per pass, then
// CheckScreen compares the drawn screen with the game state. Fire-target waits are answered on the
// side by AnswerFireTarget, called from a 5 ms timer whenever events are processed. Play relies on
// this, asserting at the top of each pass that GameMode is back at 1. The order methods return a
// short text that labels failures, and the counters prove at the end that shots, repairs and a
// group move took place.
class WholeMission {
  public:
    WholeMission() {
        f.screens.message = &message;
        // The capture copies the handler already installed before the assignment replaces it, so
        // the dialog's own activation work still runs below.
        message.OnActivate = [this, shown = message.OnActivate] {
            // The briefing of a later turn, as it stands over the battle.
            if (f.state().MessageCode == 1 && f.state().GVREME == 2 && !briefingShot) {
                briefingShot = true;
                // The zero timer puts the picture off until events are next processed, after the
                // old handler has run. The flag is set first so that a second activation queues no
                // second picture.
                QTimer::singleShot(0, [this] { f.ShotWithModal("turn_briefing", message); });
            }
            if (shown) shown();
        };
        QObject::connect(&fireAnswer, &QTimer::timeout, [this] { AnswerFireTarget(); });
        fireAnswer.start(5);
    }

    GameState& s() { return f.state(); }
    const TForm1::Controls& w() { return f.form->Widgets(); }

    // The fire-target wait: a right click on an enemy in range, brought into view first.
    void AnswerFireTarget() {
        if (s().GameMode != 2) return;
        const UnitId attacker = s().GMARKobj;
        const UnitRecord& a = s().Units[attacker];
        // Searches the 7 by 7 cells around the attacker. Cells count from 1, so the bounds test
        // has to come before MapGrid is read, and IsUnitId before the value indexes Units.
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const Cell c{a.X + dx, a.Y + dy};
                if (c.x < 1 || c.y < 1 || c.x > s().MapWidth || c.y > s().MapHeight) continue;
                const std::uint16_t v = s().MapGrid(c.x, c.y);
                const bool enemy = v > ComputerIdBase || (v >= PlayerIdBase + 91 && v <= PlayerIdBase + 99);
                if (!enemy || !IsUnitId(v) || s().Units[v].VID != 1 || !CanAttack(s(), attacker, v)) continue;
                if (!InView(s(), c)) {
                    // This tick only brings the target into view. The wait is still open, so a
                    // later tick repeats the scan and can then right-click the cell.
                    ClickMiniMapAt(c);
                    return;
                }
                ++shots;
                f.RightClickCell(c.x, c.y);
                return;
            }
        // The count is not reset between waits: the 401st fruitless tick of the whole mission
        // fails the test, instead of leaving it to hang.
        if (++fruitless > 400) {
            ADD_FAILURE() << "a fire-target wait with no enemy in range";
            s().GameMode = 1;  // let the test end
        }
    }

    void ClickMiniMapAt(Cell c) {
        QWidget& mini = f.form->MiniMap();
        const int scale = s().MiniMapScale;
        // Aims at the middle of the cell's square on the mini map. With a scale of 4, cell (10, 3)
        // gives the point (38, 10), which mapTo turns into form coordinates.
        QTest::mouseClick(
            f.window(), Qt::LeftButton, {},
            mini.mapTo(f.form.get(), QPoint((c.x - 1) * scale + scale / 2, (c.y - 1) * scale + scale / 2)));
    }

    // What the screen must show after an order.
    void CheckScreen(const std::string& after) {
        const std::vector<std::string> problems = f.Problems();
        // The message is built only when the assertion fails, so front() is not called on an empty
        // list. A failure leaves just this method; Play looks for it afterwards.
        ASSERT_TRUE(problems.empty()) << after << ": " << problems.front();
        if (s().GameOver) return;
        // The turn, before and after the mouse passes over the map.
        EXPECT_EQ(w().lbT->Text(), std::to_string(s().GVREME) + ". turn") << after << ", mouse off the map";
        QTest::mouseMove(f.window(), QPoint(378, 378));
        EXPECT_EQ(w().lbT->Text(), std::to_string(s().GVREME) + ". turn") << after;
        // The strip of the player's units: live marks, the acted ones silver.
        const StripCount count = CountStripUnits(s());
        const QImage& screen = f.form->GetCanvas().Image();
        int live = 0, acted = 0;
        for (int n = 1; StripMarkLeft(n) + 9 <= 763; ++n) {  // the strip ends at x = 763
            // Samples one pixel inside each mark. Silver counts as acted and as live, grey 128 is
            // an empty place: 12 marks with 5 silver ones give live 12 and acted 5.
            const QColor inside = screen.pixelColor(StripMarkLeft(n) + 4, 763);
            if (inside == QColor(192, 192, 192)) ++acted;
            if (inside != QColor(128, 128, 128)) ++live;
        }
        EXPECT_EQ(live, count.live) << after;
        EXPECT_EQ(acted, count.acted) << after;
        // The selected unit's panel is the one on the screen.
        if (IsPlayerUnit(s().GMARKobj) && s().GroupMode == 0 && s().HoveredEnemy == 0) {
            // The displayed panel must be copied before DrawUnitInfo draws over the same image. A
            // stale panel then differs from the fresh drawing.
            const QImage shown = f.form->Panels().Panel().Image().copy(0, 0, 205, 130);
            f.form->DrawUnitInfo(s().GMARKobj, true);
            EXPECT_EQ(shown, f.form->Panels().Panel().Image().copy(0, 0, 205, 130)) << after;
        }
    }

    // A player's id alone is not enough, since the record behind it may no longer be alive.
    bool Selected() { return IsPlayerUnit(s().GMARKobj) && s().Units[s().GMARKobj].Alive != 0; }

    void BringSelectedIntoView() {
        const UnitRecord& u = s().Units[s().GMARKobj];
        if (!InView(s(), {u.X, u.Y})) ClickMiniMapAt({u.X, u.Y});
    }

    // Picks a random cell among those of the visible 18 by 18 window that lie in the move area, so
    // the selected unit should be in view first.
    std::string MoveOrder() {
        const UnitRecord& u = s().Units[s().GMARKobj];
        std::vector<Cell> cells;
        for (int j = 1; j <= 18; ++j)
            for (int i = 1; i <= 18; ++i) {
                const Cell c{s().ViewOriginX + i, s().ViewOriginY + j};
                const std::uint16_t v = s().MapGrid(c.x, c.y);
                if ((c.x == u.X && c.y == u.Y) || DecodeTerrainCell(s(), c.x, c.y).InMoveArea != 1) continue;
                if (v > ComputerIdBase && s().Units[v].VID != 0) continue;
                cells.push_back(c);
            }
        // Must return here: with no cells, size() - 1 would wrap round to a huge upper bound.
        // STAND still gives the unit an order.
        if (cells.empty()) {
            f.Click(w().btSTAND);
            return "STAND (no move)";
        }
        // The draw is made even when a port replaces its result below, so each call with
        // candidates draws from the generator. Of several free ports the last one scanned wins.
        Cell c = cells[std::uniform_int_distribution<std::size_t>(0, cells.size() - 1)(rng)];
        // Into an own port where one is in reach, to be repaired there.
        for (const Cell& p : cells) {
            const int kind = DecodeTerrainCell(s(), p.x, p.y).PortKind;
            if ((kind == 1 || kind == 3) && !IsUnitId(s().MapGrid(p.x, p.y))) c = p;
        }
        f.RightClickCell(c.x, c.y);
        return "move to " + std::to_string(c.x) + "," + std::to_string(c.y);
    }

    // Another own unit that may act, selected by a left click.
    std::string SelectOther() {
        for (int slot = 1; slot <= s().BrBROD; ++slot) {
            const UnitId id = PlayerUnitId(slot);
            const UnitRecord& u = s().Units[id];
            // Slots are tried in rising order and the first fit is clicked. Map cells start at 1,
            // so X == 0 means the unit stands on no cell.
            if (id == s().GMARKobj || !u.Alive || u.Done || u.X == 0 || !InView(s(), {u.X, u.Y})) continue;
            if (u.TIP >= 100) continue;
            f.LeftClickCell(u.X, u.Y);
            EXPECT_EQ(s().GMARKobj, id);
            return "select " + std::to_string(id);
        }
        return "no other unit in view";
    }

    // Drags a rectangle around the selected unit and sends the group it catches to open sea. When
    // nothing is caught groupMoves stays 0, and Play tries again on a later pass of turn 2.
    std::string GroupMove() {
        const UnitRecord& u = s().Units[s().GMARKobj];
        const QPoint centre = f.CellPoint(u.X, u.Y);
        // From a cell without an own unit, over the selected unit's neighbourhood.
        QPoint from;
        for (const QPoint d : {QPoint(-2, -2), QPoint(2, -2), QPoint(-2, 2), QPoint(2, 2)}) {
            const Cell c{u.X + d.x(), u.Y + d.y()};
            if (InView(s(), c) && !IsUnitId(s().MapGrid(c.x, c.y))) {
                from = f.CellPoint(c.x, c.y);
                break;
            }
        }
        if (from.isNull()) return MoveOrder();
        // Mirrors the start through the unit's centre: a drag begun 80 pixels up and left of it
        // ends 80 pixels down and right.
        const QPoint to = centre + (centre - from);
        QTest::mousePress(f.window(), Qt::LeftButton, {}, from);
        QTest::mouseMove(f.window(), (from + to) / 2);
        QTest::mouseMove(f.window(), to);
        QTest::mouseRelease(f.window(), Qt::LeftButton, {}, to);
        if (s().GroupMode != 1) return "rectangle took nothing";
        ++groupMoves;
        f.Shot("whole_mission_group");
        // The rectangle reaches two cells from the unit, so a goal three or more away on either
        // axis lies outside it.
        const Cell goal =
            f.OpenSea([&](Cell c) { return std::abs(c.x - u.X) >= 3 || std::abs(c.y - u.Y) >= 3; });
        f.RightClickCell(goal.x, goal.y);
        EXPECT_EQ(s().GroupMode, 0);
        return "group move";
    }

    std::string ScrollAndSwitchView() {
        const int x = s().ViewOriginX, y = s().ViewOriginY;
        // Scrolls left unless the view is already at column 0, then right. The mouse goes to the
        // window's edge or to a side panel, depending on the screen flag.
        if (f.game.globals.ScreenNot1024x768 == 0)
            f.MoveTo({x > 0 ? 0 : 1022, 300});
        else
            f.MoveTo(f.CentreOf(x > 0 ? w().pnLevo : w().pnDesni));
        // Polls for about two seconds at most and stops once the view moves. The mouse then leaves
        // the edge so that scrolling does not run on during the next orders.
        for (int waited = 0; waited < 2000 && s().ViewOriginX == x; waited += 10) QTest::qWait(10);
        f.MoveTo(f.CentreOf(w().Panel1));
        EXPECT_NE(s().ViewOriginX, x);
        EXPECT_EQ(s().ViewOriginY, y);
        if (w().sbtSTR->isEnabled()) {
            f.Click(w().sbtSTR);
            EXPECT_EQ(w().sbtSTR->Caption(), "TAC");
            f.Shot("whole_mission_strategic");
            // The second click restores the first view, which the later cell clicks need.
            f.Click(w().sbtSTR);
            EXPECT_EQ(w().sbtSTR->Caption(), "STR");
        }
        return "scroll and view switch";
    }

    void AddRepairShip() {
        for (int slot = 1; slot <= s().BrBROD; ++slot) {
            const UnitRecord& u = s().Units[PlayerUnitId(slot)];
            if (!u.Alive || u.X == 0 || u.TIP >= 80) continue;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const int x = u.X + dx, y = u.Y + dy;
                    if (s().MapGrid(x, y) >= 100 || s().GpM(x, y) != 0) continue;
                    // Raising BrBROD makes the new slot part of the fleet, so the loops over slots
                    // and the strip count take it in.
                    PlaceTestUnit(f.game, PlayerUnitId(++s().BrBROD), 96, x, y, 2);
                    return;
                }
        }
        FAIL() << "no free cell beside the fleet";
    }

    void Play(const std::string& label) {
        f.SetUpScenario(504);
        // The fleet comes out of an earlier fight one point of armour short, with a repair ship
        // beside its first ship, so that REPAIR has work.
        for (int slot = 1; slot <= s().BrBROD; ++slot) {
            UnitRecord& u = s().Units[PlayerUnitId(slot)];
            // Armour stays at 1 or more: 5 becomes 4, while 1 is left alone. The repair ship is
            // added after this loop and keeps its full value.
            if (u.Alive && u.oklop > 1) --u.oklop;
        }
        AddRepairShip();
        f.Show();
        ASSERT_EQ(s().GVREME, 1);
        CheckScreen("start");
        f.Shot(label + "_start");
        int orders = 0;
        // Ends after turn 3, at game over or after 400 orders, the last so that a turn that never
        // advances cannot hang the test.
        while (s().GVREME <= 3 && s().GameOver == 0 && orders < 400) {
            ++orders;
            ASSERT_EQ(s().GameMode, 1);
            std::string order;
            if (!Selected()) {
                const Cell water = f.OpenSea();
                f.LeftClickCell(water.x, water.y);
                order = "water click";
            } else {
                BringSelectedIntoView();
                // The first matching branch wins. STAND falls on orders 4, 13, 22 and so on,
                // SelectOther on 3, 10, 17; order 31 fits both and becomes STAND. REPAIR goes
                // before these whenever its button is enabled.
                if (orders == 2)
                    order = ScrollAndSwitchView();
                else if (w().BtREPAIR->isEnabled())
                    f.Click(w().BtREPAIR), order = "REPAIR", ++repairs;
                else if (s().GVREME == 2 && groupMoves == 0)
                    order = GroupMove();
                else if (orders % 9 == 4)
                    f.Click(w().btSTAND), order = "STAND";
                else if (orders % 7 == 3)
                    order = SelectOther();
                else
                    order = MoveOrder();
            }
            CheckScreen("order " + std::to_string(orders) + " (" + order + ")");
            // An ASSERT inside CheckScreen returns only from CheckScreen, so the mission has to be
            // stopped here.
            if (::testing::Test::HasFatalFailure()) return;
            if (s().GVREME == 2 && !turnTwoShot) {
                turnTwoShot = true;
                f.Shot(label + "_turn2");
            }
        }
        EXPECT_TRUE(s().GVREME > 3 || s().GameOver) << "three turns in " << orders << " orders";
        EXPECT_GE(groupMoves, 1);
        EXPECT_GE(repairs, 1);
        EXPECT_GE(shots, 1);
        f.Shot(label + "_end");
    }

    // Declaration order matters: message is built from f.screens, and destruction in reverse order
    // stops the timer before the dialog and the form it uses are gone.
    BattleScreenFixture f;
    TF70_PORUKA message{f.screens};
    QTimer fireAnswer;
    // The fixed seed repeats the same draws on each run with the same standard library.
    std::mt19937 rng{7};
    int shots = 0, fruitless = 0, groupMoves = 0, repairs = 0;
    bool briefingShot = false, turnTwoShot = false;
};

TEST(WholeMissionInTheBattleScreen, ThreeTurnsWithTheMouseAlone) {
    WholeMission m;
    // On a real display the screen width joins the label, for example whole_mission_1920, so
    // pictures from different screens do not overwrite each other.
    const std::string label =
        QGuiApplication::platformName() == "offscreen"
            ? std::string("whole_mission")
            : "whole_mission_" + std::to_string(QGuiApplication::primaryScreen()->size().width());
    m.Play(label);
    std::cout << "whole mission: " << m.shots << " shots, " << m.groupMoves << " group moves, " << m.repairs
              << " repairs, turn " << m.s().GVREME << "\n";
}

}  // namespace
}  // namespace kestrane
