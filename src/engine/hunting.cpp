// Hunting and port attacks: which computer unit is sent where, and which group goes against
// which port. Moves units only through FinishUnitMove; writes X2, Y2 (and X3, Y3 of aircraft),
// STANJE 12 and the attacking group's zone.
#include "engine/hunting.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/enemy_states.h"
#include "engine/unit_facts.h"
#include "state/rounding.h"
#include "state/screen_services.h"
#include "state/tile_codes.h"
#include "state/unit_families.h"

namespace kestrane {
namespace {

struct BandClasses {
    ClassRange classes;
    int bands;
};
// The ranges don't overlap, so the order of the rows has no effect on the answer. Codes in the
// gaps, such as 21 or 84, match no row.
constexpr BandClasses kBandTable[] = {
    {{20, 20}, 1}, {{23, 23}, 1}, {{26, 26}, 1}, {{30, 30}, 1}, {{10, 19}, 2}, {{40, 49}, 2},
    {{80, 83}, 2}, {{50, 59}, 3}, {{86, 89}, 3}, {{60, 69}, 4}, {{70, 79}, 5},
};
// FiringRings entries of bands 1..5.
struct Band {
    int first, last;
};
// First and last are both inclusive, and each band starts where the one before it ends. A class
// with 3 bands therefore tries entries 2 to 13 without a break.
constexpr Band kBands[] = {{2, 5}, {6, 9}, {10, 13}, {14, 21}, {22, 37}};

constexpr ClassRange kShipClasses{10, 79};
constexpr int kNearestGroupsConsidered = 10;
// Compared with a strict less-than after rounding: 23.4 becomes 23 and qualifies, 23.6 becomes 24
// and does not.
constexpr long kPortAttackDistance = 24;

long Square(long v) {
    return v * v;
}

bool OnMap(const GameState& s, const UnitRecord& u) {
    return u.X != 0 && IsOnMap(s, u.X, u.Y);
}

// Pass 3 takes whatever the first two leave, so a class code with no family of its own still gets
// its turn.
bool IsHuntKind(int pass, int cls) {
    if (pass == 1) return AircraftClasses.Has(cls);
    if (pass == 2) return kShipClasses.Has(cls);
    return !AircraftClasses.Has(cls) && !kShipClasses.Has(cls);
}

// Sends u to fire from cell c; an aircraft's goal moves with it.
void SendUnit(Game& game, UnitId id, MapCell c) {
    UnitRecord& u = game.state.Units[id];
    // FinishUnitMove is handed no destination, so the goal must stand in the record before the
    // call.
    u.X2 = static_cast<std::uint8_t>(c.x);
    u.Y2 = static_cast<std::uint8_t>(c.y);
    if (AircraftClasses.Has(u.TIP)) {
        u.X3 = static_cast<std::uint8_t>(c.x);
        u.Y3 = static_cast<std::uint16_t>(c.y);
    }
    FinishUnitMove(game, id);
}

// Every computer slot, in order: the scan the lists stand in for.
auto AllSlots(const GameState& s) {
    // The end of iota is exclusive, hence the + 1. Slots count from 1, and a side without units
    // gives an empty range.
    return std::views::iota(1, std::min<int>(s.ComputerUnitCount, SideSlotCount) + 1);
}

// An id of 0 means nobody was found. The comparison covers both unit and cell, so the cross-check
// also notices the same unit choosing another cell.
struct Pick {
    UnitId id = 0;
    MapCell cell;
    bool operator==(const Pick&) const = default;
};

// The first unit of `slots` that passes `eligible`, reaches (x, y) and finds a firing cell.
template <typename Slots, typename Eligible>
Pick FirstToSend(const GameState& s, int x, int y, const Slots& slots, Eligible eligible) {
    for (const int slot : slots) {
        const UnitId id = ComputerUnitId(slot);
        const UnitRecord& u = s.Units[id];
        // The cheap record tests come before the distance and the ring search. A unit already
        // heading for its zone's port is not diverted, whatever its class.
        if (u.Done != 0 || u.STANJE == StateToZonePort || !OnMap(s, u) || !eligible(u)) continue;
        if (InReach(s, id, x, y) == 0) continue;
        const MapCell cell = FindFiringCell(s, id, x, y);
        // Being in reach does not guarantee a cell: the ring cells may be taken, on land or beyond
        // the unit's Speed. The search then goes on with the next slot.
        if (cell.x == 0) continue;
        return {id, cell};
    }
    return {};
}

// One look-through over the computer units (all of them, or a phase list): the first that
// passes `eligible`, reaches (x, y) and finds a firing cell is sent. Whether someone was sent.
template <typename Eligible>
bool SendFirst(Game& game, int x, int y, Eligible eligible) {
    const Pick pick = FirstToSend(game.state, x, y, AllSlots(game.state), eligible);
    if (pick.id != 0) SendUnit(game, pick.id, pick.cell);
    return pick.id != 0;
}
// The list is the one HuntLists keeps, so slots erased here stay gone for later answers. Units
// turned down for other reasons remain, because a later pass may accept their class.
template <typename Eligible>
bool SendFirst(Game& game, int x, int y, std::vector<std::uint8_t>& listed, Eligible eligible) {
    const GameState& s = game.state;
    // Done stays set for the rest of the phase.
    std::erase_if(listed, [&](std::uint8_t slot) { return s.Units[ComputerUnitId(slot)].Done != 0; });
    const Pick pick = FirstToSend(s, x, y, listed, eligible);
    // Must run before SendUnit, which changes the very state both searches read.
    if (HuntLists::crossCheck && pick != FirstToSend(s, x, y, AllSlots(s), eligible))
        throw std::logic_error("hunt list answer differs from the scan of every slot");
    if (pick.id != 0) SendUnit(game, pick.id, pick.cell);
    return pick.id != 0;
}

// The slots of the computer units on the map that reach (x, y) and have not acted.
std::vector<std::uint8_t> InReachOf(const GameState& s, int x, int y) {
    std::vector<std::uint8_t> slots;
    for (const int slot : AllSlots(s)) {
        const UnitId id = ComputerUnitId(slot);
        const UnitRecord& u = s.Units[id];
        // Only what holds for the whole phase is tested here. STANJE and the class rule are left
        // to FirstToSend, which checks them afresh at each answer.
        if (u.Done == 0 && OnMap(s, u) && InReach(s, id, x, y) != 0)
            slots.push_back(static_cast<std::uint8_t>(slot));
    }
    return slots;
}

// The last digit of the hit code decides: 20 lets any live unit answer, 21 only classes set in
// SonarClasses. The returned test keeps a reference to the state, so it must not outlive it.
auto SupportEligible(const GameState& s, int code) {
    const bool torpedo = code % 10 != 0;
    return [&s, torpedo](const UnitRecord& u) {
        return u.Alive != 0 && (!torpedo || s.SonarClasses.test(u.TIP));
    };
}

// Chases the target pass by pass; `send` sends one unit of the pass's kind and says whether it did.
template <typename Send>
void ChasePasses(const GameState& s, UnitId target, Send send) {
    if (!IsUnitId(target)) return;
    for (int pass = 1; pass <= 3; ++pass) {
        // A sunk target has left the map; nobody is sent to where it was.
        while (OnMap(s, s.Units[target])) {
            // Read again for each unit sent, since the unit sent before may have changed the
            // target's record.
            const UnitRecord& t = s.Units[target];
            // A failed send ends this pass only; the next kind of unit still gets its try.
            if (!send(t.X, t.Y, [pass](const UnitRecord& u) { return IsHuntKind(pass, u.TIP); })) break;
        }
        if (!OnMap(s, s.Units[target])) return;
    }
}

}  // namespace

int FiringBandCount(int classCode) {
    for (const BandClasses& b : kBandTable)
        if (b.classes.Has(classCode)) return b.bands;
    return 1;  // classes without a band of their own fire from the four cells next to the target
}

int InReach(const GameState& s, UnitId unit, int x, int y) {
    const UnitRecord& u = s.Units[unit];
    // With Speed 6 and RangeClass 2 the reach is 8. A target 5 by 5 away has q = 50, rounds to 7
    // and is in reach. One 6 by 5 away has q = 61, passes the early test below 64, but rounds to 8
    // and gives 0. A unit standing on the target's cell also gets 0.
    const long q = Square(x - u.X) + Square(y - u.Y);
    const long reach = u.Speed + u.RangeClass;
    // d + 1 <= reach needs q below reach squared; the root is taken only near the edge.
    if (q == 0 || reach < 2 || q >= Square(reach)) return 0;
    const long d = RoundHalfEven(std::sqrt(static_cast<double>(q)));
    return d >= 1 && d + 1 <= reach ? static_cast<int>(d) : 0;
}

MapCell FindFiringCell(const GameState& s, UnitId unit, int x, int y) {
    const UnitRecord& u = s.Units[unit];
    const bool aircraft = AircraftClasses.Has(u.TIP);
    const int bands = std::clamp(FiringBandCount(u.TIP), 1, 5);
    // Speed alone counts here, without RangeClass, as the unit has to get to the cell itself. With
    // Speed 6 the limit is 36: a cell 4 by 4 away (32) will do, one 5 by 4 away (41) will not.
    const long reach2 = Square(u.Speed);
    // Bands are tried from the first outward and entries in table order, so the first cell that
    // fits wins, even if a later one lies nearer to the unit.
    for (int b = 0; b < bands; ++b)
        for (int e = kBands[b].first; e <= kBands[b].last; ++e) {
            const RingOffset off = s.FiringRings[e];
            const int cx = x + off.dx, cy = y + off.dy;
            if (!IsOnMap(s, cx, cy)) continue;
            if (IsUnitId(s.MapGrid(cx, cy))) continue;
            // Land bars every class but aircraft.
            if (!aircraft && DecodeTerrainCell(s, cx, cy).IsLand == 1) continue;
            if (Square(cx - u.X) + Square(cy - u.Y) > reach2) continue;
            return {cx, cy};
        }
    // Column 0 is never a map column, so callers test x == 0 for no cell.
    return {};
}

void ChaseTarget(Game& game, UnitId target) {
    ChasePasses(game.state, target,
                [&](int x, int y, auto eligible) { return SendFirst(game, x, y, eligible); });
}

void ChaseTarget(Game& game, UnitId target, HuntLists& lists) {
    ChasePasses(game.state, target, [&](int x, int y, auto eligible) {
        return SendFirst(game, x, y, lists.ForTarget(game.state, target, x, y), eligible);
    });
}

std::vector<std::uint8_t>& HuntLists::ForCall(const GameState& s, int k) {
    const auto i = static_cast<std::size_t>(k);
    // The flag tells a list not yet built from one that is built but empty; without it an
    // unreachable call would be scanned for again at each answer.
    if (!callBuilt_[i]) {
        callSlots_[i] = InReachOf(s, calls_.calls[k].x, calls_.calls[k].y);
        callBuilt_[i] = true;
    }
    return callSlots_[i];
}

std::vector<std::uint8_t>& HuntLists::ForTarget(const GameState& s, UnitId target, int x, int y) {
    // The position is part of the key, so a target met on another cell gets a list of its own.
    for (TargetList& t : targets_)
        if (t.target == target && t.x == x && t.y == y) return t.slots;
    targets_.push_back(TargetList{target, x, y, InReachOf(s, x, y)});
    // The reference holds only until the next push_back, which may move the elements. SendFirst is
    // done with the list before it sends the unit, and the next round asks for it again.
    return targets_.back().slots;
}

void CollectSupportCalls(const GameState& s, SupportCallList& list) {
    list.count = 0;
    for (SupportCall& c : list.calls) c = SupportCall{};
    for (int slot = 1; slot <= std::min<int>(s.ComputerUnitCount, SideSlotCount); ++slot) {
        const UnitRecord& u = s.Units[ComputerUnitId(slot)];
        if (u.Alive == 0 || u.HitCode == 0 || AircraftClasses.Has(u.TIP)) continue;
        if (list.count == kMaxSupportCalls) continue;
        // Raised before the write because calls are numbered from 1; entry 0 does not exist.
        ++list.count;
        list.calls[list.count] = SupportCall{u.X, u.Y, u.HitCode};
    }
}

void AnswerSupportCall(Game& game, int x, int y, int code) {
    // Each round sends one unit. The loop ends because a unit that was sent counts as Done and is
    // not picked again.
    while (SendFirst(game, x, y, SupportEligible(game.state, code))) {
    }
}

void AnswerSupportCall(Game& game, HuntLists& lists, int k) {
    const SupportCall c = lists.Calls().calls[k];
    while (SendFirst(game, c.x, c.y, lists.ForCall(game.state, k), SupportEligible(game.state, c.code))) {
    }
}

int NearestGroupForZone(const GameState& s, int zone) {
    if (!IsZoneNumber(zone)) return 0;
    const ZoneRecord& target = s.Zones[zone];
    int best = 0, considered = 0;
    long bestDistance = kPortAttackDistance;
    // Groups are looked at in number order and the search stops after ten linked ones, so a nearer
    // group further down the table is not weighed.
    for (int g = 1; g <= std::min<int>(s.GroupCount, MaxGroups) && considered < kNearestGroupsConsidered;
         ++g) {
        const GroupRecord& group = s.Groups[g];
        if (group.GroupSize == 0 || !IsZoneNumber(group.GroupZone)) continue;
        const ZoneRecord& home = s.Zones[group.GroupZone];
        if (home.ZonePort != 0) continue;
        if (std::find(home.Links.begin(), home.Links.end(), zone) == home.Links.end()) continue;
        // Counted before the members are checked, so a linked group with no live member still uses
        // up one of the ten.
        ++considered;
        const UnitRecord* last = nullptr;
        for (int k = 1; k <= MaxGroupSize; ++k) {
            const UnitId id = group.BRODOVI[k];
            // The last live member in BRODOVI order stands for the whole group's position.
            if (IsUnitId(id) && s.Units[id].Alive != 0) last = &s.Units[id];
        }
        if (!last) continue;
        const long d = RoundHalfEven(std::sqrt(
            static_cast<double>(Square(last->X - target.OriginX) + Square(last->Y - target.OriginY))));
        // Strict, so at equal distance the lower group number is kept.
        if (d < bestDistance) {
            bestDistance = d;
            best = g;
        }
    }
    return best;
}

void PortAttackPlanner(Game& game) {
    GameState& s = game.state;
    const int interval = s.CurrentScenario.PortAttackInterval;
    // An interval of 5 plans attacks in turns 5, 10, 15 and so on; turn 0 is ruled out separately
    // because its remainder is also 0.
    if (interval == 0 || s.GVREME == 0 || s.GVREME % interval != 0) return;
    if (game.globals.GFINALE == 0) game.Screen().ShowMessageBox("MZ300:NAPAD NA LUKU");

    // Goes by GroupZone, which is set as soon as a group is sent, so a port whose attackers are
    // still under way is not chosen again while one of them lives.
    auto zoneHasLiveGroup = [&](int z) {
        for (int g = 1; g <= std::min<int>(s.GroupCount, MaxGroups); ++g) {
            const GroupRecord& group = s.Groups[g];
            if (group.GroupZone != z) continue;
            for (int k = 1; k <= MaxGroupSize; ++k)
                if (IsUnitId(group.BRODOVI[k]) && s.Units[group.BRODOVI[k]].Alive != 0) return true;
        }
        return false;
    };
    std::vector<int> candidates;
    for (int p = 1; p <= std::min(s.PortCount(), MaxPorts); ++p) {
        const PortRecord& port = s.Ports[p];
        if (port.Owner == OwnerPlayer && port.PortClass == 1 && !zoneHasLiveGroup(port.Zone))
            candidates.push_back(p);
    }
    // Ports are drawn without replacement until one has a group to send; at most one group leaves
    // per call.
    while (!candidates.empty()) {
        game.random.Randomize();
        const std::size_t pick =
            static_cast<std::size_t>(game.random.Next(static_cast<int>(candidates.size())));
        const int zone = s.Ports[candidates[pick]].Zone;
        candidates.erase(candidates.begin() + static_cast<long>(pick));
        const int g = NearestGroupForZone(s, zone);
        if (g == 0) continue;
        GroupRecord& group = s.Groups[g];
        // The old sector is freed while GroupZone and GroupSector still name it; after the lines
        // below it could no longer be found and would stay occupied.
        if (IsZoneNumber(group.GroupZone) && group.GroupSector >= 1 && group.GroupSector <= 30)
            s.Zones[group.GroupZone].Sectors[group.GroupSector].OccupyingGroup = 0;
        group.GroupSector = 0;
        group.PreviousZone = group.GroupZone;
        group.GroupZone = static_cast<std::uint8_t>(zone);
        group.TurnsInZone = 0;
        // Comes last, since it steers the members by the GroupZone just written.
        SendGroupToZone(s, g);
        return;
    }
}

void SendZoneGroupToPort(GameState& s, int port) {
    if (port < 1 || port > std::min(s.PortCount(), MaxPorts)) return;
    const int z = s.Ports[port].Zone;
    for (int g = 1; g <= std::min<int>(s.GroupCount, MaxGroups); ++g) {
        const GroupRecord& group = s.Groups[g];
        // Only the lowest-numbered group with this GroupZone is handled; the return after its
        // members leaves any others as they are.
        if (group.GroupZone != z) continue;
        for (int k = 1; k <= MaxGroupSize; ++k) {
            const UnitId id = group.BRODOVI[k];
            if (!IsUnitId(id)) continue;
            UnitRecord& u = s.Units[id];
            // Only the state changes here, not the goal. From then on FirstToSend passes these
            // units over for hunts and support calls.
            if (u.Alive != 0 && u.STANJE != StateHold) u.STANJE = StateToZonePort;
        }
        return;
    }
}

}  // namespace kestrane
