// Turn sequence: the order in which the next unit is found and how the view follows, the view
// centring, the start of a turn with and without batteries, the end of the player phase with
// its banners, pauses and returning aircraft, and three whole turns played by the scripted
// player with the state checked after every order.
#include "engine/turn_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "state/tech_bonus.h"
#include "state/tile_codes.h"
#include "state/unit_classes.h"
#include "support/scripted_player.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

// The fixture's tests place a few units on a practice map, run one step of the turn sequence and
// read the outcome from the state and from the fake screen's log of calls. The steps run into each
// other: when SelectNextUnit finds nobody ready, the player phase ends, the enemy phase passes and
// the next turn starts, all inside that one call. Setting screen.active to false stops this chain
// before the next turn, so the state can be seen as the phase left it. Done marks a unit that has
// acted, and GMARKobj is the selected unit from which the search for the next one begins.
struct TurnTest : ::testing::Test {
    TestGame t;
    GameState& s = t.state();
    void SetUp() override {
        BuildPracticeMission(t.game, PracticeMission{96, 0, 0, false});
        s.MissionObjectives[1].Kind = ObjectiveNone;  // without computer units a death match is won at once
    }
    UnitId Put(int slot, int classCode, int x, int y) {
        PlaceTestUnit(t.game, PlayerUnitId(slot), classCode, x, y);
        // The count only grows: placing slot 1 again after slot 2 leaves it at 2. A test that
        // needs fewer units has to reset it.
        if (slot > s.BrBROD) s.BrBROD = static_cast<std::uint8_t>(slot);
        return PlayerUnitId(slot);
    }
    // Gives the position of the first call that starts with the prefix, or -1. Since -1 is smaller
    // than any position, a test comparing two positions must first make sure the earlier call was
    // found.
    int IndexOf(const std::string& prefix) const {
        for (std::size_t i = 0; i < t.screen.calls.size(); ++i)
            if (t.screen.calls[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(TurnTest, NextUnitComesFromTheRingsAroundTheLastOne) {
    struct Case {
        std::vector<std::pair<int, int>> ready;  // slots 2.. in this order
        int chosenIndex;
        const char* why;
        int lastX = 20, lastY = 20;
    };
    // The ring number is the larger of the two distances from the last unit. From (20,20), (22,19)
    // and (19,22) are both in ring 2 and (21,21) is in ring 1. From (12,12), (22,22) is in ring 10
    // and still found, but (23,22) is in ring 11, so slot order decides and (28,28) wins.
    const Case cases[] = {
        {{{22, 19}, {19, 22}}, 1, "ring 2: the bottom row before the right column"},
        {{{22, 19}, {19, 22}, {21, 21}}, 2, "ring 1 before ring 2"},
        {{{18, 22}, {22, 22}}, 0, "bottom row from left to right"},
        {{{22, 20}, {18, 20}}, 1, "left column before right column"},
        {{{25, 25}, {30, 26}}, 0, "first in slot order when the rings find nothing ready in view"},
        {{{28, 28}, {22, 22}}, 1, "ring 10, the last ring, before the slot order", 12, 12},
        {{{28, 28}, {23, 22}}, 0, "ring 11 is not searched", 12, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Map and count are cleared together; otherwise slot 4 of the second case would still be a
        // candidate in the third.
        s.MapGrid.Fill(0);
        s.BrBROD = 0;
        // Columns and rows 11 to 28 are visible from here, and the unit to be chosen lies among
        // them in each case, so the origin must not move.
        s.ViewOriginX = s.ViewOriginY = 10;
        const UnitId last = Put(1, 43, c.lastX, c.lastY);
        s.Units[last].Done = 1;
        s.GMARKobj = last;
        for (std::size_t i = 0; i < c.ready.size(); ++i)
            Put(static_cast<int>(i) + 2, 43, c.ready[i].first, c.ready[i].second);
        // A rear half in ring 1 counts as its front half, which has acted.
        SelectNextUnit(t.game);
        // Index 0 of the ready list sits in slot 2, because slot 1 holds the unit that acted last.
        EXPECT_EQ(s.GMARKobj, PlayerUnitId(c.chosenIndex + 2));
        EXPECT_EQ(s.Units[s.GMARKobj].Selected, 1);
        EXPECT_EQ(s.Units[last].Selected, 0);
        EXPECT_EQ(s.BlinkSelected, 1);
        EXPECT_EQ(s.ViewOriginX, 10) << "no scrolling for a unit in view";
    }
}

TEST_F(TurnTest, RearHalfOnTheRingSelectsItsFront) {
    s.ViewOriginX = s.ViewOriginY = 10;
    const UnitId last = Put(1, 43, 20, 20);
    s.Units[last].Done = 1;
    s.GMARKobj = last;
    // The front at (22,21) is in the right column of ring 2. Judged by fronts alone, the ship at
    // (20,22) would win, since the bottom row is searched before the right column; only the rear
    // half in ring 1 puts the cruiser first.
    const UnitId cruiser = Put(2, 53, 22, 21);  // rear half at (21,21), ring 1
    Put(3, 43, 20, 22);                         // ring 2, nearer in slot order
    SelectNextUnit(t.game);
    EXPECT_EQ(s.GMARKobj, cruiser);
}

TEST_F(TurnTest, UnitsOutsideTheViewShiftOrCentreIt) {
    struct Case {
        int x, y;
        int originX, originY;
        bool waited;
    };
    // From origin 0 the window shows 1 to 18, so x 20 is two columns too far and y 21 three rows.
    // Centring subtracts 9: 80 gives 71 and 60 gives 51. For x 95 the result 86 is held at 78, the
    // last origin of a map 96 wide, 96 - 18.
    const Case cases[] = {
        {20, 5, 2, 0, false},    // two columns right of the window: shifted by exactly two
        {5, 21, 0, 3, false},    // three rows below
        {80, 80, 71, 71, true},  // far away: 150 ms, then centred
        {95, 60, 78, 51, true},  // centred and held at the map's edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x * 100 + c.y);
        s.MapGrid.Fill(0);
        s.BrBROD = 0;
        // Emptied for each case, because the counts below must cover this one selection only.
        t.screen.calls.clear();
        s.ViewOriginX = s.ViewOriginY = 0;
        const UnitId last = Put(1, 43, 5, 5);
        s.Units[last].Done = 1;
        s.GMARKobj = last;
        Put(2, 43, c.x, c.y);
        SelectNextUnit(t.game);
        EXPECT_EQ(s.GMARKobj, PlayerUnitId(2));
        EXPECT_EQ(s.ViewOriginX, c.originX);
        EXPECT_EQ(s.ViewOriginY, c.originY);
        EXPECT_EQ(t.screen.Count("DelayMs 150"), c.waited ? 1 : 0);
        EXPECT_EQ(t.screen.Count("RedrawMapView"), 1);
        EXPECT_EQ(t.screen.Count("DrawMiniMapViewFrame 0 0"), 1) << "old frame removed";
        EXPECT_EQ(t.screen.Count("DrawMiniMapViewFrame " + std::to_string(c.originX) + " " +
                                 std::to_string(c.originY)),
                  1);
    }
}

TEST_F(TurnTest, CenterViewOnKeepsTheViewOnTheMap) {
    struct Case {
        int x, y, fromX, fromY, toX, toY;
    };
    // At origin 40 the columns 41 to 57 count as inside. Column 58 fails, and then both axes are
    // recentred although row 50 was fine: 58 - 9 = 49 and 50 - 9 = 41. For (3,4) the results -6
    // and -5 are held at 0, and 95 is held at 78.
    const Case cases[] = {
        {3, 4, 40, 40, 0, 0},     {95, 95, 0, 0, 78, 78},
        {50, 50, 40, 40, 40, 40},  // strictly inside: unchanged
        {58, 50, 40, 40, 49, 41},  // on the last visible column: recentred
        {41, 41, 40, 40, 40, 40},  // the first visible column and row count as inside
    };
    for (const Case& c : cases) {
        s.MapGrid.Fill(0);
        const UnitId id = Put(1, 43, c.x, c.y);
        s.ViewOriginX = c.fromX;
        s.ViewOriginY = c.fromY;
        CenterViewOn(t.game, id);
        EXPECT_EQ(s.ViewOriginX, c.toX) << c.x << "," << c.y;
        EXPECT_EQ(s.ViewOriginY, c.toY) << c.x << "," << c.y;
    }
    s.GameOver = 1;
    // Without the check on GameOver a unit at column 90 would move this origin to 78, so the 0
    // shows that the call did nothing.
    s.ViewOriginX = 0;
    CenterViewOn(t.game, Put(1, 43, 90, 90));
    EXPECT_EQ(s.ViewOriginX, 0) << "nothing once the game is over";
}

TEST_F(TurnTest, BatteriesSpinAndActAfterTheTurnMessage) {
    const UnitId b1 = Put(1, 103, 10, 10);
    const UnitId b2 = Put(2, 107, 12, 10);
    s.Units[b2].Heading = 5;
    // Ten ships in slots 3 to 12, at columns 20 to 38 of row 30. None of them has orders yet, so
    // the phase cannot end by itself once the batteries have acted.
    for (int i = 0; i < 10; ++i) Put(3 + i, 43, 20 + 2 * i, 30);
    StartPlayerTurn(t.game);
    EXPECT_EQ(s.GVREME, 1);
    const int message = IndexOf("ShowMessageDialog 1");
    const int firstSpin = IndexOf("DelayMs 90");
    ASSERT_GE(message, 0);
    // This also proves that a spin was logged: a missing one would give -1, which is not greater
    // than the message's position.
    EXPECT_LT(message, firstSpin) << "the turn message comes first";
    // Two batteries with eight steps each.
    EXPECT_EQ(t.screen.Count("DelayMs 90"), 16);
    EXPECT_EQ(t.screen.messageDialogCodes, std::vector<int>{1});
    EXPECT_EQ(s.Units[b1].Heading, 0) << "a spin ends on the old heading";
    EXPECT_EQ(s.Units[b2].Heading, 5);
    EXPECT_EQ(s.Units[b1].Done, 1);
    EXPECT_EQ(s.Units[b2].Done, 1);
    EXPECT_EQ(s.Units[b2].Selected, 0) << "deselected after its turn";
    EXPECT_EQ(s.GMARKobj, b1) << "the first live unit of slot order, whatever it is";
    EXPECT_EQ(s.Units[PlayerUnitId(3)].Done, 0);
}

TEST_F(TurnTest, WithoutBatteriesTheFirstUnitIsSelectedBeforeTheTurnMessage) {
    Put(1, 43, 20, 20);
    Put(2, 43, 22, 20);
    // Switched on before the turn starts, so that the DrawUnitInfo call is in the log to be
    // compared with the message.
    t.screen.recordDrawing = true;
    StartPlayerTurn(t.game);
    const int info = IndexOf("DrawUnitInfo " + std::to_string(PlayerUnitId(1)) + " 1");
    const int message = IndexOf("ShowMessageDialog 1");
    ASSERT_GE(info, 0);
    EXPECT_LT(info, message);
    EXPECT_EQ(s.GMARKobj, PlayerUnitId(1));
    EXPECT_EQ(s.Units[PlayerUnitId(1)].Selected, 1);
    EXPECT_EQ(DecodeTerrainCell(s, 21, 21).InMoveArea, 1) << "its move area is shown";
    // Nothing happens while another window is active.
    t.screen.active = false;
    StartPlayerTurn(t.game);
    // An inactive screen stops the call before the turn counter is raised.
    EXPECT_EQ(s.GVREME, 1);
}

// Bought planes and batteries that wait off the map: the turn neither selects nor spins nor
// scans them, and nothing is written around the map's corner.
TEST_F(TurnTest, UnitsWaitingOffTheMapAreNeverSelectedNorScan) {
    for (const auto& [slot, cls] : {std::pair{1, 100}, std::pair{2, 80}}) {
        UnitRecord& u = s.Units[PlayerUnitId(slot)];
        u.Alive = 1;
        u.TIP = static_cast<std::uint8_t>(cls);
        u.PALJBA = s.UnitClassTable[cls].DefaultFire;
        u.RangeClass = s.UnitClassTable[cls].RangeClass;
        s.BrBROD = std::max<std::uint8_t>(s.BrBROD, static_cast<std::uint8_t>(slot));
    }
    const UnitId ship = Put(3, 43, 20, 20);
    std::vector<std::uint16_t> corner;
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y) corner.push_back(s.MapGrid(x, y));

    StartPlayerTurn(t.game);
    EXPECT_EQ(s.GMARKobj, ship);
    EXPECT_EQ(t.screen.Count("DelayMs 90"), 0) << "no battery spun";
    s.Units[ship].Done = 1;
    SelectNextUnit(t.game);  // the only unit on the map has acted: the turn ends
    EXPECT_EQ(s.GVREME, 2);
    EXPECT_EQ(s.GMARKobj, ship);
    std::vector<std::uint16_t> after;
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y) after.push_back(s.MapGrid(x, y));
    EXPECT_EQ(after, corner) << "no radar marks from (0, 0)";
}

// A value of GFINALE with the pauses and banners it must produce, in the order of the calls.
struct BannerCase {
    std::uint8_t gfinale;
    std::vector<std::string> sequence;
};

TEST_F(TurnTest, EndOfPlayerPhaseBannersAndPauses) {
    // With GFINALE at 0 the pauses of 1000, 700 and 900 ms after three banners are dropped and the
    // one after the start of the enemy phase shrinks from 1000 to 800. That makes 2050 ms instead
    // of 4850, while the banners and their order stay the same.
    const BannerCase cases[] = {
        {1,
         {"DelayMs 500", "ShowPhaseBanner END OF PLAYER PHASE visible", "DelayMs 10", "DelayMs 1000",
          "ShowPhaseBanner CLEARING RADAR RANGES visible", "DelayMs 10", "DelayMs 700",
          "ShowPhaseBanner CLEARING RADAR RANGES hidden", "ShowPhaseBanner START OF ENEMY PHASE visible",
          "DelayMs 10", "DelayMs 1000", "ShowPhaseBanner ENEMY PHASE visible", "DelayMs 10", "DelayMs 300",
          "DelayMs 400", "ShowPhaseBanner END OF ENEMY PHASE visible", "DelayMs 10", "DelayMs 900",
          "ShowPhaseBanner END OF ENEMY PHASE hidden"}},
        {0,
         {"DelayMs 500", "ShowPhaseBanner END OF PLAYER PHASE visible", "DelayMs 10",
          "ShowPhaseBanner CLEARING RADAR RANGES visible", "DelayMs 10",
          "ShowPhaseBanner CLEARING RADAR RANGES hidden", "ShowPhaseBanner START OF ENEMY PHASE visible",
          "DelayMs 10", "DelayMs 800", "ShowPhaseBanner ENEMY PHASE visible", "DelayMs 10", "DelayMs 300",
          "DelayMs 400", "ShowPhaseBanner END OF ENEMY PHASE visible", "DelayMs 10",
          "ShowPhaseBanner END OF ENEMY PHASE hidden"}},
    };
    const Rgb navy{0, 0, 128}, yellow{255, 255, 0}, aqua{0, 255, 255}, red{255, 0, 0}, black{0, 0, 0};
    for (const BannerCase& c : cases) {
        SCOPED_TRACE(c.gfinale);
        t.screen.calls.clear();
        t.screen.banners.clear();
        t.game.globals.GFINALE = c.gfinale;
        s.MapGrid.Fill(0);
        Put(1, 43, 20, 20);
        s.Units[PlayerUnitId(1)].Done = 1;
        s.GMARKobj = PlayerUnitId(1);
        // Read anew for each case, because the second one goes on from the turn the first one
        // started.
        const auto turn = s.GVREME;
        SelectNextUnit(t.game);  // none left: the phase ends inside this call
        std::vector<std::string> got;
        for (const auto& call : t.screen.calls) {
            // SelectNextUnit runs on into the next turn, whose own pauses and banners do not
            // belong to the sequence.
            if (call.rfind("ShowMessageDialog", 0) == 0) break;  // the next turn has begun
            if (call.rfind("DelayMs", 0) == 0 || call.rfind("ShowPhaseBanner", 0) == 0) got.push_back(call);
        }
        EXPECT_EQ(got, c.sequence);
        // Calls that hide a banner count as well: positions 2 and 6 are the two hidden ones, and
        // their colours are not checked.
        ASSERT_EQ(t.screen.banners.size(), 7u);
        EXPECT_EQ(t.screen.banners[0].Fill, navy);
        EXPECT_EQ(t.screen.banners[0].Text, yellow);
        EXPECT_EQ(t.screen.banners[1].Text, aqua);
        EXPECT_EQ(t.screen.banners[3].Fill, red);
        EXPECT_EQ(t.screen.banners[3].Text, yellow);
        EXPECT_EQ(t.screen.banners[4].Text, black);
        EXPECT_EQ(t.screen.banners[5].Text, yellow);
        EXPECT_EQ(s.GVREME, turn + 1) << "the next turn starts";
        EXPECT_EQ(s.Units[PlayerUnitId(1)].Done, 0);
        EXPECT_EQ(s.BlinkSelected, 1);
    }
}

TEST_F(TurnTest, EndOfPlayerPhaseRefillsFireAndLandsAircraft) {
    // The first plane flew from (30,40) to (33,38); the second took off from (33,38).
    s.MapGrid(30, 40) = 1500;
    // Both tile codes must be on the map before the units are placed, as a unit keeps the tile
    // beneath it in POZADINA.
    s.MapGrid(33, 38) = 1200;
    const UnitId plane = Put(1, 80, 33, 38);
    const UnitId other = Put(2, 80, 35, 35);
    // X3 and Y3 hold the place a plane returns to. The second plane's home is the cell the first
    // one occupies, so the first must leave, and put tile 1200 back, before the second lands.
    s.Units[plane].X3 = 30;
    s.Units[plane].Y3 = 40;
    s.Units[other].X3 = 33;
    s.Units[other].Y3 = 38;
    // Spent fire and marks of a hit, so that the clearing checked below has something to clear.
    s.Units[plane].PALJBA = 0;
    s.Units[plane].HitCode = 3;
    s.Units[plane].PortHitFlag = 1;
    for (UnitId id : {plane, other}) s.Units[id].Done = 1;
    s.GMARKobj = plane;
    t.screen.active = false;  // keep the next turn from starting, to see the state as the phase left it
    EndPlayerPhase(t.game);
    EXPECT_EQ(s.Units[plane].X, 30);
    EXPECT_EQ(s.Units[plane].Y, 40);
    EXPECT_EQ(s.MapGrid(30, 40), plane);
    EXPECT_EQ(s.Units[plane].POZADINA, 1500);
    // The cell the second plane left shows its old tile again, which was 0 here.
    EXPECT_EQ(s.MapGrid(35, 35), 0);
    EXPECT_EQ(s.MapGrid(33, 38), other) << "the second plane lands where the first stood";
    EXPECT_EQ(s.Units[other].POZADINA, 1200) << "and keeps the tile the first plane stood on";
    EXPECT_EQ(s.Units[plane].PALJBA, s.UnitClassTable[80].DefaultFire);
    EXPECT_EQ(s.Units[plane].HitCode, 0);
    EXPECT_EQ(s.Units[plane].PortHitFlag, 0);
    EXPECT_TRUE(ConsistencyProblems(s).empty());
}

TEST_F(TurnTest, AircraftReturnHomeAlongARowAColumnOrBothAndFireRefillsWithTheTechnology) {
    struct Case {
        int homeX, homeY, x, y;
        const char* flight;
    };
    // Home comes first, then the present position. In the last case they are equal, so the plane
    // must still stand on the map after a flight of no length.
    const Case cases[] = {
        {30, 40, 33, 40, "along a single row"},
        {50, 20, 50, 25, "along a single column"},
        {60, 60, 62, 63, "on both axes"},
        {70, 70, 70, 70, "never left home"},
    };
    // Levels 2 and 1 differ on purpose: a refill using the wrong category's level would miss the
    // expected value for planes or for the ship.
    SetTechBonus(s, 1, *ClassCategory(80), BonusFire, 2);
    SetTechBonus(s, 1, *ClassCategory(43), BonusFire, 1);
    int slot = 0;
    for (const Case& c : cases) {
        const UnitId plane = Put(++slot, 80, c.x, c.y);
        s.Units[plane].X3 = static_cast<std::uint8_t>(c.homeX);
        s.Units[plane].Y3 = static_cast<std::uint16_t>(c.homeY);
        s.Units[plane].PALJBA = 0;
        s.Units[plane].Done = 1;
    }
    const UnitId ship = Put(++slot, 43, 10, 10);
    s.Units[ship].PALJBA = 0;
    s.Units[ship].Done = 1;
    t.screen.active = false;  // the state as the phase left it
    EndPlayerPhase(t.game);
    // Counting starts again so that the cases meet their planes in the slots they were placed in.
    slot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flight);
        const UnitRecord& u = s.Units[PlayerUnitId(++slot)];
        EXPECT_EQ(u.X, c.homeX);
        EXPECT_EQ(u.Y, c.homeY);
        EXPECT_EQ(s.MapGrid(c.homeX, c.homeY), PlayerUnitId(slot));
        EXPECT_EQ(u.PALJBA, s.UnitClassTable[80].DefaultFire + 2) << "the class's fire technology counts";
    }
    EXPECT_EQ(s.Units[ship].PALJBA, s.UnitClassTable[43].DefaultFire + 1);
    EXPECT_TRUE(ConsistencyProblems(s).empty());
}

// A unit that moved onto a take-off cell while its aircraft was away keeps the cell: the
// aircraft waits where it is (and so does one that took off from the waiting aircraft's cell)
// and lands once the cell is free, while the other aircraft return as usual.
TEST(AircraftReturn, ATakenTakeOffCellKeepsItsUnitAndTheAircraftWaits) {
    struct Case {
        UnitId occupant;
        int classCode;
        const char* who;
    };
    const Case cases[] = {
        {PlayerUnitId(4), 13, "a player submarine"},
        {ComputerUnitId(1), 40, "a computer ship"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        TestGame t;
        GameState& s = t.state();
        BuildPracticeMission(t.game, PracticeMission{96, 0, 0, false});
        s.MissionObjectives[1].Kind = ObjectiveNone;
        s.MapGrid(30, 40) = 1500;
        auto plane = [&](int slot, int x, int y, int homeX, int homeY) {
            const UnitId id = PlaceTestUnit(t.game, PlayerUnitId(slot), 80, x, y);
            s.Units[id].X3 = static_cast<std::uint8_t>(homeX);
            s.Units[id].Y3 = static_cast<std::uint16_t>(homeY);
            s.Units[id].Done = 1;
            return id;
        };
        // The earlier slot took off from where the later one stands: it can only wait once the
        // later one is known to wait.
        const UnitId second = plane(1, 36, 44, 36, 40);
        const UnitId first = plane(2, 36, 40, 30, 40);
        const UnitId third = plane(3, 52, 52, 50, 50);
        s.BrBROD = 3;
        PlaceTestUnit(t.game, c.occupant, c.classCode, 30, 40);
        s.Units[c.occupant].Done = 1;
        if (IsComputerId(c.occupant)) {
            s.ComputerUnitCount = 1;
            s.Units[c.occupant].STANJE = 20;  // holds its place through the enemy phase
        } else {
            s.BrBROD = 4;
        }
        t.screen.active = false;  // the state as the phase left it

        EndPlayerPhase(t.game);
        EXPECT_EQ(s.MapGrid(30, 40), c.occupant) << "the unit on the take-off cell stays on the map";
        EXPECT_EQ(s.Units[c.occupant].POZADINA, 1500);
        EXPECT_EQ(s.MapGrid(36, 40), first);
        EXPECT_EQ(s.MapGrid(36, 44), second);
        EXPECT_EQ(s.Units[first].X3, 30) << "the take-off cell is kept";
        EXPECT_EQ(s.Units[first].Y3, 40);
        EXPECT_EQ(s.MapGrid(50, 50), third) << "a free take-off cell is landed on";
        EXPECT_EQ(s.Units[third].X, 50);
        EXPECT_TRUE(ConsistencyProblems(s).empty());

        // The unit moves on; at the end of the next player phase both waiting aircraft land.
        s.MapGrid(30, 40) = s.Units[c.occupant].POZADINA;
        PutOnMap(s, c.occupant, 20, 20);
        const auto underFirst = s.Units[first].POZADINA;
        EndPlayerPhase(t.game);
        EXPECT_EQ(s.MapGrid(30, 40), first);
        EXPECT_EQ(s.Units[first].POZADINA, 1500);
        EXPECT_EQ(s.MapGrid(36, 40), second);
        EXPECT_EQ(s.Units[second].POZADINA, underFirst);
        EXPECT_EQ(s.MapGrid(20, 20), c.occupant);
        const auto problems = ConsistencyProblems(s);
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
}

// Two aircraft that took off from one cell: the earlier slot lands on it, the later one waits
// where it is with its take-off cell kept, so neither hides the other.
TEST(AircraftReturn, TwoAircraftWithOneTakeOffCellLandOneAtATime) {
    TestGame t;
    GameState& s = t.state();
    BuildPracticeMission(t.game, PracticeMission{96, 0, 0, false});
    s.MissionObjectives[1].Kind = ObjectiveNone;
    s.MapGrid(30, 40) = 1500;
    std::vector<UnitId> planes;
    for (const auto& [slot, x, y] : {std::tuple{1, 36, 40}, std::tuple{2, 44, 44}}) {
        const UnitId id = PlaceTestUnit(t.game, PlayerUnitId(slot), 80, x, y);
        s.Units[id].X3 = 30;
        s.Units[id].Y3 = 40;
        s.Units[id].Done = 1;
        planes.push_back(id);
    }
    s.BrBROD = 2;
    t.screen.active = false;

    EndPlayerPhase(t.game);
    const UnitRecord& first = s.Units[planes[0]];
    const UnitRecord& second = s.Units[planes[1]];
    EXPECT_EQ(s.MapGrid(30, 40), planes[0]);
    EXPECT_EQ(first.X, 30);
    EXPECT_EQ(first.POZADINA, 1500);
    EXPECT_EQ(s.MapGrid(44, 44), planes[1]) << "the later one waits where it is";
    EXPECT_EQ(second.X, 44);
    EXPECT_EQ(second.X3, 30);
    EXPECT_EQ(second.Y3, 40);
    const auto problems = ConsistencyProblems(s);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(WholeTurns, ScriptedPlayerPlaysThreeTurnsConsistently) {
    TestGame t;
    BuildPracticeMission(t.game, PracticeMission{64, 14, 10, true});
    GameState& s = t.state();
    // Checked before the first order, so that a problem found later comes from play and not from
    // the set-up.
    ASSERT_TRUE(ConsistencyProblems(s).empty());
    ScriptedPlayer player(t.game, t.screen, 7);
    StartPlayerTurn(t.game);
    int orders = 0;
    auto check = [&] {
        ++orders;
        const auto problems = ConsistencyProblems(s);
        ASSERT_TRUE(problems.empty()) << "after order " << orders << ": " << problems.front();
        // No selection is allowed between orders, but a selected unit must have an id below that
        // of player slot 90.
        if (s.GMARKobj != 0) {
            EXPECT_LT(s.GMARKobj, PlayerUnitId(90));
        }
    };
    for (int turn = 1; turn <= 3; ++turn) {
        // PlayPhase covers a whole turn, including the enemy's part and the start of the next one,
        // so the turn number keeps step with the loop.
        ASSERT_EQ(s.GVREME, turn);
        player.PlayPhase(check);
        // The assertion in the lambda returns only from the lambda; this one ends the test.
        ASSERT_FALSE(HasFatalFailure());
    }
    // StartPlayerTurn begins turn 1 and three phases follow, 1 + 3 = 4. For the same reason the
    // turn message appears four times while the player phase ends three times.
    EXPECT_EQ(s.GVREME, 4);
    EXPECT_GT(player.moves, 10);
    EXPECT_GT(player.shotsFired, 0) << "the turns led to contacts and fire";
    EXPECT_EQ(t.screen.Count("ShowPhaseBanner END OF PLAYER PHASE"), 3);
    EXPECT_EQ(t.screen.messageDialogCodes, (std::vector<int>{1, 1, 1, 1}));
}

}  // namespace
}  // namespace kestrane
