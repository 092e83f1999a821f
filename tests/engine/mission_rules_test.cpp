// Mission rules: grading by turn and by count, the mid-turn and end-of-turn checks of every
// objective kind with their worked examples, and the end of the game with the campaign's books.
#include "engine/mission_rules.h"

#include <gtest/gtest.h>

#include "opponent_fixture.h"

namespace kestrane {
namespace {

using testing::OpponentGame;

// Sets up one objective at a time and checks when a mission ends and with what grade, then what
// ending the game does to score, log, screen and campaign. The grading functions are tested alone
// first, because the later expectations rest on their thresholds. The other tests change ports,
// units, losses or the turn, call the mid-turn or end-of-turn check, and read GameOver and
// GameResult. Objectives are built by the free function and stored by the fixture's method of the
// same name, which hides it; hence the qualified calls inside the tests.
MissionObjectiveRecord Objective(int kind, int t1, int t2, int t3, int cls = 0, int count = 0, int port = 0,
                                 int limit = 0) {
    MissionObjectiveRecord o;
    o.Kind = static_cast<std::uint8_t>(kind);
    o.Threshold1 = static_cast<std::uint8_t>(t1);
    o.Threshold2 = static_cast<std::uint8_t>(t2);
    o.Threshold3 = static_cast<std::uint8_t>(t3);
    o.Class = static_cast<std::uint8_t>(cls);
    o.Count = static_cast<std::uint8_t>(count);
    o.Port = static_cast<std::uint8_t>(port);
    o.TurnLimit = static_cast<std::uint8_t>(limit);
    return o;
}

// The two scales run in opposite directions. By turn, lower is better: with 11, 13 and 16, turn 12
// has missed the first threshold but met the second, giving 2. By count, higher is better: with 6,
// 5 and 4, five delivered gives 2. A value equal to a threshold still earns its grade, and one
// that misses all three gives 0.
TEST(Grading, ByTurnAndByCount) {
    const MissionObjectiveRecord byTurn = Objective(1, 11, 13, 16);
    struct TurnCase {
        int turn, grade;
    };
    for (const TurnCase c : {TurnCase{10, 3}, {11, 3}, {12, 2}, {13, 2}, {14, 1}, {16, 1}, {17, 0}})
        EXPECT_EQ(GradeByTurn(ResultDefeat, c.turn, byTurn), c.grade) << "turn " << c.turn;
    const MissionObjectiveRecord byCount = Objective(4, 6, 5, 4);
    struct CountCase {
        int n, grade;
    };
    for (const CountCase c : {CountCase{7, 3}, {6, 3}, {5, 2}, {4, 1}, {3, 0}, {0, 0}})
        EXPECT_EQ(GradeByCount(ResultDefeat, c.n, byCount), c.grade) << c.n << " delivered";
}

struct RulesTest : ::testing::Test {
    OpponentGame t;
    GameState& s = t.state();
    // Each side starts with one living unit, so the rules for a side without units do not end a
    // mission by accident.
    void SetUp() override {
        t.Player(1, 43, 5, 5);
        t.Computer(1, 43, 25, 25);
    }
    void Objective(const MissionObjectiveRecord& o) { s.MissionObjectives[1] = o; }
    // The map cell has to be cleared while the unit still has its coordinates; once they are 0 the
    // cell can no longer be found.
    void Sink(UnitId id) {
        t.U(id).Alive = 0;
        s.MapGrid(t.U(id).X, t.U(id).Y) = 0;
        t.U(id).X = t.U(id).Y = 0;
    }
    // Enters a loss without touching any unit, since the objective of sinking a class is judged by
    // this list. Entry 0 holds the count, so the losses start at 1.
    void Lose(int cls, int side) {
        const int n = ++s.LossList[0].ClassCode;
        s.LossList[n] = LossEntry{static_cast<std::uint8_t>(cls), static_cast<std::uint8_t>(side)};
    }
    void At(int turn) { s.GVREME = static_cast<std::uint16_t>(turn); }
};

TEST_F(RulesTest, ConquerMajorPorts) {
    Objective(kestrane::Objective(1, 11, 13, 16));
    const int p = t.Port(10, 10, OwnerComputer, 1, 0);
    // The fourth argument is the port's kind: 1 is a major port, 2 an ordinary one. This port
    // stays with the computer throughout and does not prevent the victory.
    t.Port(12, 12, OwnerComputer, 2, 0);  // an ordinary port does not count
    At(12);
    CheckMissionMidTurn(t.game);
    EXPECT_EQ(s.GameOver, 0);
    s.Ports[p].Owner = OwnerPlayer;
    CheckMissionMidTurn(t.game);
    EXPECT_EQ(s.GameOver, 1);
    // Turn 12 lies between the thresholds 11 and 13, hence the middle grade. The same conquest on
    // turn 11 is a major victory.
    EXPECT_EQ(s.GameResult, ResultVictory);
    At(11);
    s.GameResult = 0;
    CheckMissionMidTurn(t.game);
    EXPECT_EQ(s.GameResult, ResultMajorVictory);
    s.Ports[p].Owner = OwnerComputer;
    s.GameResult = 0;
    At(15);
    CheckMissionEndOfTurn(t.game);
    // GameOver was still 1 from the check before, so the checks write it anew on each call and do
    // not merely set it.
    EXPECT_EQ(s.GameOver, 0);
    // The last threshold is also the deadline: when turn 16 ends with a major port still in enemy
    // hands, the mission is lost.
    At(16);
    CheckMissionEndOfTurn(t.game);
    EXPECT_EQ(s.GameOver, 1);
    EXPECT_EQ(s.GameResult, ResultDefeat);
}

TEST_F(RulesTest, SinkUnitsOfAClass) {
    Objective(kestrane::Objective(3, 10, 13, 16, 56, 6));
    At(12);
    for (int i = 0; i < 5; ++i) Lose(56, 2);
    Lose(56, 1);  // the player's own loss does not count
    Lose(53, 2);
    CheckMissionMidTurn(t.game);
    EXPECT_EQ(s.GameOver, 0);
    // The sixth enemy loss of class 56 reaches the count. Until now there were seven losses on the
    // list, but one was the player's own and one of class 53.
    Lose(56, 2);
    CheckMissionMidTurn(t.game);
    EXPECT_EQ(s.GameOver, 1);
    EXPECT_EQ(s.GameResult, ResultVictory);
}

TEST_F(RulesTest, EscortMidTurnByDeliveredCount) {
    struct Case {
        int delivered;
        bool lastEscortGone;  // delivered or sunk
        bool playerLeft;
        int turn;
        bool allDone;
        int over, result;
        const char* why;
    };
    // The thresholds are 6, 5 and 4 delivered, the turn limit is 12 and the escorted class is 3.
    // The mission ends either when no escort is left or when the limit is reached and every player
    // unit has acted; after that the delivered count alone sets the grade.
    const Case cases[] = {
        {3, true, true, 5, false, 1, ResultDefeat, "last escort gone with 3 delivered"},
        {5, true, false, 5, false, 1, ResultVictory, "delivered the player's last unit: still graded"},
        {4, false, true, 12, true, 1, ResultMinorVictory, "turn limit with every unit done"},
        {4, false, true, 12, false, 0, ResultDefeat, "turn limit, a unit still to act"},
        {6, false, true, 11, true, 0, ResultDefeat, "before the turn limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        s.MapGrid.Fill(0);
        // Cleared because the cases that do not end the mission expect the result to be untouched.
        // The two units are created anew in each case, as an earlier one may have sunk them.
        s.GameResult = 0;
        const UnitId escort = t.Player(1, 3, 5, 5);
        const UnitId guard = t.Player(2, 43, 7, 7);
        Objective(kestrane::Objective(4, 6, 5, 4, 3, 0, 1, 12));
        s.MissionObjectives[1].Delivered = static_cast<std::uint8_t>(c.delivered);
        if (c.lastEscortGone) Sink(escort);
        if (!c.playerLeft) Sink(guard);
        for (UnitId u : {escort, guard}) t.U(u).Done = c.allDone ? 1 : 0;
        At(c.turn);
        CheckMissionMidTurn(t.game);
        EXPECT_EQ(s.GameOver, c.over);
        EXPECT_EQ(s.GameResult, c.result);
    }
}

// At the end of a turn a player without units has lost, although six deliveries would earn the top
// grade. The mid-turn check differs: there the last unit may have left by being delivered, so the
// count is still graded.
TEST_F(RulesTest, EscortEndOfTurnLostFleetIsADefeat) {
    Objective(kestrane::Objective(4, 6, 5, 4, 43, 0, 1, 12));
    s.MissionObjectives[1].Delivered = 6;
    Sink(PlayerUnitId(1));
    At(7);
    CheckMissionEndOfTurn(t.game);
    EXPECT_EQ(s.GameOver, 1);
    EXPECT_EQ(s.GameResult, ResultDefeat) << "sunk in the enemy phase: whatever was delivered";
    // With the escorted class gone but other units left, the count grades it.
    t.Player(2, 20, 9, 9);
    CheckMissionEndOfTurn(t.game);
    EXPECT_EQ(s.GameResult, ResultMajorVictory);
}

TEST_F(RulesTest, DestroyAllDeathMatch) {
    Objective(kestrane::Objective(5, 2, 40, 50));
    // Turn 30 is past the first threshold of 2 but within the second, 40, so destroying the last
    // enemy now earns the middle grade.
    At(30);
    CheckMissionMidTurn(t.game);
    EXPECT_EQ(s.GameOver, 0);
    CheckMissionEndOfTurn(t.game);
    EXPECT_EQ(s.GameOver, 0);
    Sink(ComputerUnitId(1));
    CheckMissionMidTurn(t.game);
    EXPECT_EQ(s.GameOver, 1);
    EXPECT_EQ(s.GameResult, ResultVictory);
    s.GameResult = 0;
    t.Computer(1, 43, 25, 25);
    At(50);
    CheckMissionEndOfTurn(t.game);
    EXPECT_EQ(s.GameOver, 1);
    EXPECT_EQ(s.GameResult, ResultDefeat) << "enemies left at the end of turn 50";
    Sink(ComputerUnitId(1));
    At(51);
    CheckMissionEndOfTurn(t.game);
    // Turn 51 is beyond the last threshold, where grading by turn alone would give 0. With no
    // enemy left, the end-of-turn check still awards the lowest victory, replacing the defeat from
    // the previous call.
    EXPECT_EQ(s.GameResult, ResultMinorVictory);
}

TEST_F(RulesTest, HoldMajorPortsAtTheTurnLimitOnceTheComputerHasActed) {
    Objective(kestrane::Objective(2, 6, 5, 4, 0, 0, 0, 22));
    for (int i = 0; i < 5; ++i) t.Port(10 + i, 3, OwnerPlayer, 1, 0);
    // Neither of these two ports may count: one belongs to the computer, the other is not a major
    // port. A sixth port would raise the grade from victory to major victory.
    t.Port(20, 3, OwnerComputer, 1, 0);
    t.Port(21, 3, OwnerPlayer, 2, 0);
    t.U(ComputerUnitId(1)).Done = 1;
    At(21);
    CheckMissionEndOfTurn(t.game);
    EXPECT_EQ(s.GameOver, 0);
    At(22);
    CheckMissionMidTurn(t.game);
    EXPECT_EQ(s.GameOver, 0) << "no mid-turn rule for this kind";
    // At the turn limit the check still waits for the computer's units, because one that has not
    // acted could yet take a port.
    t.U(ComputerUnitId(1)).Done = 0;
    CheckMissionEndOfTurn(t.game);
    EXPECT_EQ(s.GameOver, 0) << "a computer unit has not acted";
    t.U(ComputerUnitId(1)).Done = 1;
    CheckMissionEndOfTurn(t.game);
    EXPECT_EQ(s.GameOver, 1);
    EXPECT_EQ(s.GameResult, ResultVictory) << "5 major ports held";
}

TEST_F(RulesTest, NoPlayerUnitAndTheAbort) {
    Objective(kestrane::Objective(5, 2, 40, 50));
    // An abort is signalled by the result being set beforehand. The check then ends the game at
    // once and keeps that result, even though both sides still have units.
    s.GameResult = ResultAborted;
    CheckMissionMidTurn(t.game);
    EXPECT_EQ(s.GameOver, 1);
    EXPECT_EQ(s.GameResult, ResultAborted);
    // The aborted result has to be removed first, or it would end the game again before the rule
    // for a player without units is reached.
    s.GameResult = 0;
    Sink(PlayerUnitId(1));
    CheckMissionMidTurn(t.game);
    EXPECT_EQ(s.GameOver, 1);
    EXPECT_EQ(s.GameResult, ResultDefeat);
    // Kind 0 carries no thresholds, so this shows that losing all units ends the game without any
    // help from an objective.
    Objective(kestrane::Objective(0, 0, 0, 0));
    CheckMissionEndOfTurn(t.game);
    EXPECT_EQ(s.GameOver, 1);
}

TEST_F(RulesTest, EndGameScoresClearsTheLogAndShowsTheEnd) {
    Objective(kestrane::Objective(5, 2, 40, 50));
    s.GameType = Mission;
    s.GameResult = ResultVictory;
    At(30);
    const auto before = s.MissionScore;
    // Gives the log something to lose; on an empty log the check below would prove nothing.
    t.screen.InsertLogLine(0, "a line");
    EndGame(t.game);
    EXPECT_GT(s.MissionScore, before) << "the end-of-mission score";
    EXPECT_TRUE(t.screen.log.empty());
    EXPECT_EQ(t.screen.endOfMissionShown, 1);
    // The end screen has to be the last call, after the score and the log have been dealt with.
    EXPECT_EQ(t.screen.calls.back(), "ShowEndOfMission");
}

TEST_F(RulesTest, CampaignMissionLostOnlyFinishesTheCampaign) {
    s.GameType = Campaign;
    s.Campaign.CampaignStep = 2;
    s.GameResult = ResultDefeat;
    EndGame(t.game);
    EXPECT_EQ(s.Campaign.CampaignFinished, 1);
    // The entry for step 2 must still equal a default one, so a defeat ends the campaign without
    // leaving a record.
    EXPECT_EQ(s.Campaign.Missions[2], CampaignMissionEntry{}) << "a lost mission is not booked";
}

TEST_F(RulesTest, CampaignMissionWonIsBookedAndOnlyTheLastFinishesTheCampaign) {
    // Campaign 205 of the default data has ten missions.
    t.game.data = DataRoot(KESTRANE_DATA_ROOT);
    t.game.globals.GameDir = KESTRANE_DATA_ROOT;
    s.GameType = Campaign;
    s.Campaign.CampaignId = 205;
    // Step 9 has a mission after it and leaves the campaign open; step 10 is the last and finishes
    // it. Both are booked under their own step.
    for (const int step : {9, 10}) {
        SCOPED_TRACE(step);
        s.Campaign.CampaignStep = static_cast<std::uint8_t>(step);
        // Reset each time, so that the flag read below comes from this call of EndGame.
        s.Campaign.CampaignFinished = 0;
        s.GameResult = ResultMinorVictory;
        EndGame(t.game);
        EXPECT_EQ(s.Campaign.CampaignFinished, step == 10 ? 1 : 0);
        EXPECT_EQ(s.Campaign.Missions[step].Result, ResultMinorVictory);
    }
    EXPECT_TRUE(t.screen.messageBoxes.empty());
}

TEST_F(RulesTest, CampaignMissionWonWithoutAScenarioFileEndsTheCampaignAndIsBooked) {
    // A directory that does not exist means that no next scenario can be found after step 1. The
    // campaign then ends as if this had been its last mission, and the victory is still booked.
    t.game.data = DataRoot("/nonexistent-kestrane-root");
    t.game.globals.GameDir = "/nonexistent-kestrane-root";
    s.GameType = Campaign;
    s.Campaign.CampaignStep = 1;
    s.Campaign.CampaignId = 7;
    s.GameResult = ResultVictory;
    s.MissionScore = 10;
    EndGame(t.game);
    EXPECT_EQ(s.Campaign.CampaignFinished, 1);
    EXPECT_EQ(s.Campaign.Missions[1].Result, ResultVictory);
    EXPECT_EQ(t.screen.endOfMissionShown, 1) << "the end-of-mission screen still comes";
}

}  // namespace
}  // namespace kestrane
