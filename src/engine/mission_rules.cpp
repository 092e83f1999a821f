// Mission rules and the end of the game: the only writer of GameOver and GameResult besides the
// player's abort, and the caller of the end-of-mission screen.
#include "engine/mission_rules.h"

#include <algorithm>

#include "common/errors.h"
#include "engine/awards.h"
#include "state/campaign.h"
#include "state/screen_services.h"

namespace kestrane {
namespace {

// Decides when a mission is over and with what grade, then closes it. Both checks clear GameOver
// and raise it again through Decide, so the flag reflects the latest check, while GameResult keeps
// its value until a decision replaces it. Each check reads the first objective, tests the
// condition of its kind with the counting helpers and turns a turn number or a count into a grade.
// EndGame relies on that grade to settle the campaign before the closing screen appears.
GameState& S(Game& g) {
    return g.state;
}

// The predicate sees live units only, and an empty fleet gives false; callers negate the result to
// ask whether no live unit matches.
template <typename Pred>
bool AnyPlayerUnit(const GameState& s, Pred pred) {
    for (int slot = 1; slot <= std::min<int>(s.BrBROD, SideSlotCount); ++slot) {
        const UnitRecord& u = s.Units[PlayerUnitId(slot)];
        if (u.Alive != 0 && pred(u)) return true;
    }
    return false;
}

bool AnyPlayerAlive(const GameState& s) {
    return AnyPlayerUnit(s, [](const UnitRecord&) { return true; });
}

bool AnyComputerAlive(const GameState& s) {
    for (int slot = 1; slot <= std::min<int>(s.ComputerUnitCount, SideSlotCount); ++slot)
        if (s.Units[ComputerUnitId(slot)].Alive != 0) return true;
    return false;
}

// Also true when no computer unit is alive, so a wiped-out side does not hold up the end of the
// last turn.
bool AllComputerDone(const GameState& s) {
    for (int slot = 1; slot <= std::min<int>(s.ComputerUnitCount, SideSlotCount); ++slot) {
        const UnitRecord& u = s.Units[ComputerUnitId(slot)];
        if (u.Alive != 0 && u.Done == 0) return false;
    }
    return true;
}

int PortsHeld(const GameState& s, int owner) {
    int n = 0;
    for (int p = 1; p <= std::min(s.PortCount(), MaxPorts); ++p)
        if (s.Ports[p].PortClass == 1 && s.Ports[p].Owner == owner) ++n;
    return n;
}

int ComputerLossesOfClass(const GameState& s, int cls) {
    int n = 0;
    // Entry 0 is not a loss: its ClassCode holds the number of entries that follow.
    for (int i = 1; i <= std::min<int>(s.LossList[0].ClassCode, s.LossList.kHigh); ++i)
        if (s.LossList[i].Side == 2 && s.LossList[i].ClassCode == cls) ++n;
    return n;
}

// The escort mission's end: the escorted class is gone, or the last turn is played out.
bool EscortMissionOver(const GameState& s) {
    const MissionObjectiveRecord& o = s.MissionObjectives[1];
    const bool none = !AnyPlayerUnit(s, [&](const UnitRecord& u) { return u.TIP == o.Class; });
    const bool all = !AnyPlayerUnit(s, [](const UnitRecord& u) { return u.Done == 0; });
    // With a TurnLimit of 20, turn 20 ends the mission only once every live player unit is done;
    // losing the last unit of the class ends it in any turn.
    return (s.GVREME == o.TurnLimit && all) || none;
}

void Decide(GameState& s, std::uint8_t result) {
    s.GameOver = 1;
    s.GameResult = result;
}

}  // namespace

// Tests run from the loosest limit to the strictest, each overwriting the one before. With limits
// 10, 15 and 20, turn 12 passes the first two tests and ends as ResultVictory; turn 21 passes none
// and keeps the current result.
std::uint8_t GradeByTurn(std::uint8_t current, int turn, const MissionObjectiveRecord& o) {
    std::uint8_t r = current;
    if (turn <= o.Threshold3) r = ResultMinorVictory;
    if (turn <= o.Threshold2) r = ResultVictory;
    if (turn <= o.Threshold1) r = ResultMajorVictory;
    return r;
}

// The same overwriting with counts: for thresholds 5, 3 and 1, a count of 3 gives ResultVictory
// and 0 keeps the current result.
std::uint8_t GradeByCount(std::uint8_t current, int count, const MissionObjectiveRecord& o) {
    std::uint8_t r = current;
    if (count >= o.Threshold3) r = ResultMinorVictory;
    if (count >= o.Threshold2) r = ResultVictory;
    if (count >= o.Threshold1) r = ResultMajorVictory;
    return r;
}

void CheckMissionMidTurn(Game& game) {
    GameState& s = S(game);
    const MissionObjectiveRecord& o = s.MissionObjectives[1];
    s.GameOver = 0;
    // An abort stands as the result; no objective is tested that could replace it.
    if (s.GameResult == ResultAborted) {
        s.GameOver = 1;
        return;
    }
    // The check goes on after this defeat: if the same action met the objective, the grade below
    // replaces it, and if no threshold is met the defeat passed in as the current result remains.
    if (!AnyPlayerAlive(s)) Decide(s, ResultDefeat);
    switch (o.Kind) {
        case ConquerMajorPorts:
            if (PortsHeld(s, OwnerComputer) == 0) Decide(s, GradeByTurn(s.GameResult, s.GVREME, o));
            break;
        case EliminateClass:
            if (ComputerLossesOfClass(s, o.Class) >= o.Count)
                Decide(s, GradeByTurn(s.GameResult, s.GVREME, o));
            break;
        case EscortToPort:
            if (EscortMissionOver(s)) Decide(s, GradeByCount(s.GameResult, o.Delivered, o));
            break;
        case DestroyAll:
            if (!AnyComputerAlive(s)) Decide(s, GradeByTurn(s.GameResult, s.GVREME, o));
            break;
        // DefendMajorPorts lands here, as holding ports can only be judged when the last turn is
        // over.
        default:
            break;
    }
}

void CheckMissionEndOfTurn(Game& game) {
    GameState& s = S(game);
    const MissionObjectiveRecord& o = s.MissionObjectives[1];
    s.GameOver = 0;
    if (!AnyPlayerAlive(s)) {
        Decide(s, ResultDefeat);
        // Unlike the check during the turn, a lost fleet settles the matter here and no objective
        // is graded.
        return;
    }
    switch (o.Kind) {
        case ConquerMajorPorts:
        case EliminateClass:
            // Success for these two kinds is found only by CheckMissionMidTurn; here the deadline
            // alone is tested.
            if (s.GVREME == o.Threshold3) Decide(s, ResultDefeat);
            break;
        case DefendMajorPorts:
            if (s.GVREME == o.TurnLimit && AllComputerDone(s))
                Decide(s, GradeByCount(s.GameResult, PortsHeld(s, OwnerPlayer), o));
            break;
        case EscortToPort:
            // Grading starts from ResultDefeat, so too few deliveries lose the mission whatever
            // GameResult held before.
            if (EscortMissionOver(s)) Decide(s, GradeByCount(ResultDefeat, o.Delivered, o));
            break;
        case DestroyAll:
            if (s.GVREME >= o.Threshold3) Decide(s, AnyComputerAlive(s) ? ResultDefeat : ResultMinorVictory);
            break;
        default:
            break;
    }
}

void EndGame(Game& game) {
    GameState& s = S(game);
    ScreenServices& screen = game.Screen();
    AwardPoints(game, AwardMissionEnd);
    if (s.GameType == Campaign) {
        CampaignState& c = s.Campaign;
        // Takes the victory grades as one unbroken run of values, so a new result must not be
        // numbered between them.
        const bool won = s.GameResult >= ResultMinorVictory && s.GameResult <= ResultMajorVictory;
        if (!won) {
            // A mission that was not won ends the campaign and is not recorded.
            c.CampaignFinished = 1;
        } else {
            try {
                // Looks one step ahead without advancing CampaignStep; code 0 means no mission
                // follows.
                if (CampaignMissionCode(game, c.CampaignId, static_cast<std::uint8_t>(c.CampaignStep + 1)) ==
                    0)
                    c.CampaignFinished = 1;
            } catch (const DataFileError& e) {
                // Without the scenario file no further mission can be briefed.
                screen.ShowMessageBox(e.what());
                c.CampaignFinished = 1;
            }
            // A won mission is recorded even when it was the last one or the look ahead failed.
            RecordCampaignMission(s);
        }
    }
    screen.ClearLog();
    screen.ShowEndOfMission();
}

}  // namespace kestrane
