// Computer unit states: the rules that move a unit from one STANJE to the next, and the zone
// changes of its group. Writes STANJE, AlertCount, ZONA and the goal (X3, Y3) of computer units
// and GroupZone, PreviousZone, GroupSector and TurnsInZone of groups; nothing else.
#include "engine/enemy_states.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/enemy_groups.h"
#include "engine/zone_lanes.h"
#include "state/screen_services.h"
#include "state/tile_codes.h"

namespace kestrane {
namespace {

// Moves computer units from one STANJE to the next and their groups from zone to zone.
// CheckRailEnd and CheckZoneArrival run after a move and settle whether the unit has arrived,
// while FollowRail and AircraftPatrolPoint run before it and set the goal. For a zone change,
// ShouldChangeZone decides, ChangeZone rewrites the group record, and SendGroupToZone then copies
// the zone and its centre to the members, so the calls must keep that order. A unit's SEKTOR has
// meaning only together with its group's zone.
constexpr int kPortZoneSize = 6;
constexpr int kLinkSlots = 5;
constexpr int kZoneChangeDraws = 99;
constexpr int kLongStayTurns = 12;
constexpr int kArrivalReach = 3;

int Rows(const ZoneRecord& z) {
    return std::min<int>(z.SectorCount, kMaxSectors);
}

// The sector a unit patrols: sector SEKTOR of its group's zone, when both exist.
const SectorRecord* UnitSector(const GameState& s, const UnitRecord& u, int* zoneOut = nullptr) {
    // Any number outside its table gives nullptr, on which the callers leave the unit as it is.
    // The zone is written to zoneOut only on success.
    if (!IsGroupNumber(u.GRUPA)) return nullptr;
    const int z = GroupWorkingZone(s, u.GRUPA);
    if (!IsZoneNumber(z)) return nullptr;
    const ZoneRecord& zone = s.Zones[z];
    if (u.SEKTOR < 1 || u.SEKTOR > Rows(zone)) return nullptr;
    if (zoneOut) *zoneOut = z;
    return &zone.Sectors[u.SEKTOR];
}

bool Within(int a, int b, int d) {
    return std::abs(a - b) <= d;
}
// v is near w: from w - 3 (not below 0) to w + 3.
bool Near(long v, long w) {
    // For w = 20 the band is 17 to 23; for w = 2 it is 0 to 5, since the lower bound is cut at 0.
    return NonNegative(static_cast<int>(w) - 3) <= v && v <= w + 3;
}

void SetGoal(UnitRecord& u, long x, long y) {
    u.X3 = static_cast<std::uint8_t>(x);
    u.Y3 = static_cast<std::uint16_t>(y);
}

// Has to run while GroupZone still names the old zone, because the sector is looked up there.
// Called after the switch, it would free a sector of the new zone and leave the old one occupied.
void ReleaseSector(GameState& s, GroupRecord& g) {
    if (IsZoneNumber(g.GroupZone) && g.GroupSector >= 1 && g.GroupSector <= kMaxSectors)
        s.Zones[g.GroupZone].Sectors[g.GroupSector].OccupyingGroup = 0;
    g.GroupSector = 0;
}

// A link that a group of that size may move to: a real, non-port zone with room to spare.
bool LinkHasRoom(const GameState& s, int link, int groupSize, bool skipPortZones) {
    if (link == 0 || !IsZoneNumber(link)) return false;
    if (skipPortZones && s.Zones[link].Size == kPortZoneSize) return false;
    // The 1 stands for the arriving group, and the strict comparison keeps one sector more than
    // there are groups. A zone of 4 sectors accepts a third group (2 + 1 < 4) but not a fourth (3
    // + 1 < 4 fails). Groups still under way count too, since GroupZone changes before they sail.
    return GroupsInZone(s, link) + 1 < s.Zones[link].SectorCount && HasFittingSector(s, link, groupSize);
}

void DeveloperMessage(Game& game, const std::string& text) {
    if (game.globals.GFINALE == 0) game.Screen().ShowMessageBox(text);
}

}  // namespace

ZoneCentre CentreOfZone(const GameState& s, int zone) {
    if (!IsZoneNumber(zone)) return {};
    const ZoneRecord& z = s.Zones[zone];
    // Integer division rounds an odd size down: origin 10 and size 15 give 17.
    return {z.OriginX + z.Size / 2, z.OriginY + z.Size / 2};
}

int PortlessZoneCount(const GameState& s) {
    int n = 0;
    for (int z = StartZoneCount + 1; z <= std::min<int>(s.ZoneCount + StartZoneCount, MaxZones); ++z)
        if (s.Zones[z].ZonePort == 0) ++n;
    return n;
}

int GroupsInZone(const GameState& s, int z) {
    int n = 0;
    for (int g = 1; g <= std::min<int>(s.GroupCount, MaxGroups); ++g)
        if (s.Groups[g].GroupZone == z) ++n;
    return n;
}

bool HasFittingSector(const GameState& s, int z, int groupSize) {
    if (!IsZoneNumber(z)) return false;
    const ZoneRecord& zone = s.Zones[z];
    for (int i = 1; i <= Rows(zone); ++i)
        if (zone.Sectors[i].OccupyingGroup == 0 && zone.Sectors[i].VELICINA >= groupSize) return true;
    return false;
}

void CheckRailEnd(GameState& s, UnitId unit) {
    UnitRecord& u = s.Units[unit];
    const SectorRecord* sector = UnitSector(s, u);
    if (!sector) return;
    bool reached = false;
    // On an H rail only the row counts, so a ship that meets the row midway starts its patrol
    // there, and V does the same with the column. K needs both coordinates. Any other type leaves
    // the unit in its present state.
    switch (sector->SectorType) {
        case 'H':
            reached = Within(u.Y, u.Y3, 1);
            break;
        case 'V':
            reached = Within(u.X, u.X3, 1);
            break;
        case 'K':
            reached = Within(u.X, u.X3, 2) && Within(u.Y, u.Y3, 2);
            break;
        default:
            break;
    }
    if (reached) u.STANJE = StatePatrol;
}

void FollowRail(GameState& s, UnitId unit) {
    UnitRecord& u = s.Units[unit];
    int z = 0;
    const SectorRecord* sector = UnitSector(s, u, &z);
    if (!sector || u.SINA < 1 || u.SINA > 3) return;
    // The ends of H and V rails are widened by 2 cells in a zone without a port and by 1 in a zone
    // with one.
    const int t = s.Zones[z].ZonePort == 0 ? 2 : 1;
    const RailRecord& r = sector->Rails[u.SINA];
    const long a = r.EKS0X, b = r.EKS0Y, c = r.EKS1X, d = r.EKS1Y;
    bool atFirst = false, atSecond = false;
    switch (sector->SectorType) {
        case 'H':
            // Passing the end counts as reaching it, which relies on EKS0 being the lower end.
            // With ends at 10 and 30 and t = 2, the first is reached at X 12 or less and the
            // second at X 28 or more.
            atFirst = u.X <= a + t && Near(u.Y, b);
            atSecond = u.X >= c - t && Near(u.Y, d);
            break;
        case 'V':
            atFirst = u.Y <= b + t && Near(u.X, a);
            atSecond = u.Y >= d - t && Near(u.X, c);
            break;
        case 'K':
            atFirst = Near(u.X, a) && Near(u.Y, b);
            atSecond = Near(u.X, c) && Near(u.Y, d);
            break;
        default:
            return;
    }
    // Capped at 255 so that the count cannot wrap to 0; the enemy phase compares it with its pass
    // limit to decide on a new sector.
    auto pass = [&u] { u.AlertCount = static_cast<std::uint8_t>(std::min(255, u.AlertCount + 1)); };
    if (atFirst) {
        SetGoal(u, c, d);
        pass();
    }
    // Tested independently of the first end. On a rail so short that both hold, this goal replaces
    // the one just set and two passes are counted.
    if (atSecond) {
        SetGoal(u, a, b);
        pass();
    }
}

void CheckZoneArrival(GameState& s, UnitId unit) {
    UnitRecord& u = s.Units[unit];
    int wide = 0;
    for (int z = StartZoneCount + 1; z <= std::min<int>(s.ZoneCount + StartZoneCount, MaxZones); ++z)
        if (s.Zones[z].Size != kPortZoneSize) ++wide;
    // With a single zone that is not port-sized, the unit counts as arrived wherever it stands,
    // and the port test below is not reached.
    if (wide == 1) {
        if (u.STANJE != StateHold) u.STANJE = StateInZone;
        return;
    }
    if (!Within(u.X, u.X3, kArrivalReach) || !Within(u.Y, u.Y3, kArrivalReach)) return;
    u.STANJE = StateInZone;
    if (!IsZoneNumber(u.ZONA)) return;
    const int port = s.Zones[u.ZONA].ZonePort;
    // The port number is checked before it is used as an index. A port held by the player replaces
    // the state set above.
    if (port >= 1 && port <= std::min(s.PortCount(), MaxPorts) && s.Ports[port].Owner == OwnerPlayer)
        u.STANJE = StateToZonePort;
}

void AircraftPatrolPoint(Game& game, UnitId unit) {
    GameState& s = game.state;
    UnitRecord& u = s.Units[unit];
    const int speed = u.Speed;
    for (int draw = 0; draw < kPatrolPointDraws; ++draw) {
        game.random.Randomize();
        const int d = game.random.Next(2) + 1;
        // k = 1 moves along X, 2 along Y and 3 diagonally, while d = 2 halves the step. Speed 9
        // with d = 2, k = 3, sx = 1 and sy = -1 gives (+4, -4), as the division drops the
        // fraction.
        const int k = game.random.Next(3) + 1;
        const int sx = game.random.Next(2) == 0 ? 1 : -1;
        const int sy = game.random.Next(2) == 0 ? 1 : -1;
        const int dx = k == 2 ? 0 : sx * speed / d;
        const int dy = k == 1 ? 0 : (k == 2 ? sx : sy) * speed / d;
        const int x = u.X + dx, y = u.Y + dy;
        // The map bounds are tested first so that the terrain is read only for cells on the map. A
        // rejected cell costs one draw.
        if (x < 1 || x > s.MapWidth || y < 1 || y > s.MapHeight) continue;
        if (DecodeTerrainCell(s, x, y).IsLand == 1) continue;
        SetGoal(u, x, y);
        return;
    }
    // Nothing but land and map edge around: the aircraft scans from where it stands.
    SetGoal(u, u.X, u.Y);
}

bool ZoneWithRoom(const GameState& s, UnitId unit) {
    const UnitRecord& u = s.Units[unit];
    if (!IsGroupNumber(u.GRUPA)) return false;
    const GroupRecord& g = s.Groups[u.GRUPA];
    if (!IsZoneNumber(g.GroupZone)) return false;
    const ZoneRecord& zone = s.Zones[g.GroupZone];
    // Port-sized zones count as room here but are refused in ChangeZone, so true does not promise
    // that the group will move.
    for (int k = 1; k <= kLinkSlots; ++k)
        if (LinkHasRoom(s, zone.Links[k], g.GroupSize, false)) return true;
    return false;
}

bool ShouldChangeZone(Game& game, UnitId unit) {
    GameState& s = game.state;
    const UnitRecord& u = s.Units[unit];
    if (!IsGroupNumber(u.GRUPA)) return false;
    const GroupRecord& g = s.Groups[u.GRUPA];
    const int z = g.GroupZone;
    if (!IsZoneNumber(z) || s.Zones[z].ZonePort != 0) return false;
    const int portless = PortlessZoneCount(s);
    const bool startZone = z <= StartZoneCount;
    // A group in a start zone wants to leave at once. Elsewhere it takes more than 12 turns, so 13
    // is the first that counts, and a second portless zone; on turn 1 a coin toss can also send it
    // off.
    bool want = startZone || (g.TurnsInZone > kLongStayTurns && portless > 1);
    if (!want && portless > 1 && s.GVREME == 1 && !startZone) {
        game.random.Randomize();
        want = game.random.Next(2) == 1;
    }
    return want && ZoneWithRoom(s, unit);
}

void ChangeZone(Game& game, UnitId unit) {
    GameState& s = game.state;
    const UnitRecord& u = s.Units[unit];
    if (!IsGroupNumber(u.GRUPA)) return;
    GroupRecord& g = s.Groups[u.GRUPA];
    const int z = g.GroupZone;
    if (!IsZoneNumber(z)) return;
    const ZoneRecord& zone = s.Zones[z];
    int n = 0;
    for (int k = 1; k <= kLinkSlots; ++k) {
        const int link = zone.Links[k];
        if (link != 0 && IsZoneNumber(link) && s.Zones[link].Size != kPortZoneSize) ++n;
    }
    if (n == 0) {
        DeveloperMessage(game, "NEMA VEZU ZA DRUGU ZONU,OSTAJE U STROJ");
        return;
    }
    // Draws may repeat a link, so the limit is what ends the loop when no link qualifies.
    for (int draw = 0; draw < kZoneChangeDraws; ++draw) {
        game.random.Randomize();
        // Slots are counted over all five, so only the first n can be drawn.
        const int link = zone.Links[game.random.Next(n) + 1];
        if (!LinkHasRoom(s, link, g.GroupSize, true)) continue;
        ReleaseSector(s, g);
        g.PreviousZone = static_cast<std::uint8_t>(z);
        g.GroupZone = static_cast<std::uint8_t>(link);
        g.TurnsInZone = 0;
        return;
    }
    DeveloperMessage(game, "OSTAJE U STROJ ZONI " + std::to_string(z));
    // The group stays and keeps its sector, but its stay is counted from 0 again, which holds back
    // the long-stay rule.
    g.PreviousZone = static_cast<std::uint8_t>(z);
    g.TurnsInZone = 0;
}

void SendGroupToZone(GameState& s, int g) {
    if (!IsGroupNumber(g)) return;
    const GroupRecord& group = s.Groups[g];
    // An invalid zone gives (0, 0), which the enemy phase treats as no goal.
    const ZoneCentre centre = CentreOfZone(s, group.GroupZone);
    for (int k = 1; k <= MaxGroupSize; ++k) {
        const UnitId id = group.BRODOVI[k];
        if (!IsUnitId(id) || s.Units[id].Alive == 0) continue;
        UnitRecord& u = s.Units[id];
        u.STANJE = StateToZone;
        u.AlertCount = 0;
        // CheckZoneArrival and the trip to the zone's port read ZONA from the unit and not from
        // the group, so it has to follow the group's zone.
        u.ZONA = group.GroupZone;
        SetGoal(u, centre.x, centre.y);
    }
}

}  // namespace kestrane
