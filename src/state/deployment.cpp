// Deployment (U_RASPORED): rearranges both fleets after they were created in their start
// blocks. Writes unit positions and headings, MapGrid, the deployed units' ZONA and STANJE,
// and the zone and age of the groups it moves. Draws that may never succeed on some data are
// made among the qualifying choices only, so every search ends.
#include "state/deployment.h"

#include <algorithm>
#include <array>
#include <vector>

#include "state/port_batteries.h"
#include "state/tile_codes.h"
#include "state/unit_creation.h"
#include "state/unit_families.h"

namespace kestrane {
namespace {

// Ships, groups and planes get new positions through shared state: unit records, group records and
// MapGrid. A grid cell holds either a tile code or a unit id, and a unit on the grid keeps the
// tile it covers in POZADINA, so it must be lifted off its old cell before it is set on a new one.
// Dispersal and port guarding both draw on groups still in a start zone. Dispersal gives its
// groups zones above that range, so they can no longer be chosen as guards afterwards.
constexpr int kFirstRealZone = StartZoneCount + 1;
constexpr int kPortZoneSize = 6;
constexpr int kSpecialTriples = 6;
constexpr int kPlaneHeading = North;

struct Offset {
    int dx, dy;
};
// One step in the direction of each heading; a rear half stands one step behind its front.
constexpr std::array<Offset, 8> kHeadingStep = {
    {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

bool OnMap(const GameState& s, int x, int y) {
    // Coordinates count from 1. Both the mission's map size and the grid's own range must hold,
    // since callers index the grid after this test.
    return x >= 1 && y >= 1 && x <= s.MapWidth && y <= s.MapHeight && decltype(s.MapGrid)::InRange(x, y);
}

bool HoldsUnit(const GameState& s, int x, int y) {
    // Values from PlayerIdBase up are unit ids; lower ones are tile codes.
    return s.MapGrid(x, y) >= PlayerIdBase;
}

bool FreeForShip(const GameState& s, int x, int y) {
    // OnMap must stay first, because the other two tests read the cell.
    return OnMap(s, x, y) && !HoldsUnit(s, x, y) && DecodeTerrainCell(s, x, y).IsLand == 0;
}

int PlayerObjectiveKind(const GameState& s) {
    return s.MissionObjectives[1].Kind;
}
bool IsPortObjective(int kind) {
    return kind == ConquerMajorPorts || kind == DefendMajorPorts;
}

// Takes one record off its cell, giving the cell back the tile it kept.
void LiftOffCell(GameState& s, UnitId id) {
    UnitRecord& u = s.Units[id];
    // An X of 0 means the unit has no cell, so there is nothing to give back.
    if (u.X == 0 || !OnMap(s, u.X, u.Y)) return;
    // Restores the tile only while the cell still shows this id; otherwise another unit's entry
    // would be overwritten.
    if (s.MapGrid(u.X, u.Y) == id) s.MapGrid(u.X, u.Y) = u.POZADINA;
}

// The unit must already be off the grid. Called for a unit still on (x, y), this would save the
// unit's own id as its background tile.
void SetOnCell(GameState& s, UnitId id, int x, int y, int heading) {
    UnitRecord& u = s.Units[id];
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.Heading = static_cast<std::uint8_t>(heading);
    // The tile has to be saved before the id replaces it on the next line.
    u.POZADINA = s.MapGrid(x, y);
    s.MapGrid(x, y) = id;
}

// Moves a unit (and the rear half of a two-cell ship, to the cell behind it) to (x, y).
void MoveUnit(GameState& s, UnitId id, int x, int y, int heading) {
    const bool twoCell = IsTwoCellClass(s.Units[id].TIP);
    // Both halves come off before either is set down, because old and new cells can overlap. When
    // a ship moves one cell ahead, its rear half lands on the old front cell and would otherwise
    // save the front's id as a tile.
    LiftOffCell(s, id);
    if (twoCell) LiftOffCell(s, RearHalfOf(id));
    SetOnCell(s, id, x, y, heading);
    if (twoCell) {
        const Offset back = kHeadingStep[static_cast<std::size_t>(heading & 7)];
        // Heading 2 steps (0, 1), so a ship with its front at (10, 8) has its rear half at (10,
        // 7). The caller must have checked that this cell is on the map.
        SetOnCell(s, RearHalfOf(id), x - back.dx, y - back.dy, heading);
    }
}

bool InStartZone(const GroupRecord& g) {
    return g.GroupZone >= 1 && g.GroupZone <= StartZoneCount;
}

// The first member stands for the whole group. The result is -1 when that slot holds no unit, and
// callers test for it before asking about class sets.
int LeaderClass(const GameState& s, const GroupRecord& g) {
    return IsUnitId(g.BRODOVI[1]) ? s.Units[g.BRODOVI[1]].TIP : -1;
}

// Real zones are numbered after the start zones, so the last number is the sum of both counts,
// held within the zone table.
int LastRealZone(const GameState& s) {
    return std::min<int>(s.ZoneCount + StartZoneCount, MaxZones);
}

// The list must not be empty, and callers check that first. The result refers into the list, so a
// caller that changes the list afterwards needs its own copy.
template <typename T>
const T& Pick(Game& game, const std::vector<T>& choices) {
    game.random.Randomize();
    return choices[static_cast<std::size_t>(game.random.Next(static_cast<int>(choices.size())))];
}

// ---- Dispersal ------------------------------------------------------------------------------

bool SelectedForDispersal(const GameState& s, const GroupRecord& g) {
    const int cls = LeaderClass(s, g);
    if (cls < 0 || IsPlaneClass(cls)) return false;
    for (int selector : {s.CurrentScenario.DispersalClass1, s.CurrentScenario.DispersalClass2}) {
        // A selector of 0 gives no range and so matches nothing; a group qualifies when either
        // selector covers its leader.
        const auto range = DispersalClassRange(selector);
        if (range && cls >= range->first && cls <= range->second) return true;
    }
    return false;
}

struct Cell {
    int x = 0, y = 0;
};

// Every (sign, distance) draw around the centre that lands on a usable cell, once per draw, so
// a pick among them is the draw repeated until it succeeds.
std::vector<Cell> ScatterCells(const GameState& s, UnitId id, Cell centre, int reach) {
    const bool twoCell = IsTwoCellClass(s.Units[id].TIP);
    std::vector<Cell> cells;
    // With a distance of 0 both signs give the same cell, so a free centre is listed four times
    // and a free cell on its axes twice. These repeats carry the odds of the separate draws;
    // removing them would make the centre less likely.
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
            for (int dx = 0; dx <= reach; ++dx)
                for (int dy = 0; dy <= reach; ++dy) {
                    const int x = centre.x + sx * dx, y = centre.y + sy * dy;
                    // The last column and row are left out as well: on a map 60 wide, x ends at
                    // 59.
                    if (x <= 0 || y <= 0 || x >= s.MapWidth || y >= s.MapHeight) continue;
                    // The second cell is the one above, because ScatterMember sets the ship down
                    // facing south.
                    if (!FreeForShip(s, x, y) || (twoCell && !FreeForShip(s, x, y - 1))) continue;
                    cells.push_back({x, y});
                }
    return cells;
}

void ScatterMember(Game& game, UnitId id, int zone, Cell centre, int reach) {
    GameState& s = game.state;
    // The ship is still on the grid while the list is built, so its present cell counts as
    // occupied.
    const std::vector<Cell> cells = ScatterCells(s, id, centre, reach);
    if (cells.empty()) return;  // no room near the centre: the ship stays in its start block
    const Cell c = Pick(game, cells);
    MoveUnit(s, id, c.x, c.y, South);
    s.Units[id].ZONA = static_cast<std::uint8_t>(zone);
    s.Units[id].STANJE = kStatePatrol;
}

// ---- Port guards -----------------------------------------------------------------------------

bool CanGuardPort(const GameState& s, const GroupRecord& g) {
    // Only a group waiting in a start zone that has no port may be sent away.
    if (!InStartZone(g) || s.Zones[g.GroupZone].ZonePort != 0) return false;
    const int leader = LeaderClass(s, g);
    if (leader < 0 || SubmarineClasses.Has(leader) || IsPlaneClass(leader)) return false;
    // One transport in any slot rules out the whole group, not just a transport as leader.
    for (int k = 1; k <= MaxGroupSize; ++k)
        if (IsUnitId(g.BRODOVI[k]) && TransportClasses.Has(s.Units[g.BRODOVI[k]].TIP)) return false;
    return true;
}

// Where a member's search begins, counted from the zone's origin, and the direction it takes along
// the row.
struct StationStart {
    int dx, dy, step;
};
// Members 1..3 as given; a fourth starts in the zone's fourth row and column, stepping west.
constexpr std::array<StationStart, MaxGroupSize> kStationStarts = {
    {{1, 1, 1}, {4, 1, -1}, {1, 4, 1}, {4, 4, -1}}};

// ---- Planes ----------------------------------------------------------------------------------

int PortSide(UnitId id) {
    return IsComputerId(id) ? OwnerComputer : OwnerPlayer;
}

// For a based plane ZONA holds a port number, not a zone, which is why it is compared with the
// port here.
int PlanesBasedAt(const GameState& s, int side, int port) {
    const UnitId base = side == OwnerComputer ? ComputerIdBase : PlayerIdBase;
    int n = 0;
    for (int slot = 1; slot <= SideSlotCount; ++slot) {
        const UnitRecord& u = s.Units[base + slot];
        if (u.Alive != 0 && IsPlaneClass(u.TIP) && u.ZONA == port) ++n;
    }
    return n;
}

// Takes the list by value because the search uses it up: a port without room is erased, so there
// are at most as many tries as ports. The unit is changed only on success.
bool BaseAtOneOf(Game& game, UnitId id, std::vector<int> ports) {
    GameState& s = game.state;
    while (!ports.empty()) {
        const int p = Pick(game, ports);
        const GridCell cell = RandomFreeCellNear(game, s.Ports[p].x, s.Ports[p].y, 3);
        // An x of 0 is the answer for no free cell near the port.
        if (cell.x > 0) {
            s.Units[id].ZONA = static_cast<std::uint8_t>(p);
            PutUnitOnCell(s, id, cell.x, cell.y);
            return true;
        }
        std::erase(ports, p);
    }
    return false;
}

void BaseSidePlanes(Game& game, UnitId base, int count) {
    int k = 0;
    for (int slot = 1; slot <= std::min(count, SideSlotCount); ++slot) {
        const UnitId id = static_cast<UnitId>(base + slot);
        const UnitRecord& u = game.state.Units[id];
        // k counts living planes, not slots: with plane, ship, plane in slots 1 to 3, the planes
        // are numbers 1 and 2.
        if (u.Alive != 0 && IsPlaneClass(u.TIP)) PlaceUnitNearPort(game, id, ++k);
    }
}

}  // namespace

std::optional<std::pair<int, int>> DispersalClassRange(int v) {
    if (v >= 1 && v <= 100) return std::make_pair(v, v);
    // A block of ten classes: 115 gives 15 to 24.
    if (v >= 101 && v <= 200) return std::make_pair(v - 100, v - 91);
    if (v == 210) return std::make_pair(10, 49);
    return std::nullopt;
}

void PlaceSpecialUnits(Game& game) {
    GameState& s = game.state;
    const ScenarioRecord& sc = s.CurrentScenario;
    if (sc.SpecialPlacements[0].x == 0) return;
    std::vector<UnitId> taken;
    const int heading = sc.SpecialHeading & 7;
    for (int i = 0; i < kSpecialTriples; ++i) {
        const ScenarioPlacement& p = sc.SpecialPlacements[static_cast<std::size_t>(i)];
        if (p.x == 0) continue;
        int x = p.x;
        const int y = p.y;
        if (OnMap(s, x, y) && HoldsUnit(s, x, y)) ++x;
        UnitId chosen = 0;
        for (int slot = 1; slot <= std::min<int>(s.BrBROD, SideSlotCount) && chosen == 0; ++slot) {
            const UnitId id = PlayerUnitId(slot);
            const UnitRecord& u = s.Units[id];
            if (u.Alive != 0 && u.TIP == p.Class && std::find(taken.begin(), taken.end(), id) == taken.end())
                chosen = id;
        }
        if (chosen == 0) continue;
        const Offset back = kHeadingStep[static_cast<std::size_t>(heading)];
        const bool twoCell = IsTwoCellClass(p.Class);
        // A cell off the map would be written outside the map layers, and a cell of another unit
        // would hide that unit: such a triple is skipped and the ship stays where it is.
        if (!OnMap(s, x, y) || (twoCell && !OnMap(s, x - back.dx, y - back.dy))) continue;
        const auto holdsOther = [&](int cx, int cy) {
            return HoldsUnit(s, cx, cy) && s.MapGrid(cx, cy) != chosen &&
                   s.MapGrid(cx, cy) != RearHalfOf(chosen);
        };
        if (holdsOther(x, y) || (twoCell && holdsOther(x - back.dx, y - back.dy))) continue;
        taken.push_back(chosen);
        MoveUnit(s, chosen, x, y, heading);
    }
}

void DisperseComputerGroups(Game& game) {
    GameState& s = game.state;
    const ScenarioRecord& sc = s.CurrentScenario;
    if (sc.DispersalClass1 == 0 && sc.DispersalClass2 == 0) return;
    // The groups are listed before the first move, since moving a group changes the zone this test
    // reads.
    std::vector<int> eligible;
    for (int g = 1; g <= std::min<int>(s.GroupCount, MaxGroups); ++g)
        if (InStartZone(s.Groups[g]) && SelectedForDispersal(s, s.Groups[g])) eligible.push_back(g);
    if (eligible.empty()) return;

    // With a single real zone there is nothing to draw: every eligible group goes there, with a
    // wider scatter and no quota.
    const bool single = s.ZoneCount == 1;
    int zonesToFill = single ? 1 : 0;
    if (!single)
        for (int z = kFirstRealZone; z <= LastRealZone(s); ++z)
            if (s.Zones[z].Size > kPortZoneSize) ++zonesToFill;
    if (zonesToFill == 0) return;  // every real zone is a port zone: the groups stay at the start
    // An even share, rounded down but at least 1, so that fewer groups than zones can still be
    // placed.
    int quota = std::max(1, static_cast<int>(eligible.size()) / zonesToFill);
    // Groups sent to each zone, indexed by zone number, hence the extra element.
    std::array<int, MaxZones + 1> counter{};
    int assigned = 0;
    const int reach = single ? 5 : 4;

    for (int g : eligible) {
        int zone = kFirstRealZone;
        if (!single) {
            std::vector<int> open;
            for (int z = kFirstRealZone; z <= LastRealZone(s); ++z)
                if (s.Zones[z].Size != kPortZoneSize && counter[static_cast<std::size_t>(z)] < quota)
                    open.push_back(z);
            if (open.empty()) continue;
            zone = Pick(game, open);
            ++counter[static_cast<std::size_t>(zone)];
            // Raises the share once all places are filled. Ten groups over four zones start with a
            // quota of 2; after the eighth it becomes 3, which opens the zones again for the last
            // two.
            if (++assigned == quota * zonesToFill) ++quota;
        }
        GroupRecord& group = s.Groups[g];
        group.GroupZone = static_cast<std::uint8_t>(zone);
        group.PreviousZone = static_cast<std::uint8_t>(zone);
        group.T = 0;
        const ZoneRecord& z = s.Zones[zone];
        // The half is rounded down: origin 20 with size 9 gives 24.
        const Cell centre{z.OriginX + z.Size / 2, z.OriginY + z.Size / 2};
        for (int k = 1; k <= MaxGroupSize; ++k)
            if (IsUnitId(group.BRODOVI[k])) ScatterMember(game, group.BRODOVI[k], zone, centre, reach);
    }
}

// Ports are served in number order with at most one group each, so the lower numbers come first
// when groups run short.
void GuardComputerPorts(Game& game) {
    GameState& s = game.state;
    const int kind = PlayerObjectiveKind(s);
    // A port objective calls for guards by itself; under other objectives the scenario's PortGuard
    // must be set.
    if (s.PortCount() == 0 || (!IsPortObjective(kind) && s.CurrentScenario.PortGuard == 0)) return;
    for (int p = 1; p <= std::min(s.PortCount(), MaxPorts); ++p) {
        const PortRecord& port = s.Ports[p];
        if (port.Owner != OwnerComputer) continue;
        // StationGroup counts its cells from the zone's origin, so the zone must be in the table
        // and have one.
        if (port.Zone < 1 || port.Zone > MaxZones || s.Zones[port.Zone].OriginX == 0) continue;
        // Under a port objective only ports of class 1 get a guard; otherwise the class does not
        // matter.
        if (port.PortClass != 1 && IsPortObjective(kind)) continue;
        std::vector<int> groups;
        // Built anew for each port, because the group sent to the port before has changed its
        // zone.
        for (int g = 1; g <= std::min<int>(s.GroupCount, MaxGroups); ++g)
            if (CanGuardPort(s, s.Groups[g])) groups.push_back(g);
        if (groups.empty()) continue;  // no group left to send: the port stays unguarded
        const int g = Pick(game, groups);
        GroupRecord& group = s.Groups[g];
        // Must be set before StationGroup, which finds the zone through the group and passes it on
        // to the members.
        group.GroupZone = port.Zone;
        group.PreviousZone = port.Zone;
        group.T = 0;
        StationGroup(game, g);
    }
}

void StationGroup(Game& game, int g) {
    GameState& s = game.state;
    const GroupRecord& group = s.Groups[g];
    const ZoneRecord& zone = s.Zones[group.GroupZone];
    for (int k = 1; k <= MaxGroupSize; ++k) {
        const UnitId id = group.BRODOVI[k];
        if (!IsUnitId(id)) continue;
        // With the origin at (20, 30), member 1 searches east from (21, 31) and member 2 west from
        // (24, 31), so they close in on the same row from both ends.
        const StationStart start = kStationStarts[static_cast<std::size_t>(k - 1)];
        // These classes also need the cell one row up, where a rear half goes when the ship faces
        // south.
        const bool needsRow = s.Units[id].TIP > 46;
        const int y = zone.OriginY + start.dy;
        // Along the row until a free cell; a member that meets the map edge first stays put.
        for (int x = zone.OriginX + start.dx; OnMap(s, x, y); x += start.step) {
            if (FreeForShip(s, x, y) && (!needsRow || FreeForShip(s, x, y - 1))) {
                StationGroupMember(game, id, x, y);
                break;
            }
        }
    }
}

void StationGroupMember(Game& game, UnitId id, int x, int y) {
    GameState& s = game.state;
    UnitRecord& u = s.Units[id];
    const int g = u.GRUPA;
    MoveUnit(s, id, x, y, South);
    // A unit without a valid group number keeps the zone it had.
    u.ZONA = (g >= 1 && g <= MaxGroups) ? s.Groups[g].GroupZone : u.ZONA;
    u.STANJE = PlayerObjectiveKind(s) == ConquerMajorPorts ? kStateGuardPort : kStatePatrol;
}

void PlaceAircraftAtPorts(Game& game) {
    GameState& s = game.state;
    if (s.PortCount() == 0) return;
    // Each side is numbered from 1 on its own, so one side's planes do not use up the other's
    // first choices.
    BaseSidePlanes(game, PlayerIdBase, s.BrBROD);
    BaseSidePlanes(game, ComputerIdBase, s.ComputerUnitCount);
}

bool PlaceUnitNearPort(Game& game, UnitId id, int k) {
    const GameState& s = game.state;
    const int side = PortSide(id);
    std::vector<int> own, spread;
    for (int p = 1; p <= std::min(s.PortCount(), MaxPorts); ++p)
        if (s.Ports[p].Owner == side) own.push_back(p);
    // With three own ports, planes 1 to 3 look first for a port without a plane; from the fourth
    // on, every own port is open at once.
    const int owned = static_cast<int>(own.size());
    for (int p : own)
        if (k > owned || PlanesBasedAt(s, side, p) == 0) spread.push_back(p);
    // The first planes go to ports without a plane; when none of those has room, any own port.
    return BaseAtOneOf(game, id, spread) || BaseAtOneOf(game, id, own);
}

void PutUnitOnCell(GameState& s, UnitId id, int x, int y) {
    // A plane a group took along to its zone leaves that cell first.
    LiftOffCell(s, id);
    SetOnCell(s, id, x, y, kPlaneHeading);
}

}  // namespace kestrane
