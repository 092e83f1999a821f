// Computer groups (U_GRUPE): group records, sectors held by groups, rails and rail targets.
// Writes the group records, OccupyingGroup of sectors and the members' STANJE, SEKTOR, SINA,
// AlertCount and goal (X3, Y3).
#include "engine/enemy_groups.h"

#include <algorithm>
#include <vector>

#include "state/screen_services.h"
#include "state/unit_families.h"

namespace kestrane {
namespace {

// Fills the group records from the units, gives each group a sector, and gives its ships a rail
// and a goal inside that sector. Data runs from GRUPA through BRODOVI to SINA, X3 and Y3, so
// BuildEnemyGroups has to come before the rest. AssignSector calls AssignRails itself, while
// SetRailTargets is a separate later step that reads the GroupSector and SINA they leave behind.
// OccupyingGroup in the sector and GroupSector in the group record the same claim from both sides,
// so a change to one needs the other.
constexpr std::uint8_t kStateToRail = 1;
constexpr std::uint8_t kStateHold = 20;
constexpr const char* kNoZoneMessage =
    "MZ40 GRuSEKT;DODELA SKTORA GRUPI KORISTI STARU ZONU;ISKORISTICU BROJ ZONJE IZ SAMOG OBJ";

bool ValidZone(int z) {
    return z >= 1 && z <= MaxZones;
}

// Sectors of zone z that are free and have room for the group.
std::vector<int> FittingSectors(const GameState& s, int z, int groupSize) {
    std::vector<int> fit;
    if (!ValidZone(z)) return fit;
    const ZoneRecord& zone = s.Zones[z];
    for (int i = 1; i <= std::min<int>(zone.SectorCount, 30); ++i)
        if (zone.Sectors[i].OccupyingGroup == 0 && zone.Sectors[i].VELICINA >= groupSize) fit.push_back(i);
    return fit;
}

long Square(long v) {
    return v * v;
}

}  // namespace

void BuildEnemyGroups(GameState& s) {
    const std::uint8_t alliance = NationAlliance(s.ComputerNation);
    for (int i = 1; i <= std::min<int>(s.ComputerUnitCount, SideSlotCount); ++i) {
        const UnitId id = ComputerUnitId(i);
        const UnitRecord& u = s.Units[id];
        if (BatteryClasses.Has(u.TIP) || u.Alive == 0) continue;
        if (u.GRUPA < 1 || u.GRUPA > MaxGroups) continue;
        GroupRecord& g = s.Groups[u.GRUPA];
        // The search stops at the first zero, so members fill the slots from 1 upward in unit
        // order. Without a reset, a second run would enter the same ships again behind the first
        // entries.
        int slot = 1;
        while (slot <= MaxGroupSize && g.BRODOVI[slot] != 0) ++slot;
        if (slot > MaxGroupSize) continue;
        g.BRODOVI[slot] = id;
        ++g.GroupSize;
        // The loop does not stop at a match: if several start zones carry the alliance, the
        // highest number wins, and with none the group's zone stays as it was.
        for (int z = 1; z <= StartZoneCount; ++z)
            if (s.Zones[z].StartAlliance == alliance) {
                g.GroupZone = static_cast<std::uint8_t>(z);
                g.PreviousZone = static_cast<std::uint8_t>(z);
            }
    }
}

int GroupWorkingZone(const GameState& s, int g) {
    const GroupRecord& group = s.Groups[g];
    if (group.GroupZone != 0) return group.GroupZone;
    const UnitId first = group.BRODOVI[1];
    return IsUnitId(first) ? s.Units[first].ZONA : 0;
}

void AssignSector(Game& game, int g) {
    GameState& s = game.state;
    GroupRecord& group = s.Groups[g];
    if (group.GroupZone == 0 && game.globals.GFINALE == 0) game.Screen().ShowMessageBox(kNoZoneMessage);
    const int z = GroupWorkingZone(s, g);
    // Tested before the old sector is released, so the group's own sector still counts as taken. A
    // group with no other fitting sector goes on hold and keeps its claim.
    if (FittingSectors(s, z, group.GroupSize).empty()) {
        for (int k = 1; k <= MaxGroupSize; ++k)
            if (IsUnitId(group.BRODOVI[k])) s.Units[group.BRODOVI[k]].STANJE = kStateHold;
        return;
    }
    ZoneRecord& zone = s.Zones[z];
    // GroupSector is read as a sector of the present zone. That holds because ChangeZone frees the
    // sector and zeroes the number before it switches zones.
    if (group.GroupSector != 0 && group.GroupSector <= 30) zone.Sectors[group.GroupSector].OccupyingGroup = 0;
    // A uniform draw among the fitting sectors, the one just released included.
    const std::vector<int> fit = FittingSectors(s, z, group.GroupSize);
    game.random.Randomize();
    const int sector = fit[static_cast<std::size_t>(game.random.Next(static_cast<int>(fit.size())))];
    group.GroupSector = static_cast<std::uint8_t>(sector);
    zone.Sectors[sector].OccupyingGroup = static_cast<std::uint8_t>(g);
    AssignRails(s, g);
}

void AssignRails(GameState& s, int g) {
    const GroupRecord& group = s.Groups[g];
    int n = 0, weight = 0;
    for (int k = 1; k <= MaxGroupSize; ++k) {
        const UnitId id = group.BRODOVI[k];
        if (id == 0) continue;
        ++n;
        const int cls = s.Units[id].TIP;
        // Two small ships weigh 2 and take rails 1 and 2; a small ship with a two-cell ship weighs
        // 3, which moves the second member out to rail 3.
        weight += OneCellShipClasses.Has(cls) ? 1 : TwoCellClasses.Has(cls) ? 2 : 0;
    }
    if (n == 0) return;
    s.Units[group.BRODOVI[1]].SINA = 1;
    if (n == 2) s.Units[group.BRODOVI[2]].SINA = weight >= 3 ? 3 : 2;
    if (n == 3 && weight >= 3) {
        s.Units[group.BRODOVI[2]].SINA = 2;
        s.Units[group.BRODOVI[3]].SINA = 3;
    }
}

void SetRailTargets(Game& game, int g) {
    GameState& s = game.state;
    const GroupRecord& group = s.Groups[g];
    const int z = GroupWorkingZone(s, g);
    const int sector = group.GroupSector;
    if (!ValidZone(z) || sector < 1 || sector > 30) return;
    const SectorRecord& sec = s.Zones[z].Sectors[sector];
    for (int k = 1; k <= MaxGroupSize; ++k) {
        const UnitId id = group.BRODOVI[k];
        if (id == 0) continue;
        UnitRecord& u = s.Units[id];
        // Members on hold keep their state but still receive the sector and the goal.
        if (u.STANJE != kStateHold) u.STANJE = kStateToRail;
        u.SEKTOR = static_cast<std::uint8_t>(sector);
        u.AlertCount = 0;
        if (u.SINA < 1 || u.SINA > 3) u.SINA = 1;
        const RailRecord& rail = sec.Rails[u.SINA];
        const long d0 = Square(rail.EKS0X - u.X) + Square(rail.EKS0Y - u.Y);
        const long d1 = Square(rail.EKS1X - u.X) + Square(rail.EKS1Y - u.Y);
        // Squared distances are enough for a comparison. A ship at (10, 5) on a rail from (8, 5)
        // to (20, 5) gets 4 and 100, so it heads for (20, 5); a tie goes to the EKS0 end.
        const bool farEnd = d1 > d0;
        u.X3 = static_cast<std::uint8_t>(farEnd ? rail.EKS1X : rail.EKS0X);
        u.Y3 = static_cast<std::uint16_t>(farEnd ? rail.EKS1Y : rail.EKS0Y);
    }
}

}  // namespace kestrane
