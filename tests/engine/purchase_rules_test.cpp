// Unit purchase rules on a mission of the default data: every refusal with its warning, the
// class limits, the grid's pictures, the points kept whole until FINISH, and the creation of
// the bought units.
#include "engine/purchase_rules.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/port_capture.h"
#include "state/unit_creation.h"
#include "support/game_harness.h"

namespace kestrane {
namespace {

// Drives ChangePurchase and CreatePurchasedUnits on a mission loaded from the data folder with a
// fixed random seed. A purchase moves points from PlayerMoney into the PurchaseList, and
// CreatePurchasedUnits later turns that list into records in the player's unit slots. Until then
// PlayerMoney plus the list's value must stay constant, which the tests check again and again. The
// fixture's helpers write straight into ports, map cells and unit slots, so they have to run
// before the change whose outcome they shape.
const std::string kRoot = KESTRANE_DATA_ROOT;

// The first playable mission whose player holds a port with free land beside it.
struct PurchaseFixture : ::testing::Test {
    GameHarness h{kRoot, 4242u};
    // Bound once to the harness's state, so h must be declared before it. SetUp reloads missions
    // through h and goes on reading them through this reference.
    GameState& s = h.state();
    PurchaseList list;

    // Tries the missions in order and keeps the first that has cells for placing units and a
    // highest used player slot below 60, which leaves slots 60 to 89 for the units that tests add
    // or buy.
    void SetUp() override {
        for (const ScenarioRecord& r : PlayableScenarios(kRoot)) {
            h.SetUp(r);
            if (PortPlacementCells(s) && s.BrBROD < 60) {
                // The mission's own restriction would refuse some classes, so it is lifted and
                // each test sets the one it needs.
                s.CurrentScenario.Restriction = NoRestriction;
                return;
            }
        }
        FAIL() << "no mission with an own port";
    }
    int Price(int c) const { return s.UnitClassTable[c].Price; }
    // PlayerMoney is handed over as the purse and drops with each accepted purchase, so callers
    // compare it before and after.
    PurchaseResult Change(int c, int mode) { return ChangePurchase(s, s.PlayerMoney, list, c, mode); }
    // Live player units of class c up to n, the new ones in free slots as if already on the map.
    void AddLiveUnits(int c, int n) {
        // Units the mission already has count towards n: with 3 live ones and n = 12, nine are
        // added. If more than n are alive, none is removed.
        for (int slot = 1; slot <= s.BrBROD; ++slot)
            if (s.Units[PlayerUnitId(slot)].Alive != 0 && s.Units[PlayerUnitId(slot)].TIP == c) --n;
        // Slot 89 is the last one filled. An n too large for the free slots just fills them all,
        // which the test without free slots relies on.
        for (int slot = 1; n > 0 && slot <= 89; ++slot) {
            UnitRecord& u = s.Units[PlayerUnitId(slot)];
            if (u.Alive != 0) continue;
            // Only Alive and TIP are written. The rest of the record keeps what the slot held, and
            // the map grid is not touched.
            u.Alive = 1;
            u.TIP = static_cast<std::uint8_t>(c);
            // BrBROD is the highest slot in use, not a count, and loops over the player's units
            // stop there. Filling gap 5 while it is 20 leaves it at 20; filling slot 21 raises it.
            s.BrBROD = std::max<std::uint8_t>(s.BrBROD, static_cast<std::uint8_t>(slot));
            --n;
        }
    }
    void TakeAllPorts() {
        for (int p = 1; p <= s.PortCount(); ++p)
            if (s.Ports[p].Owner == OwnerPlayer) s.Ports[p].Owner = OwnerComputer;
    }
    // Overwrites the 7 by 7 square round every port, whoever owns it and including the port's own
    // cell. Ownership stays as it was, so a refusal afterwards comes from the lack of cells (250)
    // and not from the lack of a port (255).
    void FillLandNearPorts() {
        for (int p = 1; p <= s.PortCount(); ++p)
            for (int dx = -3; dx <= 3; ++dx)
                for (int dy = -3; dy <= 3; ++dy) {
                    const int x = s.Ports[p].x + dx, y = s.Ports[p].y + dy;
                    // Map coordinates start at 1. A port at x = 2 gives x = -1 for dx = -3, and
                    // such cells must be skipped before the grid is written.
                    if (x >= 1 && y >= 1 && x <= s.MapWidth && y <= s.MapHeight) s.MapGrid(x, y) = 60399;
                }
    }
    // Leaves exactly n cells that would take a bought aircraft or battery.
    void LeaveFreeCells(int n) {
        int kept = 0;
        for (int p = 1; p <= s.PortCount(); ++p)
            for (int dx = -3; dx <= 3; ++dx)
                for (int dy = -3; dy <= 3; ++dy) {
                    const int x = s.Ports[p].x + dx, y = s.Ports[p].y + dy;
                    if (x < 1 || y < 1 || x > s.MapWidth || y > s.MapHeight) continue;
                    // Counted afresh for each cell, because the cells filled before it have
                    // already lowered the number.
                    const int before = PlacementCellCount(s);
                    const std::uint16_t tile = s.MapGrid(x, y);
                    s.MapGrid(x, y) = 60399;
                    if (PlacementCellCount(s) < before && kept < n) {
                        s.MapGrid(x, y) = tile;
                        ++kept;
                    }
                }
        // Confirms the total, since the loop judges cells one at a time. It also fails when the
        // mission had fewer than n usable cells to begin with.
        ASSERT_EQ(PlacementCellCount(s), n);
    }
};

// One row of the refusal table. The message code is 0 unless the outcome is a message dialog;
// reaching a class limit therefore carries no code.
struct RefusalCase {
    const char* name;
    int restriction;
    int classCode;
    // Runs after the row's money and restriction are set, so it can override them. It receives the
    // fixture as an argument because the struct stands outside it; an empty function means nothing
    // to prepare.
    std::function<void(PurchaseFixture&)> prepare;
    PurchaseOutcome outcome;
    int messageCode;
};

TEST_F(PurchaseFixture, EachRuleBuysOrRefusesWithItsWarningAndKeepsThePoints) {
    // Restriction 2 refuses class 13 but lets 40 through, and 3 refuses 80 but lets 70 through, so
    // a rule that refuses too much fails here just as one that refuses too little.
    const RefusalCase cases[] = {
        {"no restriction: destroyer", 0, 40, {}, PurchaseOutcome::Changed, 0},
        {"no purchases at all", 1, 40, {}, PurchaseOutcome::MessageDialog, 251},
        {"storm: submarine", 2, 13, {}, PurchaseOutcome::MessageDialog, 252},
        {"storm: destroyer", 2, 40, {}, PurchaseOutcome::Changed, 0},
        {"no airfields: plane", 3, 80, {}, PurchaseOutcome::MessageDialog, 253},
        {"no airfields: carrier", 3, 70, {}, PurchaseOutcome::Changed, 0},
        {"bad weather: carrier", 4, 71, {}, PurchaseOutcome::MessageDialog, 254},
        {"bad weather: plane", 4, 86, {}, PurchaseOutcome::MessageDialog, 254},
        {"bad weather: battleship", 4, 63, {}, PurchaseOutcome::Changed, 0},
        {"technology restriction does not limit units", 13, 80, {}, PurchaseOutcome::Changed, 0},
        {"plane without an own port", 0, 80, [](PurchaseFixture& f) { f.TakeAllPorts(); },
         PurchaseOutcome::MessageDialog, 255},
        {"battery without an own port", 0, 100, [](PurchaseFixture& f) { f.TakeAllPorts(); },
         PurchaseOutcome::MessageDialog, 255},
        {"radar with every cell near the ports taken", 0, 108,
         [](PurchaseFixture& f) { f.FillLandNearPorts(); }, PurchaseOutcome::MessageDialog, 250},
        {"ship without an own port", 0, 52, [](PurchaseFixture& f) { f.TakeAllPorts(); },
         PurchaseOutcome::Changed, 0},
        // The order of the checks: the points first, then the restriction, then the ports.
        {"no points under a ban on purchases", 1, 40, [](PurchaseFixture& f) { f.s.PlayerMoney = 0; },
         PurchaseOutcome::MessageDialog, 57},
        {"no airfields and no own port: plane", 3, 80, [](PurchaseFixture& f) { f.TakeAllPorts(); },
         PurchaseOutcome::MessageDialog, 253},
        {"12 live cruisers and one bought", 0, 52,
         [](PurchaseFixture& f) {
             // 12 live and 1 in the list make 13, so the purchase under test is the 14th and still
             // goes through.
             f.AddLiveUnits(52, 12);
             f.Change(52, BuyUnit);
         },
         PurchaseOutcome::Changed, 0},
        {"12 live cruisers and two bought", 0, 52,
         [](PurchaseFixture& f) {
             // 12 live and 2 in the list make 14, so the purchase under test would be the 15th and
             // is refused. The limit thus counts live units and the list together. For class 43
             // below, the 20th is accepted and the 21st refused.
             f.AddLiveUnits(52, 12);
             f.Change(52, BuyUnit);
             f.Change(52, BuyUnit);
         },
         PurchaseOutcome::ClassLimit, 0},
        {"19 live destroyers", 0, 43, [](PurchaseFixture& f) { f.AddLiveUnits(43, 19); },
         PurchaseOutcome::Changed, 0},
        {"20 live destroyers", 0, 43, [](PurchaseFixture& f) { f.AddLiveUnits(43, 20); },
         PurchaseOutcome::ClassLimit, 0},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        // All rows share one fixture object, so the mission is reloaded by hand to undo the ports,
        // cells and units changed by the row before. SetUp does not touch the list, which needs
        // its own Clear.
        SetUp();
        list.Clear();
        s.PlayerMoney = 5000;
        s.CurrentScenario.Restriction = static_cast<std::uint8_t>(c.restriction);
        if (c.prepare) c.prepare(*this);
        // Read after the preparation, which may already have bought something. The total is still
        // 5000 then, with part of it in the list, while money is the purse just before the tested
        // purchase.
        const std::int32_t total = s.PlayerMoney + list.Value(s), money = s.PlayerMoney;
        const PurchaseResult r = Change(c.classCode, BuyUnit);
        EXPECT_EQ(r.Outcome, c.outcome);
        EXPECT_EQ(r.MessageCode, c.messageCode);
        EXPECT_EQ(s.PlayerMoney + list.Value(s), total);
        // An accepted purchase costs exactly the class price, and a refusal of either kind costs
        // nothing.
        EXPECT_EQ(s.PlayerMoney, c.outcome == PurchaseOutcome::Changed ? money - Price(c.classCode) : money);
    }
}

TEST_F(PurchaseFixture, TheLastPointsBuyAUnitAndTheNextOneIsOutOfResources) {
    // The purse equals the price, the edge at which a purchase must still be accepted.
    s.PlayerMoney = Price(63);
    EXPECT_EQ(Change(63, BuyUnit).Outcome, PurchaseOutcome::Changed);
    EXPECT_EQ(s.PlayerMoney, 0);
    const PurchaseResult second = Change(63, BuyUnit);
    EXPECT_EQ(second.Outcome, PurchaseOutcome::MessageDialog);
    EXPECT_EQ(second.MessageCode, 57);
    EXPECT_EQ(s.PlayerMoney, 0);
    // The refused second purchase must not have raised the row's count either.
    EXPECT_EQ(list.Counts[static_cast<std::size_t>(ClassPurchaseRow(63))], 1);
}

TEST_F(PurchaseFixture, RemovingOnARowWithNothingBoughtChangesNothing) {
    s.PlayerMoney = 300;
    Change(40, BuyUnit);
    const std::int32_t money = s.PlayerMoney;
    // Row 43 is empty while row 40 holds a unit, so a removal that took from another row or paid
    // points back would show in the next two checks.
    EXPECT_EQ(Change(43, RemoveUnit).Outcome, PurchaseOutcome::NothingToRemove);
    EXPECT_EQ(s.PlayerMoney, money);
    EXPECT_EQ(list.Counts[static_cast<std::size_t>(ClassPurchaseRow(40))], 1);
}

TEST_F(PurchaseFixture, GridPicturesFollowBuyingAndRemoving) {
    s.PlayerMoney = 5000;
    const int r63 = ClassPurchaseRow(63), p63 = s.UnitClassTable[63].Picture;
    Change(63, BuyUnit);
    Change(63, BuyUnit);
    // Class 63 fills two columns per unit, the higher picture first: with Picture 10 they hold 88
    // and then 80. Units start at column 8, so two of them fill columns 8 to 11.
    const std::uint16_t pair[] = {static_cast<std::uint16_t>((p63 + 1) * 8),
                                  static_cast<std::uint16_t>(p63 * 8)};
    for (int col = 8; col <= 11; ++col) EXPECT_EQ(list.PictureAt(r63, col), pair[(col - 8) % 2]) << col;
    EXPECT_EQ(list.PictureAt(r63, 12), NoPicture);
    // Takes off the last unit with both its columns, 10 and 11, and leaves the first pair whole.
    Change(63, RemoveUnit);
    EXPECT_EQ(list.PictureAt(r63, 8), pair[0]);
    EXPECT_EQ(list.PictureAt(r63, 9), pair[1]);
    EXPECT_EQ(list.PictureAt(r63, 10), NoPicture);
    EXPECT_EQ(list.PictureAt(r63, 11), NoPicture);

    // Radars show their own cell of the row; other one-cell classes heading 0.
    const struct { int c, cell; } oneCell[] = {{107, 5}, {108, 6}, {109, 7}, {100, 0}, {80, 0}, {40, 0}};
    for (const auto& o : oneCell) {
        Change(o.c, BuyUnit);
        // Each class has its own row, so its first unit lands in column 8 whatever was bought
        // before. Class 107 must show Picture * 8 + 5 there, and class 80 plain Picture * 8.
        EXPECT_EQ(list.PictureAt(ClassPurchaseRow(o.c), 8), s.UnitClassTable[o.c].Picture * 8 + o.cell)
            << o.c;
    }

    // Removing a one-cell unit empties its own column and leaves the one before it.
    const int r40 = ClassPurchaseRow(40);
    // The loop above has already put one unit of class 40 in column 8, so these two go to columns
    // 9 and 10. The two removals then empty column 10 and column 9 in turn.
    Change(40, BuyUnit);
    Change(40, BuyUnit);
    Change(40, RemoveUnit);
    EXPECT_EQ(list.PictureAt(r40, 9), s.UnitClassTable[40].Picture * 8);
    EXPECT_EQ(list.PictureAt(r40, 10), NoPicture);
    Change(40, RemoveUnit);
    EXPECT_EQ(list.PictureAt(r40, 8), s.UnitClassTable[40].Picture * 8);
    EXPECT_EQ(list.PictureAt(r40, 9), NoPicture);
}

TEST(PurchaseRows, RowsAndClassesAreInverse) {
    EXPECT_EQ(PurchaseRowClass(1), 23);
    EXPECT_EQ(PurchaseRowClass(47), 109);
    EXPECT_EQ(ClassPurchaseRow(10), 9);
    // Rows 0 and 48 lie just outside rows 1 to 47 and give class 0 instead of reading past the
    // table.
    EXPECT_EQ(PurchaseRowClass(0), 0);
    EXPECT_EQ(PurchaseRowClass(48), 0);
    // Going from row to class and back for each row also proves that no class stands in two rows.
    for (int r = 1; r <= PurchaseRows; ++r) EXPECT_EQ(ClassPurchaseRow(PurchaseRowClass(r)), r);
    // These classes cannot be bought, and row 0 is the answer for a class without a row.
    for (int transport : {2, 3, 6}) EXPECT_EQ(ClassPurchaseRow(transport), 0);
}

// Any mix of buying, removing and refusals keeps PlayerMoney plus the list's price, and never
// takes the points below zero.
TEST_F(PurchaseFixture, PointsAreNeverLostNorNegativeOverAnyOrderOfChanges) {
    s.PlayerMoney = 700;
    // Adds refusals by restriction to the mix, beside those for lack of points.
    s.CurrentScenario.Restriction = NoSubmarines;
    const std::int32_t total = s.PlayerMoney;
    std::uint32_t seed = 7;
    for (int step = 0; step < 600; ++step) {
        // Unsigned arithmetic wraps by definition, so the sequence is the same on every run. The
        // draws below use shifted bits because the lowest bits of such a generator repeat after
        // very few steps.
        seed = seed * 1103515245u + 12345u;
        const int row = 1 + static_cast<int>((seed >> 8) % PurchaseRows);
        // About one step in three removes. The first seed, 3429651764, shifted by 20 gives 3270, a
        // multiple of 3, so the run opens with a removal from an empty list.
        const int mode = (seed >> 20) % 3 == 0 ? RemoveUnit : BuyUnit;
        Change(PurchaseRowClass(row), mode);
        ASSERT_GE(s.PlayerMoney, 0);
        ASSERT_EQ(s.PlayerMoney + list.Value(s), total) << "step " << step;
    }
    // Guards against a run in which every purchase was refused and the checks above proved
    // nothing.
    EXPECT_FALSE(list.Empty());
}

TEST_F(PurchaseFixture, FinishWithAircraftOnlyStartsDeploymentAndMakesWaitingUnits) {
    s.PlayerMoney = 5000;
    Change(80, BuyUnit);
    Change(80, BuyUnit);
    Change(108, BuyUnit);
    // The units were paid for when they went into the list, so creating them must not charge
    // again.
    const std::int32_t money = s.PlayerMoney;
    const CreatedPurchase made = CreatePurchasedUnits(h.game(), list);
    EXPECT_TRUE(made.DeploymentStarted);
    EXPECT_EQ(s.AirDeploymentMode, 1);
    EXPECT_EQ(made.Created, 3);
    EXPECT_EQ(s.PlayerMoney, money);
    int planes = 0, waiting = 0;
    // Runs to slot 100 and not just to BrBROD, so that a live unit above that mark is caught.
    for (int slot = 1; slot <= 100; ++slot) {
        const UnitRecord& u = s.Units[PlayerUnitId(slot)];
        if (u.Alive == 0) continue;
        EXPECT_LE(slot, s.BrBROD);
        if (IsPlaneClass(u.TIP)) ++planes;
        if ((IsPlaneClass(u.TIP) || IsBatteryClass(u.TIP)) && u.X == 0) ++waiting;
    }
    // BrAVION covers the player's live planes, those the mission started with as well as the two
    // bought.
    EXPECT_EQ(s.BrAVION, planes);
    EXPECT_GE(waiting, 3);
}

TEST_F(PurchaseFixture, FinishWithShipsOnlyLeavesDeploymentOffAndPutsThemOnTheMap) {
    s.PlayerMoney = 5000;
    Change(63, BuyUnit);
    Change(40, BuyUnit);
    // The mission may have ships of the same classes, so only slots above this mark are taken as
    // new.
    const int before = s.BrBROD;
    const CreatedPurchase made = CreatePurchasedUnits(h.game(), list);
    EXPECT_FALSE(made.DeploymentStarted);
    EXPECT_EQ(s.AirDeploymentMode, 0);
    EXPECT_EQ(made.Created, 2);
    int found = 0;
    for (int slot = 1; slot <= s.BrBROD; ++slot) {
        const UnitRecord& u = s.Units[PlayerUnitId(slot)];
        if (u.Alive == 0 || (u.TIP != 63 && u.TIP != 40) || slot <= before) continue;
        ++found;
        EXPECT_GT(u.X, 0);
        EXPECT_EQ(s.MapGrid(u.X, u.Y), PlayerUnitId(slot));
        // A ship of class 63 covers two cells. Its rear half has a record of its own, and the rear
        // cell must hold that half's id, not the front's.
        if (u.TIP == 63) {
            const UnitRecord& rear = s.Units[RearHalfOf(PlayerUnitId(slot))];
            EXPECT_EQ(s.MapGrid(rear.X, rear.Y), RearHalfOf(PlayerUnitId(slot)));
        }
    }
    // A new ship that took a gap at or below the earlier mark is skipped by the loop, so one found
    // ship is enough.
    EXPECT_GE(found, 1);
}

// Planes bought in one visit still wait after a later visit that buys only ships, or nothing.
TEST_F(PurchaseFixture, TheDeploymentStaysOnWhileUnitsOfAnEarlierVisitWait) {
    s.PlayerMoney = 5000;
    Change(80, BuyUnit);
    ASSERT_TRUE(CreatePurchasedUnits(h.game(), list).DeploymentStarted);
    // 0 stands for a visit that buys nothing.
    for (const int shipOrNothing : {40, 0}) {
        SCOPED_TRACE(shipOrNothing);
        list.Clear();
        if (shipOrNothing != 0) Change(shipOrNothing, BuyUnit);
        const CreatedPurchase made = CreatePurchasedUnits(h.game(), list);
        EXPECT_EQ(s.AirDeploymentMode, 1);
        EXPECT_TRUE(made.DeploymentStarted) << "the prompt comes again";
        // The ship goes to the map at once, so only the plane from the first visit is counted.
        EXPECT_EQ(UnitsWaitingForPlacement(s), 1);
    }
}

// Units that wait for a cell when none is free would hold the turn for good: the deployment
// stays off, and the player's turn goes on without them.
TEST_F(PurchaseFixture, TheDeploymentStaysOffWhileNoCellWouldTakeAWaitingUnit) {
    s.PlayerMoney = 5000;
    Change(80, BuyUnit);
    ASSERT_TRUE(CreatePurchasedUnits(h.game(), list).DeploymentStarted);
    // Done after the plane was created, so it already waits, with deployment on, when the last
    // cell goes. The later visits must therefore switch the mode from 1 back to 0.
    FillLandNearPorts();
    ASSERT_EQ(PlacementCellCount(s), 0);
    for (const int shipOrNothing : {40, 0}) {
        SCOPED_TRACE(shipOrNothing);
        list.Clear();
        if (shipOrNothing != 0) Change(shipOrNothing, BuyUnit);
        const CreatedPurchase made = CreatePurchasedUnits(h.game(), list);
        EXPECT_EQ(s.AirDeploymentMode, 0);
        EXPECT_FALSE(made.DeploymentStarted);
        EXPECT_EQ(UnitsWaitingForPlacement(s), 1);
    }
}

// The purchase stops at the cells that would take what waits, counting the units of earlier
// visits; ships are not held back and hold no cell. A take-off cell of a plane that has acted
// takes nothing.
TEST_F(PurchaseFixture, DeployableUnitsAreRefusedOnceTheFreeCellsCannotHoldThemAll) {
    LeaveFreeCells(3);
    s.PlayerMoney = 5000;
    for (const int ship : {40, 63, 30}) ASSERT_EQ(Change(ship, BuyUnit).Outcome, PurchaseOutcome::Changed);
    EXPECT_EQ(Change(100, BuyUnit).Outcome, PurchaseOutcome::Changed);
    EXPECT_EQ(Change(80, BuyUnit).Outcome, PurchaseOutcome::Changed);
    const std::int32_t money = s.PlayerMoney;
    // The three ships took no cell, so after classes 100 and 80 this is the third deployable unit
    // and takes the last of the three cells.
    const PurchaseResult fourth = Change(108, BuyUnit);
    EXPECT_EQ(fourth.Outcome, PurchaseOutcome::Changed);
    for (const int c : {100, 80, 109}) {
        const PurchaseResult r = Change(c, BuyUnit);
        EXPECT_EQ(r.Outcome, PurchaseOutcome::MessageDialog) << c;
        EXPECT_EQ(r.MessageCode, 250) << c;
    }
    EXPECT_EQ(s.PlayerMoney, money - Price(108));
    EXPECT_EQ(Change(40, BuyUnit).Outcome, PurchaseOutcome::Changed);

    CreatePurchasedUnits(h.game(), list);
    ASSERT_EQ(UnitsWaitingForPlacement(s), 3);
    list.Clear();
    // The list is empty now, but the three created units still have a claim on the three cells, so
    // none is left for a fourth.
    EXPECT_EQ(Change(103, BuyUnit).MessageCode, 250) << "three wait for the three cells";

    int x = 0, y = 0;
    // Stops at the first cell beside an own port that would take an aircraft; x stays 0 until
    // then, which ends all three loops together.
    for (int p = 1; p <= s.PortCount() && x == 0; ++p)
        for (int dx = -3; dx <= 3 && x == 0; ++dx)
            for (int dy = -3; dy <= 3 && x == 0; ++dy) {
                const int cx = s.Ports[p].x + dx, cy = s.Ports[p].y + dy;
                if (s.Ports[p].Owner == OwnerPlayer && cx >= 1 && cy >= 1 && cx <= s.MapWidth &&
                    cy <= s.MapHeight && CanPlaceAircraft(h.game(), cx, cy, OwnerPlayer))
                    x = cx, y = cy;
            }
    ASSERT_NE(x, 0);
    AddLiveUnits(81, 1);
    for (int slot = 1; slot <= s.BrBROD; ++slot) {
        UnitRecord& u = s.Units[PlayerUnitId(slot)];
        if (u.TIP != 81 || u.Alive == 0) continue;
        // Marks the plane as having acted and ties it to the cell found above, which then no
        // longer counts: 3 cells become 2.
        u.X = 1, u.Y = 1, u.Done = 1;
        u.X3 = static_cast<std::uint8_t>(x), u.Y3 = static_cast<std::uint8_t>(y);
    }
    EXPECT_EQ(PlacementCellCount(s), 2);
}

// Units that find no slot are not made, and their points come back.
TEST_F(PurchaseFixture, UnitsWithoutAFreeSlotAreNotMadeAndTheirPointsReturn) {
    AddLiveUnits(40, 200);
    for (int slot = 1; slot <= 89; ++slot) ASSERT_EQ(s.Units[PlayerUnitId(slot)].Alive, 1);
    // BrBROD stays at 89, so the free slot is a gap below the mark that creation has to find.
    s.Units[PlayerUnitId(89)].Alive = 0;  // one slot left
    s.PlayerMoney = 5000;
    Change(80, BuyUnit);
    // Both purchases go into the list although one slot is left; the shortage shows only when the
    // units are created.
    Change(81, BuyUnit);
    const std::int32_t total = s.PlayerMoney + list.Value(s);
    const CreatedPurchase made = CreatePurchasedUnits(h.game(), list);
    EXPECT_EQ(made.Created, 1);
    EXPECT_EQ(made.Refunded, Price(81));
    // Only the price of the created unit is gone for good. The price of class 81 is back in
    // PlayerMoney, so adding Price(80) gives the total from before.
    EXPECT_EQ(s.PlayerMoney + Price(80), total);
    // Slots 90 to 100 must stay empty even when the slots up to 89 are full.
    for (int slot = 90; slot <= 100; ++slot) EXPECT_EQ(s.Units[PlayerUnitId(slot)].Alive, 0) << slot;
}

}  // namespace
}  // namespace kestrane
