// Enemy phase (the computer's half of a turn): the order in which its units act and what each
// state makes a unit do. Owns EnemyPhaseActive and the clearing of AGONIC and the computer's
// Done flags; every move goes through FinishUnitMove.
#include "engine/enemy_phase.h"

#include <algorithm>
#include <string>

#include "engine/enemy_groups.h"
#include "engine/enemy_states.h"
#include "engine/hunting.h"
#include "engine/unit_movement.h"
#include "state/screen_services.h"
#include "state/unit_families.h"

namespace kestrane {
namespace {

constexpr int kStartPauseMs = 300;
constexpr int kAlertPasses = 4;

int ComputerSlots(const GameState& s) {
    return std::min<int>(s.ComputerUnitCount, SideSlotCount);
}

bool Ready(const UnitRecord& u) {
    return u.Alive != 0 && u.Done == 0;
}

// Moves the unit toward (x, y); a goal of (0, 0) is no goal, and the unit stands and scans.
void MoveToward(Game& game, UnitId id, int x, int y) {
    UnitRecord& u = game.state.Units[id];
    const bool none = x == 0 || y == 0;
    u.X2 = static_cast<std::uint8_t>(none ? u.X : x);
    u.Y2 = static_cast<std::uint8_t>(none ? u.Y : y);
    FinishUnitMove(game, id);
}
void MoveToGoal(Game& game, UnitId id) {
    const UnitRecord& u = game.state.Units[id];
    MoveToward(game, id, u.X3, u.Y3);
}

// A unit whose group has passed its rails often enough (or was hit) takes a new sector; when
// none is free its group keeps patrolling where it is.
void Resector(Game& game, UnitId id) {
    GameState& s = game.state;
    const int g = s.Units[id].GRUPA;
    if (!IsGroupNumber(g)) return;
    AssignSector(game, g);
    if (s.Units[id].STANJE != StateHold) {
        SetRailTargets(game, g);
        return;
    }
    for (int k = 1; k <= MaxGroupSize; ++k) {
        const UnitId member = s.Groups[g].BRODOVI[k];
        if (!IsUnitId(member)) continue;
        s.Units[member].STANJE = StatePatrol;
        s.Units[member].AlertCount = 0;
    }
}

void GoForZonePort(Game& game, UnitId id) {
    GameState& s = game.state;
    UnitRecord& u = s.Units[id];
    int port = IsZoneNumber(u.ZONA) ? s.Zones[u.ZONA].ZonePort : 0;
    if (port < 1 || port > std::min(s.PortCount(), MaxPorts)) port = 0;
    if (port != 0) {
        u.X3 = s.Ports[port].x;
        u.Y3 = s.Ports[port].y;
    }
    MoveToward(game, id, port ? s.Ports[port].x : 0, port ? s.Ports[port].y : 0);
}

// Hunts and support calls first; whether the unit was sent by one of them.
bool JoinHunt(Game& game, UnitId id, HuntLists& hunts) {
    GameState& s = game.state;
    // A sunk target leaves a hole in the list, so every slot is looked at, not only 1..count.
    for (int k = 1; k <= s.AGONIC.kHigh; ++k) {
        const UnitId target = s.AGONIC[k];
        if (target != 0) ChaseTarget(game, target, hunts);
    }
    const SupportCallList& calls = hunts.Calls();
    for (int k = 1; k <= calls.count; ++k)
        if (calls.calls[k].x != 0) AnswerSupportCall(game, hunts, k);
    return s.Units[id].Done != 0;
}

void ActByState(Game& game, UnitId id) {
    GameState& s = game.state;
    switch (s.Units[id].STANJE) {
        case StateToRail:
            MoveToGoal(game, id);
            CheckRailEnd(s, id);
            break;
        case StatePatrol:
            FollowRail(s, id);
            MoveToGoal(game, id);
            break;
        case StateToZone:
            MoveToGoal(game, id);
            CheckZoneArrival(s, id);
            break;
        case StateInZone: {
            const int g = s.Units[id].GRUPA;
            if (IsGroupNumber(g)) {
                AssignSector(game, g);
                if (s.Units[id].STANJE != StateHold) SetRailTargets(game, g);
            }
            // The move order is the unit's own cell: it takes its sector now and sails next phase.
            MoveToward(game, id, s.Units[id].X, s.Units[id].Y);
            break;
        }
        case StateToZonePort:
            GoForZonePort(game, id);
            break;
        default:
            break;  // new units wait for their group's first zone change
    }
}

void MainPass(Game& game, UnitId id, HuntLists& hunts) {
    GameState& s = game.state;
    if (JoinHunt(game, id, hunts)) return;
    UnitRecord& u = s.Units[id];
    if (AircraftClasses.Has(u.TIP)) {
        // It strikes from its goal without leaving its cell, so it gets no move order.
        AircraftPatrolPoint(game, id);
        FinishUnitMove(game, id);
        return;
    }
    if (u.STANJE < StateToZone && ShouldChangeZone(game, id)) {
        ChangeZone(game, id);
        SendGroupToZone(s, u.GRUPA);
    }
    const std::uint8_t st = s.Units[id].STANJE;
    if (s.Units[id].AlertCount > kAlertPasses && st != StateInZone && st != StateToZonePort &&
        st != StateHold)
        Resector(game, id);
    ActByState(game, id);
}

}  // namespace

void RunEnemyPhase(Game& game) {
    GameState& s = game.state;
    ScreenServices& screen = game.Screen();
    screen.DelayMs(kStartPauseMs);
    s.EnemyPhaseActive = 1;
    screen.InsertLogLine(0, "--------------------------End of " + std::to_string(s.GVREME) + ". turn");
    s.AGONIC.Fill(0);
    const int slots = ComputerSlots(s);
    for (int i = 1; i <= slots; ++i) s.Units[ComputerUnitId(i)].Done = 0;

    SupportCallList calls;
    CollectSupportCalls(s, calls);
    HuntLists hunts(calls);

    for (int i = 1; i <= slots; ++i) {
        const UnitId id = ComputerUnitId(i);
        if (Ready(s.Units[id]) && BatteryClasses.Has(s.Units[id].TIP))
            MoveToward(game, id, s.Units[id].X, s.Units[id].Y);
    }
    for (int i = 1; i <= slots; ++i) {
        const UnitId id = ComputerUnitId(i);
        if (Ready(s.Units[id]) && s.Units[id].STANJE == StateHold)
            MoveToward(game, id, s.Units[id].X, s.Units[id].Y);
    }
    for (int i = 1; i <= slots; ++i) {
        const UnitId id = ComputerUnitId(i);
        if (Ready(s.Units[id])) MainPass(game, id, hunts);
    }

    PortAttackPlanner(game);
    PortAttackPlanner(game);

    for (int i = 1; i <= slots; ++i) {
        UnitRecord& u = s.Units[ComputerUnitId(i)];
        if (u.X != 0) u.PALJBA = s.ClassOf(u).DefaultFire;
    }
    for (int g = 1; g <= std::min<int>(s.GroupCount, MaxGroups); ++g) {
        GroupRecord& group = s.Groups[g];
        ++group.T;
        group.TurnsInZone = static_cast<std::uint8_t>(std::min(255, group.TurnsInZone + 1));
    }
    s.EnemyPhaseActive = 0;
}

}  // namespace kestrane
