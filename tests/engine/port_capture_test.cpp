// Port capture by unit kind and objective, the first-capture award, the computer's reaction,
// aircraft and battery placement near own ports, and the delivery of escorted units.
#include "engine/port_capture.h"

#include <gtest/gtest.h>

#include "engine/unit_movement.h"
#include "opponent_fixture.h"
#include "state/tile_codes.h"

namespace kestrane {
namespace {

using testing::OpponentGame;

// Every test starts with one computer-owned port at (10, 10), and its last argument, 6, is the
// same number the tests pass to Group when they expect a group to react.
struct CaptureTest : ::testing::Test {
    // The game must stay declared before the reference below it, because members are initialised
    // in declaration order.
    OpponentGame t;
    GameState& s = t.state();
    // Index into s.Ports, also added to 100 or 130 to give the code of the capture message.
    int port = 0;
    void SetUp() override {
        t.Player(9, 43, 28, 28);  // keeps the player's side alive
        port = t.Port(10, 10, OwnerComputer, 1, 6);
    }
    // While a unit stands on a cell, MapGrid holds its id and POZADINA holds the tile it covers,
    // so a changed port tile is looked for here.
    std::uint16_t TileUnder(UnitId id) { return t.U(id).POZADINA; }
};

TEST_F(CaptureTest, OnlyWarshipsTakePorts) {
    struct Case {
        int cls;
        bool takes;
    };
    const Case cases[] = {{3, false}, {13, false}, {80, false}, {86, false}, {93, false},
                          {20, true}, {43, true},  {53, true},  {70, true}};
    // Slot 1 and the same port serve all nine classes. The map, the owner and the port tile are
    // therefore reset each time, and the tile is written before the unit is placed so that the
    // unit picks it up as its background.
    for (const Case& c : cases) {
        s.MapGrid.Fill(0);
        s.Ports[port].Owner = OwnerComputer;
        s.MapGrid(10, 10) = 3800;
        const UnitId u = t.Player(1, c.cls, 10, 10);
        CheckCapture(t.game, u, OwnerComputer);
        EXPECT_EQ(s.Ports[port].Owner, c.takes ? OwnerPlayer : OwnerComputer) << c.cls;
        // 3800 is the tile of this port in the computer's hands and 3700 in the player's, so a
        // refused capture must leave 3800 in place.
        EXPECT_EQ(TileUnder(u), c.takes ? 3700 : 3800) << c.cls;
    }
}

TEST_F(CaptureTest, RearHalfOnThePortTakesIt) {
    // The front half at (11, 10) is off the port, so the capture depends on the rear half alone,
    // and the new tile has to land in the rear half's own record.
    const UnitId cruiser = t.Player(1, 53, 11, 10, 0);  // rear half on (10, 10)
    ASSERT_EQ(s.MapGrid(10, 10), RearHalfOf(cruiser));
    CheckCapture(t.game, cruiser, OwnerComputer);
    EXPECT_EQ(s.Ports[port].Owner, OwnerPlayer);
    EXPECT_EQ(t.U(RearHalfOf(cruiser)).POZADINA, 3700);
    EXPECT_EQ(t.screen.messageDialogCodes, std::vector<int>{100 + port});
}

TEST_F(CaptureTest, FirstCaptureEarnsRetakingDoesNot) {
    s.PlayerMoney = 0;
    const UnitId u = t.Player(1, 43, 10, 10);
    CheckCapture(t.game, u, OwnerComputer);
    EXPECT_EQ(s.PlayerMoney, 30) << "a major port's award";
    // PlayerHeld stays set once the player has owned the port, and the second capture below pays
    // nothing.
    EXPECT_EQ(s.Ports[port].PlayerHeld, 1);
    // The computer takes it back, the player retakes it: nothing more, the message again.
    s.MapGrid.Fill(0);
    // Refilling the map wiped the port, so the player's tile is written by hand before the
    // computer's ship is placed on it.
    s.MapGrid(10, 10) = 3700;
    const UnitId enemy = t.Computer(1, 43, 10, 10);
    CheckCapture(t.game, enemy, OwnerPlayer);
    EXPECT_EQ(s.Ports[port].Owner, OwnerComputer);
    EXPECT_EQ(TileUnder(enemy), 3800);
    // Overwriting the cell removes the enemy's id from the map, so the player's ship picks up the
    // port tile and not another unit.
    s.MapGrid(10, 10) = 3800;
    const UnitId again = t.Player(1, 43, 10, 10);
    CheckCapture(t.game, again, OwnerComputer);
    EXPECT_EQ(s.PlayerMoney, 30);
    // A capture by the player reports 100 plus the port index, one by the computer 130 plus it.
    // The third entry shows that the message does not depend on the award.
    EXPECT_EQ(t.screen.messageDialogCodes, (std::vector<int>{100 + port, 130 + port, 100 + port}));
}

TEST_F(CaptureTest, OrdinaryPortAwardAndTileAlsoFollow) {
    // The fourth argument is 2 here against 1 for the fixture's port, which changes the award from
    // 30 to 15 and the player's tile from 3700 to 3900.
    const int small = t.Port(14, 14, OwnerComputer, 2, 6);
    s.PlayerMoney = 0;
    const UnitId u = t.Player(1, 43, 14, 14);
    CheckCapture(t.game, u, OwnerComputer);
    EXPECT_EQ(s.PlayerMoney, 15);
    EXPECT_EQ(TileUnder(u), 3900);
    EXPECT_EQ(s.Ports[small].Owner, OwnerPlayer);
}

TEST_F(CaptureTest, ComputerCaptureMakesTheZoneGroupReactInPortMissionsOnly) {
    // The same scene runs under both mission kinds, so the difference in the states comes from the
    // objective alone.
    for (int kind : {DefendMajorPorts, EliminateClass}) {
        SCOPED_TRACE(kind);
        s.MapGrid.Fill(0);
        s.Ports[port].Owner = OwnerPlayer;
        s.MapGrid(10, 10) = 3700;
        s.MissionObjectives[1].Kind = static_cast<std::uint8_t>(kind);
        const UnitId cruiser = t.Computer(1, 53, 10, 10);
        const UnitId mate = t.Computer(2, 43, 20, 20);
        // The capturing cruiser is the second member, so the reaction must reach the whole group
        // and still tell the capturer, which holds, from its mate.
        t.Group(1, 6, {mate, cruiser});
        t.U(cruiser).STANJE = t.U(mate).STANJE = StatePatrol;
        CheckCapture(t.game, cruiser, OwnerPlayer);
        EXPECT_EQ(s.Ports[port].Owner, OwnerComputer);
        const bool reacts = kind == DefendMajorPorts;
        EXPECT_EQ(t.U(mate).STANJE, reacts ? StateInZone : StatePatrol);
        EXPECT_EQ(t.U(cruiser).STANJE, reacts ? StateHold : StatePatrol);
    }
}

TEST_F(CaptureTest, PlayerCaptureInAConquestSendsTheZoneGroupAndChecksTheMission) {
    // GVREME at 3 is below the first threshold of 5, and taking the only computer major port ends
    // the game with a major victory.
    s.MissionObjectives[1] =
        MissionObjectiveRecord{.Kind = ConquerMajorPorts, .Threshold1 = 5, .Threshold2 = 8, .Threshold3 = 10};
    s.GVREME = 3;
    const UnitId a = t.Computer(1, 43, 20, 20);
    const UnitId b = t.Computer(2, 43, 22, 20);
    t.Group(1, 6, {a, b});
    // Only b is put on hold, so one call shows both outcomes: a is sent to the port and b is
    // passed over.
    t.U(b).STANJE = StateHold;
    const UnitId u = t.Player(1, 43, 10, 10);
    CheckCapture(t.game, u, OwnerComputer);
    EXPECT_EQ(t.U(a).STANJE, StateToZonePort);
    EXPECT_EQ(t.U(b).STANJE, StateHold) << "a holding ship stays";
    EXPECT_EQ(s.GameOver, 1) << "the last computer major port: checked at once";
    EXPECT_EQ(s.GameResult, ResultMajorVictory);
}

TEST_F(CaptureTest, HoldPortAtStartGuardsTheLastMajorPortOfTheZone) {
    s.MissionObjectives[1].Kind = ConquerMajorPorts;
    // The zone now has two computer major ports, and the guard stands on the one added last.
    const int second = t.Port(12, 12, OwnerComputer, 1, 6);
    const UnitId guard = t.Computer(1, 43, 12, 12);
    const UnitId mate = t.Computer(2, 43, 20, 20);
    t.Group(1, 6, {guard, mate});
    // One call on the guard also changes its mate, so the function acts on the whole group.
    HoldPortAtStart(t.game, guard);
    EXPECT_EQ(t.U(guard).STANJE, StateHold);
    EXPECT_EQ(t.U(mate).STANJE, StateInZone);
    (void)second;
    // The first call left the mate in StateInZone. Going back to patrol makes it visible if the
    // second call changes anything.
    t.U(mate).STANJE = StatePatrol;
    HoldPortAtStart(t.game, mate);
    EXPECT_EQ(t.U(mate).STANJE, StatePatrol) << "not on the port";
}

TEST_F(CaptureTest, AircraftPlacementWithinThreeOfAnOwnPort) {
    s.Ports[port].Owner = OwnerPlayer;
    t.Land(5, 5, 16, 16);
    // The land fill also covered the port's cell, so its tile is put back; otherwise (10, 10)
    // would pass as land.
    s.MapGrid(10, 10) = 3700;
    t.Player(2, 43, 12, 12);
    struct Case {
        int x, y;
        bool ok;
        const char* why;
    };
    // Columns and rows are measured separately: (13, 13) is 3 away on both axes and passes, while
    // (14, 10) is 4 away on one and fails.
    const Case cases[] = {
        {13, 13, true, "3 columns and 3 rows away"},
        {14, 10, false, "4 columns away"},
        {12, 12, false, "a unit stands there"},
        {10, 10, false, "the port cell itself is not land"},
    };
    for (const Case& c : cases) EXPECT_EQ(CanPlaceAircraft(t.game, c.x, c.y, OwnerPlayer), c.ok) << c.why;
    EXPECT_FALSE(CanPlaceAircraft(t.game, 13, 13, OwnerComputer)) << "no computer port near";
    // (8, 8) is only 2 cells from the port on each axis, so the sea tile is the one reason left to
    // refuse it.
    s.MapGrid(8, 8) = 0;
    EXPECT_FALSE(CanPlaceAircraft(t.game, 8, 8, OwnerPlayer)) << "sea";
    // A plane already placed there.
    const UnitId plane = t.Player(3, 80, 11, 8);
    // The plane itself stands at (11, 8) and the cell (13, 13) is still free on the map. The
    // refusal rests on the target stored in X3 and Y3, and it is the only one here that opens a
    // message box.
    t.U(plane).Done = 1;
    t.U(plane).X3 = 13;
    t.U(plane).Y3 = 13;
    EXPECT_FALSE(CanPlaceAircraft(t.game, 13, 13, OwnerPlayer));
    EXPECT_EQ(t.screen.messageBoxes, std::vector<std::string>{"You have already placed air unit here."});
}

TEST_F(CaptureTest, PortPlacementCellsNeedsFreeLandNearAPlayerPort) {
    t.Land(9, 9, 11, 11);
    s.MapGrid(10, 10) = 3800;
    EXPECT_FALSE(PortPlacementCells(s)) << "the only port is the computer's";
    // Only the port record changes and the tile stays 3800, so ownership is read from the record
    // and not from the map.
    s.Ports[port].Owner = OwnerPlayer;
    EXPECT_TRUE(PortPlacementCells(s));
    // Eight land cells surround the port, so slots 1 to 8 are used and the fixture's ship in slot
    // 9 is not overwritten.
    int slot = 1;
    for (int x = 9; x <= 11; ++x)
        for (int y = 9; y <= 11; ++y)
            if (x != 10 || y != 10) t.Player(slot++, 103, x, y);
    EXPECT_FALSE(PortPlacementCells(s)) << "every land cell near it holds a unit";
}

TEST_F(CaptureTest, EscortReachingItsPortIsDeliveredAndRewarded) {
    s.MissionObjectives[1] = MissionObjectiveRecord{.Kind = EscortToPort,
                                                    .Threshold1 = 3,
                                                    .Threshold2 = 2,
                                                    .Threshold3 = 1,
                                                    .Class = 3,
                                                    .Port = 1,
                                                    .TurnLimit = 20};
    s.Ports[port].Owner = OwnerPlayer;
    s.MapGrid(10, 10) = 3700;
    const UnitId transport = t.Player(1, 3, 8, 10);
    const UnitId other = t.Player(2, 3, 20, 20);
    EXPECT_FALSE(EscortArrived(s, transport));
    s.PlayerMoney = 0;
    s.GMARKobj = transport;
    // The destination is the port cell, two columns from the start. Finishing the move is enough
    // to trigger the delivery, with no separate call for it.
    t.U(transport).X2 = 10;
    t.U(transport).Y2 = 10;
    FinishUnitMove(t.game, transport);
    EXPECT_EQ(s.MissionObjectives[1].Delivered, 1);
    EXPECT_EQ(s.PlayerMoney, 20);
    EXPECT_EQ(t.U(transport).Alive, 0);
    EXPECT_EQ(t.U(transport).X, 0);
    EXPECT_EQ(s.MapGrid(10, 10), 3700) << "the port tile is back";
    EXPECT_EQ(s.LossList[0].ClassCode, 0) << "a delivered unit is no loss";
    EXPECT_EQ(s.GameOver, 0) << "another escorted unit is still on its way";
    EXPECT_EQ(t.U(other).Alive, 1);
    EXPECT_TRUE(ConsistencyProblems(s).empty());
    // A unit of another class on the port is not delivered.
    s.MapGrid.Fill(0);
    const UnitId destroyer = t.Player(3, 43, 10, 10);
    EXPECT_FALSE(EscortArrived(s, destroyer));
}

TEST_F(CaptureTest, DiagonalTwoCellEscortLeavesWithBothHalvesAndItsCorners) {
    s.MissionObjectives[1] = MissionObjectiveRecord{.Kind = EscortToPort, .Class = 53, .Port = 1};
    const UnitId cruiser = t.Player(1, 53, 10, 10, 1);
    ASSERT_TRUE(EscortArrived(s, cruiser));
    // Recording starts after the ship is placed, so the single corner update counted below comes
    // from the removal.
    t.screen.recordDrawing = true;
    RemoveArrivedUnit(t.game, cruiser);
    EXPECT_EQ(t.screen.Count("UpdateShipCorners"), 1);
    EXPECT_EQ(t.U(RearHalfOf(cruiser)).Alive, 0);
    // With heading 1 the rear half lay diagonally behind the front, at (9, 9), and that cell must
    // return to sea.
    EXPECT_EQ(s.MapGrid(9, 9), 0);
    EXPECT_TRUE(ConsistencyProblems(s).empty());
}

}  // namespace
}  // namespace kestrane
