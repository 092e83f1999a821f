// The map's mouse orders through the battle screen's window: selecting, the rear-half click,
// the water click, the selection rectangle, move and fire orders, the readout under the mouse,
// the mini-map jump, STAND and REPAIR.
#include <gtest/gtest.h>

#include "battle/battle_screen_fixture.h"
#include "battle/map_orders.h"
#include "engine/attacks.h"
#include "state/move_area.h"
#include "state/tile_codes.h"
#include "state/unit_classes.h"

namespace kestrane {
namespace {

using namespace testing_support;

// Plays the map through mouse events sent to the battle screen's window and reads the outcome from
// the game state and the labels. Every test starts from scenario 65 in normal play, GameMode 1,
// and most place their own units on open sea so the result does not hang on the starting fleet. An
// order that ends a unit's action also moves the selection on, so tests save the unit id first.
// Firing at a named target works only in GameMode 2, a wait inside the STAND click, so a timer has
// to answer it while the click is still running.
class MapMouse : public ::testing::Test {
  protected:
    void SetUp() override {
        f.SetUpScenario(65);
        f.Show();
        // A fatal failure in SetUp skips the test body, so no test runs from another mode.
        ASSERT_EQ(f.state().GameMode, 1);
    }
    GameState& s() { return f.state(); }
    const TForm1::Controls& w() { return f.form->Widgets(); }
    void ExpectConsistent() {
        const std::vector<std::string> p = f.Problems();
        // Shows only the first problem, and the guard matters because front() on an empty vector
        // is undefined.
        EXPECT_TRUE(p.empty()) << (p.empty() ? "" : p.front());
    }
    BattleScreenFixture f;
};

TEST_F(MapMouse, LeftClickOnTheRearHalfSelectsTheShip) {
    const Cell c = f.OpenSeaBlock();
    const UnitId ship = f.PlaceOwn(60, c, 2);  // heading east: the rear half lies west
    const UnitRecord& rear = s().Units[RearHalfOf(ship)];
    // A zero column would mean the rear half is not on the map, leaving nothing to click.
    ASSERT_NE(rear.X, 0);
    f.LeftClickCell(rear.X, rear.Y);
    // The selection holds the ship's own id, not that of the record that was clicked.
    EXPECT_EQ(s().GMARKobj, ship);
    EXPECT_NE(s().Units[ship].Selected, 0);
    ExpectConsistent();
}

TEST_F(MapMouse, WaterClickClearsTheSelectionAndSelectsTheNextUnitThatMayAct) {
    const UnitId first = s().GMARKobj;
    ASSERT_NE(first, 0);
    const Cell c = f.OpenSeaBlock();
    const UnitId other = f.PlaceOwn(30, c);
    // Selects a known unit first, so there is a definite selection for the water click to clear.
    f.LeftClickCell(c.x, c.y);
    ASSERT_EQ(s().GMARKobj, other);
    const Cell water = f.OpenSea();
    f.LeftClickCell(water.x, water.y);
    // A press on water can begin a selection rectangle, so the release has to leave both flags
    // down.
    EXPECT_EQ(s().RubberBandActive, 0);
    EXPECT_EQ(s().GroupMode, 0);
    ASSERT_TRUE(IsPlayerUnit(s().GMARKobj));
    EXPECT_EQ(s().Units[s().GMARKobj].Done, 0);
    // The placed unit has not acted and may be chosen again, so it must be deselected exactly when
    // another unit is current.
    EXPECT_EQ(s().Units[other].Selected == 0, s().GMARKobj != other);
    ExpectConsistent();
}

TEST_F(MapMouse, RectangleTakesTheUnactedShipsAndRightClickMovesTheGroup) {
    // The ships of the start lie together; drag over the whole view.
    const std::vector<UnitId> expected = UnitsInRectangle(s(), s().ViewOriginX + 1, s().ViewOriginY + 1,
                                                          s().ViewOriginX + 18, s().ViewOriginY + 18);
    ASSERT_GE(expected.size(), 2u);
    // Start on a cell without an own unit.
    const Cell start =
        f.OpenSea([&](Cell c) { return c.x == s().ViewOriginX + 1 || c.y == s().ViewOriginY + 1; });
    const QPoint from = f.CellPoint(start.x, start.y);
    // Heads for the far side on each axis: from x 21 the corner is at 750, in the 18th column, and
    // from x 600 it is at 5, in the first.
    const QPoint corner(from.x() < 400 ? 750 : 5, from.y() < 400 ? 750 : 5);
    QTest::mousePress(f.window(), Qt::LeftButton, {}, from);
    // The halfway step makes this a drag with movement in between rather than a single jump.
    QTest::mouseMove(f.window(), (from + corner) / 2);
    QTest::mouseMove(f.window(), corner);
    EXPECT_EQ(s().RubberBandActive, 1);
    // The view shows the rectangle while the button is held.
    f.form->MapView().grab().save(QString::fromStdString(f.ShotPath("rubber_band")));
    QTest::mouseRelease(f.window(), Qt::LeftButton, {}, corner);
    EXPECT_EQ(s().GroupMode, 1);
    // Asked again after the release, with the view origin as it now stands; the earlier list only
    // proves there were at least two ships to take.
    const std::vector<UnitId> taken = UnitsInRectangle(s(), s().ViewOriginX + 1, s().ViewOriginY + 1,
                                                       s().ViewOriginX + 18, s().ViewOriginY + 18);
    ASSERT_EQ(s().GroupSelection[0], taken.size());
    for (std::size_t i = 0; i < taken.size(); ++i) {
        // Element 0 holds the count, so the members start at 1.
        EXPECT_EQ(s().GroupSelection[static_cast<int>(i) + 1], taken[i]);
        EXPECT_EQ(s().Units[taken[i]].Selected, 1);
    }
    f.Shot("group_selected");
    ExpectConsistent();

    const int turn = s().GVREME;
    const Cell goal = f.OpenSea([&](Cell c) { return c.y > s().ViewOriginY + 9; });
    f.RightClickCell(goal.x, goal.y);
    EXPECT_EQ(s().GroupMode, 0);
    EXPECT_EQ(s().GroupSelection[0], 0);
    // Members moved, or the turn ended because every unit acted.
    int acted = 0;
    // Adds one per member that acted, or for every member once the turn number has changed.
    for (UnitId id : taken) acted += s().Units[id].Done != 0 || s().GVREME != turn;
    EXPECT_GT(acted, 0);
    EXPECT_GE(f.form->pausedMs, 800);  // the preview was shown
    ExpectConsistent();
}

// A rectangle dragged past the view's right and bottom edges takes only what the view shows.
TEST_F(MapMouse, TheRectangleIsCutToTheView) {
    auto open = [&](int x, int y) { return s().MapGrid(x, y) < 100 && s().GpM(x, y) == 0; };
    // A view with map beyond its right and bottom edges, a free cell to start the drag on, and
    // free sea just beyond each edge for an own unit that the dragged rectangle would take were
    // it not cut.
    Cell start{0, 0}, east{0, 0}, south{0, 0};
    for (int oy = 0; oy + MapViewRows < s().MapHeight && east.x == 0; ++oy)
        for (int ox = 0; ox + MapViewCols < s().MapWidth && east.x == 0; ++ox) {
            start = south = {0, 0};
            for (int y = oy + 1; y <= oy + MapViewRows && start.x == 0; ++y)
                for (int x = ox + 1; x <= ox + MapViewCols && start.x == 0; ++x)
                    if (open(x, y)) start = {x, y};
            if (start.x == 0) continue;
            for (int x = start.x; x <= ox + MapViewCols && south.x == 0; ++x)
                if (open(x, oy + MapViewRows + 1)) south = {x, oy + MapViewRows + 1};
            if (south.x == 0) continue;
            for (int y = start.y; y <= oy + MapViewRows && east.x == 0; ++y)
                if (open(ox + MapViewCols + 1, y)) east = {ox + MapViewCols + 1, y};
            if (east.x != 0) {
                s().ViewOriginX = ox;
                s().ViewOriginY = oy;
            }
        }
    ASSERT_NE(east.x, 0);
    f.form->RedrawMapView();
    const int ox = s().ViewOriginX, oy = s().ViewOriginY;
    const UnitId inside =
        f.PlaceOwn(30, f.OpenSea([&](Cell c) { return c.y > start.y && c.x >= start.x && c.y < south.y; }));
    const UnitId beyondEast = f.PlaceOwn(30, east);
    const UnitId beyondSouth = f.PlaceOwn(30, south);
    const QPoint from = f.CellPoint(start.x, start.y);
    const QPoint outside(f.form->MapView().width() + 40, 766);  // past the view, on the window
    QTest::mousePress(f.window(), Qt::LeftButton, {}, from);
    QTest::mouseMove(f.window(), (from + outside) / 2);
    QTest::mouseMove(f.window(), outside);
    QTest::mouseRelease(f.window(), Qt::LeftButton, {}, outside);
    const std::vector<UnitId> inView =
        UnitsInRectangle(s(), start.x, start.y, ox + MapViewCols, oy + MapViewRows);
    ASSERT_EQ(s().GroupSelection[0], inView.size());
    EXPECT_EQ(s().Units[inside].Selected, 1);
    for (int i = 1; i <= s().GroupSelection[0]; ++i) {
        EXPECT_NE(s().GroupSelection[i], beyondEast);
        EXPECT_NE(s().GroupSelection[i], beyondSouth);
    }
    EXPECT_EQ(s().Units[beyondEast].Selected, 0);
    EXPECT_EQ(s().Units[beyondSouth].Selected, 0);
}

// In the strategic view the map takes no click: a left click neither selects a unit nor starts
// a rectangle.
TEST_F(MapMouse, ALeftClickInTheStrategicViewDoesNotSelect) {
    const UnitId sel = s().GMARKobj;
    // The strategic window then starts at (1, 1); its first 18 columns and rows show this
    // cell too.
    s().ViewOriginX = s().ViewOriginY = 10;
    f.form->RedrawMapView();
    const Cell c = f.OpenSeaBlock();
    ASSERT_LE(c.x, 19);
    ASSERT_LE(c.y, 19);
    const UnitId other = f.PlaceOwn(30, c);
    f.Click(w().sbtSTR);
    ASSERT_EQ(w().sbtSTR->Caption(), "TAC");
    ASSERT_TRUE(InView(s(), c));
    f.LeftClickCell(c.x, c.y);  // the pixel that the tactical rule reads as the unit's cell
    EXPECT_EQ(s().GMARKobj, sel);
    EXPECT_EQ(s().Units[other].Selected, 0);
    const Cell water = f.OpenSea();
    QTest::mousePress(f.window(), Qt::LeftButton, {}, f.CellPoint(water.x, water.y));
    EXPECT_EQ(s().RubberBandActive, 0);
    QTest::mouseRelease(f.window(), Qt::LeftButton, {}, f.CellPoint(water.x, water.y));
    EXPECT_EQ(s().GMARKobj, sel);
    f.Click(w().sbtSTR);
}

// In the wait for a fire target the player's slots 91..99 are targets as the computer's units
// are; slot 90 is not.
TEST_F(MapMouse, FireTargetsIncludeThePlayersSlots91To99) {
    const struct {
        int slot;
        bool hit;
    } cases[] = {{90, false}, {91, true}, {99, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.slot);
        const Cell c = f.OpenSea([&](Cell d) {
            return d.x < s().ViewOriginX + MapViewCols && s().MapGrid(d.x + 1, d.y) < 100 &&
                   s().GpM(d.x + 1, d.y) == 0;
        });
        const UnitId shooter = f.PlaceOwn(30, c);
        f.LeftClickCell(c.x, c.y);
        ASSERT_EQ(s().GMARKobj, shooter);
        const UnitId target = PlayerUnitId(k.slot);
        PlaceTestUnit(f.game, target, 30, c.x + 1, c.y, 6);
        s().Units[target].VID = 1;
        f.form->RedrawMapView();
        ASSERT_TRUE(CanAttack(s(), shooter, target));
        const int armour = s().Units[target].oklop;
        s().GameMode = 2;  // as the scan leaves it while the unit waits for a target
        f.RightClickCell(c.x + 1, c.y);
        EXPECT_EQ(s().Units[target].oklop < armour, k.hit);
        EXPECT_EQ(s().GameMode, k.hit ? 1 : 2);
        s().GameMode = 1;
        s().Units[shooter].Done = 1;
    }
}

TEST_F(MapMouse, RightClickMovesOnlyIntoTheMoveArea) {
    const UnitId sel = s().GMARKobj;
    ASSERT_TRUE(IsPlayerUnit(sel));
    // A reference to the live record, so the checks after the click see any change, while x0 and
    // y0 keep the old position.
    const UnitRecord& u = s().Units[sel];
    const int x0 = u.X, y0 = u.Y;
    // A cell in view outside the move area does nothing.
    const Cell outside = f.OpenSea([&](Cell c) { return DecodeTerrainCell(s(), c.x, c.y).InMoveArea == 0; });
    f.RightClickCell(outside.x, outside.y);
    EXPECT_EQ(u.X, x0);
    EXPECT_EQ(u.Y, y0);
    EXPECT_EQ(u.Done, 0);
    // A marked cell is a move order.
    const Cell inside = f.OpenSea(
        [&](Cell c) { return DecodeTerrainCell(s(), c.x, c.y).InMoveArea == 1 && (c.x != x0 || c.y != y0); });
    f.RightClickCell(inside.x, inside.y);
    EXPECT_EQ(s().Units[sel].Done, 1);
    EXPECT_NE(s().GMARKobj, sel);  // the next unit is selected
    ExpectConsistent();
}

TEST_F(MapMouse, MouseOverTheMapShowsCoordinatesPortsAndTheTurn) {
    QTest::mouseMove(f.window(), QPoint(1, 1));  // the first pixel of the view
    // Map coordinates count from 1, so the first cell of the view is the origin plus 1.
    EXPECT_EQ(w().lbX->Text(), std::to_string(s().ViewOriginX + 1));
    EXPECT_EQ(w().lbY->Text(), std::to_string(s().ViewOriginY + 1));
    EXPECT_EQ(w().lbT->Text(), "1. turn");
    // An own port in view.
    for (int i = 1; i <= s().PortCount(); ++i) {
        const PortRecord& p = s().Ports[i];
        // Ports outside the view cannot be hovered, so the search goes on to the first visible one
        // of kind 1 to 4 and returns after checking it.
        if (!InView(s(), {p.x, p.y})) continue;
        const TerrainInfo t = DecodeTerrainCell(s(), p.x, p.y);
        if (t.PortKind < 1 || t.PortKind > 4) continue;
        QTest::mouseMove(f.window(), f.CellPoint(p.x, p.y));
        // Kinds start at 1, so the first entry is only a filler.
        const char* names[] = {"", "your major port", "enemy major port", "your port", "enemy port"};
        EXPECT_EQ(w().lbY->Text(), names[t.PortKind]);
        EXPECT_EQ(w().lbX->Text(), "");
        // The label grows to the left to show the whole text.
        EXPECT_GE(w().lbY->width(), w().lbY->fontMetrics().horizontalAdvance(w().lbY->text()));
        // The right edge stays fixed while the width grows; QRect::right() is left plus width
        // minus 1, hence 182 + 19 - 1 = 200.
        EXPECT_EQ(w().lbY->geometry().right(), 182 + 19 - 1);
        return;
    }
    ADD_FAILURE() << "no port in the first view";
}

TEST_F(MapMouse, HoverOverAVisibleEnemyNamesItAndLeavingClearsIt) {
    const Cell seen = f.OpenSeaBlock();
    const UnitId enemy = f.PlaceEnemy(30, seen, true);
    // Kept more than two cells away on at least one axis, so the two enemies do not share a
    // neighbourhood.
    const Cell hidden =
        f.OpenSea([&](Cell c) { return std::abs(c.x - seen.x) > 2 || std::abs(c.y - seen.y) > 2; });
    f.PlaceEnemy(30, hidden, false);
    QTest::mouseMove(f.window(), f.CellPoint(seen.x, seen.y));
    // The unseen enemy is hovered next, so this value has to survive that move and be cleared only
    // by the water.
    EXPECT_EQ(s().HoveredEnemy, enemy);
    f.Shot("enemy_hover");
    QTest::mouseMove(f.window(), f.CellPoint(hidden.x, hidden.y));
    EXPECT_EQ(s().HoveredEnemy, enemy);  // an unseen enemy changes nothing
    const Cell water = f.OpenSea([&](Cell c) { return s().MapGrid(c.x, c.y) < 100 && c.x != seen.x; });
    QTest::mouseMove(f.window(), f.CellPoint(water.x, water.y));
    EXPECT_EQ(s().HoveredEnemy, 0);
}

TEST_F(MapMouse, RightClickOnAnEnemyFiresOnlyInsideTheFireTargetWait) {
    const Cell c = f.OpenSeaBlock();
    const UnitId shooter = f.PlaceOwn(30, c);
    f.LeftClickCell(c.x, c.y);
    ASSERT_EQ(s().GMARKobj, shooter);
    const Cell beside{c.x + 1, c.y};
    const UnitId enemy = f.PlaceEnemy(30, beside, false);
    // Made visible by hand so that CanAttack holds; the missing shot below is then due to the mode
    // and not to the target.
    s().Units[enemy].VID = 1;
    ASSERT_TRUE(CanAttack(s(), shooter, enemy));
    const int armour = s().Units[enemy].oklop;
    f.RightClickCell(beside.x, beside.y);  // normal play: no shot
    EXPECT_EQ(s().Units[enemy].oklop, armour);
    EXPECT_EQ(s().GameMode, 1);

    // STAND: the unit scans, finds the enemy and waits for the target; the player names it.
    s().Units[enemy].VID = 0;
    int shots = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        // The timer ticks every 5 ms whether or not a target is wanted, and ticks outside the wait
        // do nothing.
        if (s().GameMode != 2) return;
        ++shots;
        if (shots == 1) f.Shot("fire_target_wait");
        f.RightClickCell(beside.x, beside.y);
    });
    answer.start(5);
    // This call returns only when the action is over; the timer fires in the event loop that runs
    // inside it.
    f.Click(w().btSTAND);
    answer.stop();
    EXPECT_GE(shots, 1);
    EXPECT_EQ(s().GameMode, 1);
    EXPECT_TRUE(w().btHQ->isEnabled());
    // Either less armour or a destroyed unit counts as a hit.
    EXPECT_TRUE(s().Units[enemy].oklop < armour || s().Units[enemy].Alive == 0);
    EXPECT_EQ(s().Units[shooter].Done, 1);
    ExpectConsistent();
}

TEST_F(MapMouse, InsideTheFireTargetWaitNoOtherOrderIsTaken) {
    const Cell c = f.OpenSeaBlock();
    const UnitId shooter = f.PlaceOwn(30, c);
    const Cell otherCell =
        f.OpenSea([&](Cell d) { return std::abs(d.x - c.x) > 2 || std::abs(d.y - c.y) > 2; });
    const UnitId other = f.PlaceOwn(30, otherCell);
    f.LeftClickCell(c.x, c.y);
    ASSERT_EQ(s().GMARKobj, shooter);
    const Cell beside{c.x + 1, c.y};
    const UnitId enemy = f.PlaceEnemy(30, beside, false);
    const int armour = s().Units[enemy].oklop;
    int waits = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (s().GameMode != 2) return;
        // The forbidden orders are tried on the first wait only; later waits just get their
        // target.
        if (++waits == 1) {
            // Orders that would start another action inside this one.
            EXPECT_FALSE(w().btHQ->isEnabled());
            EXPECT_FALSE(w().BtREPAIR->isEnabled());
            f.Click(w().btSTAND);
            f.LeftClickCell(otherCell.x, otherCell.y);
            f.RightClickCell(c.x, c.y + 1);  // a cell of the move area
            f.RightClickCell(otherCell.x, otherCell.y);
            // Nothing may have changed yet: same selection, same mode, the other unit still
            // unacted, the shooter in place and the enemy undamaged.
            EXPECT_EQ(s().GMARKobj, shooter);
            EXPECT_EQ(s().GameMode, 2);
            EXPECT_EQ(s().Units[other].Done, 0);
            EXPECT_EQ(s().Units[shooter].X, c.x);
            EXPECT_EQ(s().Units[enemy].oklop, armour);
        }
        // The valid target click comes last, since the STAND action cannot finish without it.
        f.RightClickCell(beside.x, beside.y);
    });
    answer.start(5);
    f.Click(w().btSTAND);
    answer.stop();
    ASSERT_GE(waits, 1);
    EXPECT_EQ(s().Units[shooter].Done, 1);
    EXPECT_EQ(s().Units[other].Done, 0);
    EXPECT_EQ(s().Units[other].X, otherCell.x);
    // One shot per wait: each of the player's target clicks hit once.
    const int fire = s().ClassOf(s().Units[shooter]).DefaultFire;
    // A tick whose click was lost would find the wait still open and count again, pushing waits
    // above the shots the class has.
    EXPECT_LE(waits, fire);
    ExpectConsistent();
}

TEST_F(MapMouse, WhileAModalScreenIsOpenTheMapTakesNoOrder) {
    const UnitId sel = s().GMARKobj;
    const int x = s().Units[sel].X, y = s().Units[sel].Y;
    platform::Form modal(300, 200);
    // Queued before ShowModal blocks, so the orders are tried while the modal form is up.
    QTimer::singleShot(0, [&] {
        f.Click(f.form->Widgets().btSTAND);
        f.RightClickCell(x + 1, y);
        QTest::keyClick(f.window(), Qt::Key_F4, Qt::AltModifier);
        EXPECT_EQ(s().Units[sel].Done, 0);
        EXPECT_EQ(s().GameOver, 0);
        modal.Close();
    });
    // Stopped so that the queued steps above are what closes the form.
    f.modalCloser.stop();
    modal.ShowModal();
    // Checked again after closing, to catch an order that was held back and carried out later.
    EXPECT_EQ(s().Units[sel].Done, 0);
    EXPECT_EQ(s().Units[sel].X, x);
    EXPECT_TRUE(f.form->IsShowing());
}

TEST_F(MapMouse, RepairAddsWhatTheArmourLacksAndLogsIt) {
    const Cell c = f.OpenSeaBlock();
    const UnitId ship = f.PlaceOwn(30, c);
    f.PlaceOwn(96, {c.x + 1, c.y});  // an auxiliary that repairs 3
    const int armour = s().ClassOf(s().Units[ship]).Armor;
    // Two points are missing and the auxiliary can give 3, so the repair must stop at 2, the
    // figure the log has to show. The damage is done before the ship is selected, and the button's
    // state is checked after that.
    s().Units[ship].oklop = static_cast<std::uint8_t>(armour - 2);
    f.LeftClickCell(c.x, c.y);
    ASSERT_EQ(s().GMARKobj, ship);
    ASSERT_TRUE(w().BtREPAIR->isEnabled());
    f.Click(w().BtREPAIR);
    EXPECT_EQ(s().Units[ship].oklop, armour);
    EXPECT_EQ(s().Units[ship].Done, 1);
    EXPECT_FALSE(w().BtREPAIR->isEnabled());
    const std::vector<std::string> log = w().LBinfo->Lines();
    // The next checks read two lines, so a shorter log has to stop the test.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], s().ClassOf(s().Units[ship]).Code.str() + " Unit " + std::to_string(ship));
    EXPECT_EQ(log[1], "           repaired for 2 armor");
    EXPECT_NE(s().GMARKobj, ship);
    ExpectConsistent();
}

TEST_F(MapMouse, MiniMapClickNearItsEdgePutsTheViewAgainstTheBorder) {
    QWidget& mini = f.form->MiniMap();
    // Width and height minus 1 give the last pixel inside the mini-map, translated to window
    // coordinates because the click goes to the window.
    const QPoint bottomRight = mini.mapTo(f.form.get(), QPoint(mini.width() - 1, mini.height() - 1));
    QTest::mouseClick(f.window(), Qt::LeftButton, {}, bottomRight);
    // The view spans 18 cells, so the largest origin is the map size minus 18; a view centred on
    // the corner would run past the border.
    EXPECT_EQ(s().ViewOriginX, s().MapWidth - 18);
    EXPECT_EQ(s().ViewOriginY, s().MapHeight - 18);
    const QPoint topLeft = mini.mapTo(f.form.get(), QPoint(0, 0));
    // The right button is used here, so both buttons are shown to move the view.
    QTest::mouseClick(f.window(), Qt::RightButton, {}, topLeft);
    EXPECT_EQ(s().ViewOriginX, 0);
    EXPECT_EQ(s().ViewOriginY, 0);
}

TEST_F(MapMouse, StandKeepsTheUnitInPlaceAndEndsItsAction) {
    // Saved before the click, as the selection may move on once the unit has acted.
    const UnitId sel = s().GMARKobj;
    const int x = s().Units[sel].X, y = s().Units[sel].Y;
    f.Click(w().btSTAND);
    EXPECT_EQ(s().Units[sel].X, x);
    EXPECT_EQ(s().Units[sel].Y, y);
    EXPECT_EQ(s().Units[sel].Done, 1);
    ExpectConsistent();
}

// STAND and REPAIR act on the selected unit only once per turn and never on a group.
TEST_F(MapMouse, StandAndRepairRefuseAUnitThatHasActedAndAGroup) {
    const Cell c = f.OpenSeaBlock();
    const UnitId ship = f.PlaceOwn(30, c);
    f.PlaceOwn(96, {c.x + 1, c.y});  // an auxiliary that repairs
    const int armour = s().ClassOf(s().Units[ship]).Armor;
    UnitRecord& u = s().Units[ship];
    u.oklop = static_cast<std::uint8_t>(armour - 2);
    f.LeftClickCell(c.x, c.y);
    ASSERT_EQ(s().GMARKobj, ship);
    ASSERT_TRUE(w().BtREPAIR->isEnabled());

    // A second action in the same turn: STAND changes nothing.
    u.Done = 1;
    u.X2 = static_cast<std::uint8_t>(u.X + 1);
    f.Click(w().btSTAND);
    EXPECT_EQ(u.X2, u.X + 1) << "no second move order";
    EXPECT_EQ(s().GMARKobj, ship) << "no next unit either";
    u.Done = 0;

    // With a group selected neither button acts on the unit.
    s().GroupMode = 1;
    f.Click(w().btSTAND);
    EXPECT_EQ(u.Done, 0);
    s().GroupMode = 1;
    f.Click(w().BtREPAIR);
    EXPECT_EQ(u.oklop, armour - 2);
    EXPECT_EQ(u.Done, 0);
    s().GroupMode = 0;
}

// A bought plane still waiting off the map (its deployment ended without room) may be the
// marked unit; STAND gives it no move, no scan and no take-off cell.
TEST_F(MapMouse, StandRefusesAUnitWaitingOffTheMap) {
    const UnitId plane = PlayerUnitId(++s().BrBROD);
    PlaceTestUnit(f.game, plane, 80, 0, 0);
    UnitRecord& u = s().Units[plane];
    u.Y2 = 3;  // its row in the deployment list
    u.X3 = 7, u.Y3 = 9;
    ASSERT_EQ(s().AirDeploymentMode, 0);
    s().GMARKobj = plane;
    f.Click(w().btSTAND);
    EXPECT_EQ(u.Done, 0);
    EXPECT_EQ(u.Y2, 3);
    EXPECT_EQ(u.X3, 7);
    EXPECT_EQ(u.Y3, 9);
    EXPECT_EQ(s().GMARKobj, plane);
}

int MoveAreaCells(const GameState& s) {
    int n = 0;
    for (int y = 1; y <= s.MapHeight; ++y)
        for (int x = 1; x <= s.MapWidth; ++x) n += DecodeTerrainCell(s, x, y).InMoveArea != 0;
    return n;
}

TEST_F(MapMouse, RepairHidesTheMoveAreaAndPicksTheNextUnitOnlyForThePlayersSlots) {
    struct Case {
        int slot;
        bool nextSelected;
    } cases[] = {{91, false}, {0, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.slot);
        const Cell c = f.OpenSeaBlock();
        UnitId ship;
        if (k.slot == 0) {
            ship = f.PlaceOwn(30, c);
        } else {
            ship = PlayerUnitId(k.slot);
            PlaceTestUnit(f.game, ship, 30, c.x, c.y, 2);
        }
        f.PlaceOwn(96, {c.x + 1, c.y});
        s().Units[ship].oklop = static_cast<std::uint8_t>(s().ClassOf(s().Units[ship]).Armor - 1);
        f.form->RedrawMapView();
        f.LeftClickCell(c.x, c.y);
        ASSERT_EQ(s().GMARKobj, ship);
        ASSERT_TRUE(w().BtREPAIR->isEnabled());
        ASSERT_GT(MoveAreaCells(s()), 0);
        f.Click(w().BtREPAIR);
        EXPECT_EQ(s().Units[ship].Done, 1);
        if (!k.nextSelected) {
            EXPECT_EQ(MoveAreaCells(s()), 0) << "the repaired unit's area is taken off";
        }
        EXPECT_EQ(s().GMARKobj != ship, k.nextSelected);
    }
}

}  // namespace
}  // namespace kestrane
