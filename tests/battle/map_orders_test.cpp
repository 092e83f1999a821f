// What the battle screen's orders decide, headless: pixel rule, view origins, the view switch
// rule, scroll limits, the selection rectangle, the formation of a group move, repair gains and
// the deployment list.
#include "battle/map_orders.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/scripted_player.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

// A pixel on a cell's far edge still belongs to that cell: 756 is 18 x 42, so 755 and 756 both
// give 18 and 757 is the first to give 19. Only the low end is clamped; nothing caps the result at
// the 18 cells a view shows.
TEST(MapOrders, PixelRuleCountsPixelsBelowOneAsOneAndRoundsUp) {
    struct Case {
        int pixel, size, cell;
    } cases[] = {{-7, 42, 1},   {0, 42, 1},    {1, 42, 1},  {42, 42, 1}, {43, 42, 2}, {755, 42, 18},
                 {756, 42, 18}, {757, 42, 19}, {21, 21, 1}, {22, 21, 2}, {30, 30, 1}, {31, 30, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(PixelToViewCell(c.pixel, c.size), c.cell) << c.pixel << "/" << c.size;
}

// The argument 18 gives index 17, while 0 and -1 both stay at 0, so the result never goes
// negative.
TEST(MapOrders, ScrollStripIndexNamesTheExposedColumn) {
    EXPECT_EQ(ScrollStripIndex(-1), 0);
    EXPECT_EQ(ScrollStripIndex(0), 0);
    EXPECT_EQ(ScrollStripIndex(18), 17);
}

// The sides are compared for equality, not for size: 100x19 keeps the switch although 19 is
// shorter than 24. One matching side is enough, whichever it is, as 96x18 and 18x96 show.
TEST(MapOrders, ViewSwitchIsOffOnMapsWithASideOf18_24Or30) {
    struct Case {
        int w, h;
        bool enabled;
    } cases[] = {{18, 96, false}, {96, 18, false}, {24, 40, false}, {40, 24, false}, {30, 30, false},
                 {96, 96, true},  {40, 50, true},  {36, 36, true},  {100, 19, true}};
    for (const Case& c : cases) EXPECT_EQ(ViewSwitchEnabled(c.w, c.h), c.enabled) << c.w << "x" << c.h;
}

TEST(MapOrders, StrategicViewCentresOnTheTacticalWindowWithinTheMap) {
    GameState s;
    s.MapWidth = s.MapHeight = 96;
    // The strategic window is 36 cells wide and the tactical one 18, so centring shifts the origin
    // by (36 - 18) / 2 = 9. Here 5 - 9 is raised to 0 and 80 - 9 = 71 is cut to 96 - 36 = 60. The
    // way back adds 9, so a clamped origin does not return to {5, 80} but to {9, 69}.
    const ViewOrigin strategic = StrategicOriginFrom(s, {5, 80});
    EXPECT_EQ(strategic, (ViewOrigin{0, 60}));
    EXPECT_EQ(TacticalOriginFrom(s, strategic), (ViewOrigin{9, 69}));
    EXPECT_EQ(StrategicOriginFrom(s, {30, 30}), (ViewOrigin{21, 21}));
    // Within the strategic limits the way back stays inside the tactical ones.
    for (int x = 0; x <= 96 - 36; ++x) {
        const ViewOrigin t = TacticalOriginFrom(s, {x, x});
        EXPECT_GE(t.x, 0);
        EXPECT_LE(t.x, 96 - 18);
    }
}

// At scale 2, pixel 96 is cell 48; half a window less gives 48 - 9 = 39 in the tactical view and
// 48 - 18 = 30 in the strategic one. Pixel 191 would give 87 or 78, which is cut to the last
// origins, 96 - 18 = 78 and 96 - 36 = 60.
TEST(MapOrders, MiniMapClickCentresTheWindowButNeverPastTheBorder) {
    GameState s;
    s.MapWidth = s.MapHeight = 96;
    s.MiniMapScale = 2;
    struct Case {
        int px, py;
        bool strategic;
        ViewOrigin origin;
    } cases[] = {{1, 1, false, {0, 0}},    {96, 96, false, {39, 39}},  {191, 191, false, {78, 78}},
                 {191, 2, false, {78, 0}}, {191, 191, true, {60, 60}}, {96, 96, true, {30, 30}},
                 {0, 0, true, {0, 0}}};
    for (const Case& c : cases)
        EXPECT_EQ(MiniMapJumpOrigin(s, c.px, c.py, c.strategic), c.origin) << c.px << "," << c.py;
}

// An origin counts the cells hidden before the window, so its limit is the side less 18: 40 - 18 =
// 22 across and 30 - 18 = 12 down. The start therefore already sits at the west and south borders.
TEST(MapOrders, ScrollingStopsAtTheMapBorders) {
    GameState s;
    s.MapWidth = 40;
    s.MapHeight = 30;
    s.ViewOriginX = 0;
    s.ViewOriginY = 12;
    EXPECT_FALSE(CanScroll(s, ScrollWest));
    EXPECT_TRUE(CanScroll(s, ScrollEast));
    EXPECT_TRUE(CanScroll(s, ScrollNorth));
    EXPECT_FALSE(CanScroll(s, ScrollSouth));
    s.ViewOriginX = 22;
    EXPECT_FALSE(CanScroll(s, ScrollEast));
    EXPECT_FALSE(CanScroll(s, ScrollNone));
}

// Starts from a practice mission with the player's slots 1 to 100 blanked, so the player units a
// test sees in those slots are the ones it puts there itself.
class GroupOrders : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildPracticeMission(t.game, PracticeMission{96, 0, 0, false});
        for (int slot = 1; slot <= 100; ++slot) t.state().Units[PlayerUnitId(slot)] = UnitRecord{};
    }
    // Raises BrBROD to the highest slot used so far and never lowers it, so a test may fill slots
    // in any order.
    UnitId Put(int slot, int classCode, int x, int y) {
        const UnitId id = PlayerUnitId(slot);
        PlaceTestUnit(t.game, id, classCode, x, y, 2);
        t.state().BrBROD = std::max<std::uint8_t>(t.state().BrBROD, static_cast<std::uint8_t>(slot));
        return id;
    }
    // GroupSelection counts from 1 and keeps the number of members in element 0. Entries left
    // behind by a longer group are not cleared, so only the count marks the end.
    void Group(std::initializer_list<UnitId> ids) {
        int i = 0;
        for (UnitId id : ids) t.state().GroupSelection[++i] = id;
        t.state().GroupSelection[0] = static_cast<UnitId>(i);
    }
    TestGame t;
};

TEST_F(GroupOrders, RectangleTakesAtMost49UnactedNonAircraftInRowOrder) {
    GameState& s = t.state();
    s.BrBROD = 0;
    int slot = 0;
    for (int y = 10; y < 18; ++y)
        for (int x = 10; x < 17; ++x) Put(++slot, 30, x, y);  // 56 ships
    // Slot 2 stands in row 10, as does the aircraft below, so both lie well before the cut at 49
    // and can be missing only because of the rule on acted units and aircraft.
    s.Units[PlayerUnitId(2)].Done = 1;
    Put(60, 80, 20, 10);                    // an aircraft inside the rectangle
    const UnitId big = Put(61, 60, 22, 9);  // a two-cell ship: front and rear in the rectangle
    const std::vector<UnitId> taken = UnitsInRectangle(s, 5, 5, 30, 30);
    // The two-cell ship counts once, and rows 10 to 16 add 49 ships less the acted one, 48 in all.
    // That fills the limit, so row 17 is left out. The assertion also guards the indexing below.
    ASSERT_EQ(taken.size(), 49u);
    EXPECT_EQ(std::count(taken.begin(), taken.end(), PlayerUnitId(2)), 0);
    EXPECT_EQ(std::count(taken.begin(), taken.end(), PlayerUnitId(60)), 0);
    // Row 9 first: the two-cell ship by its front; then row 10 left to right.
    EXPECT_EQ(taken[0], big);
    EXPECT_EQ(taken[1], PlayerUnitId(1));
    EXPECT_EQ(taken[2], PlayerUnitId(3));
    EXPECT_EQ(std::count(taken.begin(), taken.end(), big), 1);
    EXPECT_EQ(std::count(taken.begin(), taken.end(), RearHalfOf(big)), 0);
}

TEST_F(GroupOrders, SquareGroupKeepsItsFormationAndTheNearestGoesFirst) {
    GameState& s = t.state();
    const UnitId a = Put(1, 30, 9, 9), b = Put(2, 30, 11, 9), c = Put(3, 30, 9, 11), d = Put(4, 30, 11, 11);
    Group({a, b, c, d});
    // The squared distances are 3362 for a, 3202 for b and c, and 3042 for d. Swapping each place
    // with any nearer later entry turns a b c d into b a c d, d a c b, d c a b and at last d c b
    // a, which is why c comes before b.
    SortGroupByDistance(s, 50, 50);
    SetFormationDestinations(s, 50, 50);
    EXPECT_EQ(s.GroupSelection[1], d);
    EXPECT_EQ(s.GroupSelection[4], a);
    // b and c tie; the exchange sort leaves them as its swaps put them.
    EXPECT_EQ(s.GroupSelection[2], c);
    EXPECT_EQ(s.GroupSelection[3], b);
    // The group's centre is (10, 10), so each ship keeps an offset of one cell either way from the
    // goal. The goals belong to the unit, not to its place in the sorted selection.
    struct Goal {
        UnitId id;
        int x2, y2;
    } goals[] = {{a, 49, 49}, {b, 51, 49}, {c, 49, 51}, {d, 51, 51}};
    for (const Goal& g : goals) {
        EXPECT_EQ(s.Units[g.id].X2, g.x2);
        EXPECT_EQ(s.Units[g.id].Y2, g.y2);
    }
}

TEST_F(GroupOrders, OffsetsThatWouldLeaveTheMapAimAtTheGoalsColumn) {
    GameState& s = t.state();
    const UnitId left = Put(1, 30, 20, 20), right = Put(2, 30, 24, 20), low = Put(3, 30, 22, 23);
    Group({left, right, low});
    // The centre is (22, 21), which gives left the offset (-2, -1), right (2, -1) and low (0, 2).
    // The fallback works on each axis alone: left loses its column offset but still keeps its row
    // offset.
    SetFormationDestinations(s, 1, 96);
    EXPECT_EQ(s.Units[left].X2, 1);   // 1 - 2 is off the map
    EXPECT_EQ(s.Units[right].X2, 3);  // 1 + 2
    EXPECT_EQ(s.Units[low].Y2, 96);   // 96 + 2 is off the map
    EXPECT_EQ(s.Units[left].Y2, 95);  // 96 - 1
}

TEST_F(GroupOrders, MembersAtEqualDistanceKeepTheirOrder) {
    GameState& s = t.state();
    // Three ships on a circle around the goal: every key is 25.
    const UnitId a = Put(1, 30, 53, 54), b = Put(2, 30, 45, 50), c = Put(3, 30, 50, 45);
    Group({a, b, c});
    // Only a strictly nearer member may move forward; swapping on equal keys as well would break
    // the order a, b, c.
    SortGroupByDistance(s, 50, 50);
    EXPECT_EQ(s.GroupSelection[1], a);
    EXPECT_EQ(s.GroupSelection[2], b);
    EXPECT_EQ(s.GroupSelection[3], c);
}

TEST_F(GroupOrders, OffsetsOntoTheMapsLastColumnAndRowStand) {
    GameState& s = t.state();
    // A pair two cells apart keeps offsets -1 and +1 from its centre; only an offset past the
    // last column or row (96) falls back to the goal's own.
    struct Case {
        bool horizontal;
        int goal, near, far;
    } cases[] = {{true, 95, 94, 96}, {true, 96, 95, 96}, {false, 95, 94, 96}, {false, 96, 95, 96}};
    for (const Case& c : cases) {
        const UnitId p = Put(1, 30, 20, 20);
        const UnitId q = c.horizontal ? Put(2, 30, 22, 20) : Put(2, 30, 20, 22);
        Group({p, q});
        if (c.horizontal)
            SetFormationDestinations(s, c.goal, 40);
        else
            SetFormationDestinations(s, 40, c.goal);
        // Reads the axis the pair lies along. The goal on the other axis is fixed at 40, far from
        // any border, so the fallback can show only on the axis under test.
        const auto along = [&](UnitId id) { return c.horizontal ? s.Units[id].X2 : s.Units[id].Y2; };
        EXPECT_EQ(along(p), c.near) << c.horizontal << " " << c.goal;
        EXPECT_EQ(along(q), c.far) << c.horizontal << " " << c.goal;
    }
}

TEST_F(GroupOrders, RepairGivesNoMoreThanTheClassArmourLacks) {
    GameState& s = t.state();
    const UnitId id = Put(1, 30, 20, 20);
    const int armour = s.ClassOf(s.Units[id]).Armor;
    // With at least 3 armour, the subtractions of 1 and 2 below cannot go negative and wrap in the
    // cast to an unsigned byte. The case with armour - 5 needs its own floor of 0 for classes of 3
    // or 4.
    ASSERT_GE(armour, 3);
    struct Case {
        int oklop, kind, gain;
    } cases[] = {
        {armour - 2, 3, 2}, {armour - 5 >= 0 ? armour - 5 : 0, 3, 3}, {armour, 3, 0}, {armour - 1, 1, 1}};
    // The kind caps the gain too: kind 3 restores 3 of 5 missing points, but only 2 when 2 are
    // missing, and nothing at full armour.
    for (const Case& c : cases) {
        s.Units[id].oklop = static_cast<std::uint8_t>(c.oklop);
        EXPECT_EQ(RepairAmount(s, id, c.kind), std::min(c.gain, armour - c.oklop)) << c.oklop;
    }
    s.Units[id].oklop = static_cast<std::uint8_t>(armour - 2);
    EXPECT_EQ(RepairAmount(s, id, 3), 2);
}

TEST_F(GroupOrders, EveryWaitingUnitHasARowAndNewcomersFollowTheLastOne) {
    GameState& s = t.state();
    // X = 0 is what marks a unit as waiting, so the unit is first put down normally and then has
    // its column cleared.
    auto waiting = [&](int slot, int cls) {
        const UnitId id = Put(slot, cls, 30 + slot, 30);
        s.Units[id].X = 0;
        return id;
    };
    Put(1, 30, 20, 20);
    const UnitId plane = waiting(2, 80), battery = waiting(3, 100), radar = waiting(5, 108);
    Put(4, 81, 32, 32);  // on the map: not listed
    EXPECT_TRUE(WaitsForPlacement(s, plane));
    EXPECT_FALSE(WaitsForPlacement(s, PlayerUnitId(4)));
    EXPECT_FALSE(WaitsForPlacement(s, PlayerUnitId(1)));
    // Rows are handed out in slot order from 1 and stored in Y2, the same field that holds a
    // destination row in the group moves above. Slot 4 is skipped without leaving a gap, so the
    // radar in slot 5 gets row 3.
    GiveDeploymentRows(s);
    EXPECT_EQ(s.Units[plane].Y2, 1);
    EXPECT_EQ(s.Units[battery].Y2, 2);
    EXPECT_EQ(s.Units[radar].Y2, 3);
    EXPECT_EQ(s.Units[radar].HullKind, 1);
    EXPECT_EQ(s.Units[PlayerUnitId(4)].HullKind, 0);

    s.Units[battery].X = 40;  // placed: its row stays empty
    s.Units[battery].Y2 = 0;
    const UnitId newcomer = waiting(6, 86);
    // A second call must not renumber: the plane keeps 1 and the radar 3. The newcomer gets the
    // highest row plus one, not the free row 2, so the list does not shift under the player.
    GiveDeploymentRows(s);
    EXPECT_EQ(s.Units[plane].Y2, 1);
    EXPECT_EQ(s.Units[radar].Y2, 3);
    EXPECT_EQ(s.Units[newcomer].Y2, 4) << "a unit bought meanwhile gets the next row";
    // Row 0 must find nobody, even though the placed battery now has Y2 = 0. The vacated row 2 and
    // row 5 past the end give 0 as well.
    const UnitId rows[] = {0, plane, 0, radar, newcomer, 0};
    for (int r = 0; r <= 5; ++r) EXPECT_EQ(DeploymentRowUnit(s, r), rows[r]) << r;
    // The count is the highest row in use, gaps included: 4 here, although only three units still
    // wait.
    EXPECT_EQ(DeploymentRowCount(s), 4);
}

// Ten rows stand clear above the "SELECTED" line; a longer list pages nine at a time from its
// first row, UP undoes DOWN, and every row can be brought into the window.
TEST_F(GroupOrders, ALongDeploymentListPagesThroughEveryRow) {
    GameState& s = t.state();
    for (int slot = 1; slot <= 10; ++slot) s.Units[Put(slot, 100, 20 + slot, 20)].X = 0;
    GiveDeploymentRows(s);
    // The window holds the number of rows before it, the places it shows and whether it has a
    // pager. Ten rows still fit whole, so a requested start of 5 falls back to 0.
    EXPECT_EQ(DeploymentListWindow(s, 0), (DeploymentWindow{0, 10, false}));
    EXPECT_EQ(DeploymentListWindow(s, 5), (DeploymentWindow{0, 10, false}));
    EXPECT_EQ(DeploymentListRow(DeploymentListWindow(s, 0), 10), 10);

    for (int slot = 11; slot <= 13; ++slot) s.Units[Put(slot, 80, 20 + slot, 22)].X = 0;
    GiveDeploymentRows(s);
    const DeploymentWindow top = DeploymentListWindow(s, 0);
    EXPECT_EQ(top, (DeploymentWindow{0, 9, true}));
    EXPECT_EQ(DeploymentListRow(top, 10), 0) << "the tenth place is the pager";
    // The window keeps nine places although only rows 10 to 13 exist on this page. Place 4 is row
    // 9 + 4 = 13, and place 5 leads to an empty row.
    const DeploymentWindow down = PageDeploymentList(s, top, 1);
    EXPECT_EQ(down, (DeploymentWindow{9, 9, true})) << "the last page starts a page after the first";
    EXPECT_EQ(DeploymentListRow(down, 4), 13);
    EXPECT_EQ(DeploymentRowUnit(s, DeploymentListRow(down, 4)), PlayerUnitId(13));
    EXPECT_EQ(DeploymentRowUnit(s, DeploymentListRow(down, 5)), 0) << "nothing after the last row";
    EXPECT_EQ(PageDeploymentList(s, down, 1), down);
    EXPECT_EQ(PageDeploymentList(s, down, -1), top);
    // Element 0 is unused so that rows index directly. The second page yields row numbers up to
    // 18, so the check against 13 keeps the write inside the vector.
    std::vector<bool> seen(14, false);
    for (const DeploymentWindow& w : {top, down})
        for (int r = 1; r <= w.shown; ++r)
            if (const int row = DeploymentListRow(w, r); row <= 13)
                seen[static_cast<std::size_t>(row)] = true;
    for (int r = 1; r <= 13; ++r) EXPECT_TRUE(seen[static_cast<std::size_t>(r)]) << r;
}

// The pager over lists of many lengths: each move's window and count, then, with units placed
// from the list, the count of those still waiting.
TEST_F(GroupOrders, TheDeploymentPagerStepsAPageAtATimeAndCountsTheUnitsStillWaiting) {
    GameState& s = t.state();
    struct Case {
        int units;
        std::vector<int> moves;          // +1 DOWN, -1 UP
        std::vector<std::string> shown;  // the pager's count before the moves and after each
    };
    const Case cases[] = {
        {11, {1, 1, -1, -1}, {"1-9/11", "10-11/11", "10-11/11", "1-9/11", "1-9/11"}},
        {18, {1, 1, -1}, {"1-9/18", "10-18/18", "10-18/18", "1-9/18"}},
        {19, {1, 1, 1, -1, -1}, {"1-9/19", "10-18/19", "19-19/19", "19-19/19", "10-18/19", "1-9/19"}},
        {23, {1, 1, -1, -1, 1}, {"1-9/23", "10-18/23", "19-23/23", "10-18/23", "1-9/23", "10-18/23"}},
        {40,
         {1, 1, 1, 1, 1, -1},
         {"1-9/40", "10-18/40", "19-27/40", "28-36/40", "37-40/40", "37-40/40", "28-36/40"}},
    };
    for (const Case& c : cases) {
        // New rows follow the last one in use, so units left from the case before could shift the
        // numbering.
        for (int slot = 1; slot <= 99; ++slot) s.Units[PlayerUnitId(slot)] = UnitRecord{};
        for (int slot = 1; slot <= c.units; ++slot) s.Units[Put(slot, 100, 20 + slot % 40, 20)].X = 0;
        GiveDeploymentRows(s);
        DeploymentWindow w = DeploymentListWindow(s, 0);
        std::vector<std::string> shown = {DeploymentPagerText(s, w)};
        for (int move : c.moves) {
            const DeploymentWindow before = w;
            w = PageDeploymentList(s, w, move);
            EXPECT_EQ(w.first % w.shown, 0) << c.units;
            // A move against either end leaves the window as it was, and the opposite move would
            // then step away from it: with 11 units, a second DOWN stays on 10-11 while UP goes to
            // 1-9. Only real moves can be undone.
            if (w != before) {
                EXPECT_EQ(PageDeploymentList(s, w, -move), before) << c.units << " move " << move;
            }
            shown.push_back(DeploymentPagerText(s, w));
        }
        EXPECT_EQ(shown, c.shown) << c.units << " units";
    }

    // 23 rows, all but rows 3 and 14 placed: two wait, their rows stay where they were.
    for (int slot = 1; slot <= 99; ++slot) s.Units[PlayerUnitId(slot)] = UnitRecord{};
    for (int slot = 1; slot <= 23; ++slot) s.Units[Put(slot, 100, 20 + slot, 20)].X = 0;
    GiveDeploymentRows(s);
    for (int slot = 1; slot <= 23; ++slot)
        if (slot != 3 && slot != 14) {
            s.Units[PlayerUnitId(slot)].X = static_cast<std::uint8_t>(20 + slot);
            s.Units[PlayerUnitId(slot)].Y2 = 0;
        }
    // Row 14 is now the highest, so the list ends on the page of rows 10 to 18 and a start of 18
    // is pulled back to 9. The text counts waiting units, not rows: row 14 is the second of two,
    // hence "2-2/2".
    const DeploymentWindow last = DeploymentListWindow(s, 18);
    EXPECT_EQ(last.first, 9) << "the last page holds the last waiting row";
    EXPECT_EQ(DeploymentPagerText(s, last), "2-2/2");
    const DeploymentWindow first = PageDeploymentList(s, last, -1);
    EXPECT_EQ(DeploymentPagerText(s, first), "1-1/2");
    EXPECT_EQ(PageDeploymentList(s, first, 1), last);
    s.Units[PlayerUnitId(3)].X = 30;
    s.Units[PlayerUnitId(3)].Y2 = 0;
    // Asking for a window does not skip a page without waiting units; it stays there and shows a
    // dash for the range. Moving off such a page is the work of DeploymentWindowAfterPlacement.
    EXPECT_EQ(DeploymentPagerText(s, DeploymentListWindow(s, 9)), "1-1/1");
    EXPECT_EQ(DeploymentPagerText(s, DeploymentListWindow(s, 0)), "-/1") << "a page of placed rows";
}

// A page whose last waiting unit is placed gives way to the nearest page that still has one,
// above first; a list that no longer needs paging shows whole.
TEST_F(GroupOrders, AnAllPlacedDeploymentPageGivesWayToOneWithUnits) {
    GameState& s = t.state();
    struct Case {
        int rows;
        std::vector<int> waiting;  // the rows still waiting
        int first;                 // the page's first row - 1
        DeploymentWindow want;
    };
    // With rows 3 and 20 left, the pages above and below are equally near and the upper one wins.
    // With only row 20 left, the search passes the empty page 10-18 and stops at first = 18. With
    // rows 2 and 5 left of 16, the highest row is 5, so all fits without a pager.
    const Case cases[] = {
        {23, {14}, 0, {9, 9, true}},  {23, {3, 20}, 9, {0, 9, true}},  {23, {11, 20}, 9, {9, 9, true}},
        {23, {20}, 0, {18, 9, true}}, {16, {2, 5}, 9, {0, 10, false}},
    };
    for (const Case& c : cases) {
        for (int slot = 1; slot <= 99; ++slot) s.Units[PlayerUnitId(slot)] = UnitRecord{};
        for (int slot = 1; slot <= c.rows; ++slot) s.Units[Put(slot, 100, 20 + slot, 20)].X = 0;
        GiveDeploymentRows(s);
        // The window has to be taken while every row still waits. Taken after the placements, its
        // start could already be pulled back to a shorter list, and the case would not begin on
        // the page it names.
        const DeploymentWindow before = DeploymentListWindow(s, c.first);
        for (int slot = 1; slot <= c.rows; ++slot)
            if (std::find(c.waiting.begin(), c.waiting.end(), slot) == c.waiting.end()) {
                s.Units[PlayerUnitId(slot)].X = static_cast<std::uint8_t>(20 + slot);
                s.Units[PlayerUnitId(slot)].Y2 = 0;
            }
        EXPECT_EQ(DeploymentWindowAfterPlacement(s, before), c.want)
            << c.rows << " rows, page from " << c.first;
    }
}

// A cell value gives the front unit's id for either half of a unit of the side asked about, and 0
// for the other side's units or a value such as 120, so callers can test the result directly.
TEST(MapOrders, CellValuesNameTheFrontOfEachSidesUnits) {
    EXPECT_EQ(PlayerUnitInCell(PlayerUnitId(5)), PlayerUnitId(5));
    EXPECT_EQ(PlayerUnitInCell(RearHalfOf(PlayerUnitId(5))), PlayerUnitId(5));
    EXPECT_EQ(PlayerUnitInCell(ComputerUnitId(5)), 0);
    EXPECT_EQ(PlayerUnitInCell(120), 0);
    EXPECT_EQ(ComputerUnitInCell(RearHalfOf(ComputerUnitId(7))), ComputerUnitId(7));
    EXPECT_EQ(ComputerUnitInCell(PlayerUnitId(7)), 0);
}

}  // namespace
}  // namespace kestrane
