// Unit creation (U_ELEMENTI): a unit's record from its class row and the player side's
// technology bonuses, its place in its side's start block, and its name. Touches only the
// unit's records, its cells and MissionScoreBase.
#include "state/unit_creation.h"

#include <array>
#include <optional>

#include "state/move_area.h"
#include "state/tech_bonus.h"
#include "state/tile_codes.h"
#include "state/unit_families.h"
#include "state/unit_names.h"

namespace kestrane {
namespace {

// Builds a unit in steps whose order matters: CreateUnit fills the record from the class row,
// PlaceNewUnit finds a ship its cells, and the name is drawn last, by the class code already
// stored. PlaceNewUnit picks a start block by alliance, TryPlaceInBlock scans it, and PutUnitOnMap
// writes both the record's position and the MapGrid cell, so the two stay in step. X equal to 0
// means off the map, since columns count from 1.
struct AllianceCodes {
    std::uint8_t own, ally;
};
// Nations 1..8: the alliance whose start block a nation uses, then the fallback ally.
constexpr std::array<AllianceCodes, 9> kStartAlliances = {{
    {0, 0},
    {1, 3},
    {2, 4},
    {3, 1},
    {4, 2},
    {1, 3},
    {3, 1},
    {3, 1},
    {2, 4},
}};

constexpr int kStartEdgeWest = 0;  // ships face east and the block fills from its west side
constexpr int kStartEdgeEast = 4;  // ships face west and the block fills from its east side
constexpr int kBlockSide = 6;
constexpr int kShiftColumns = 4;
constexpr int kPlacementAttempts = 3;
constexpr UnitId kLastBlockNationPlayerId = PlayerIdBase + 90;

struct StartBlock {
    int edge = kStartEdgeWest;
    int ox = 0, oy = 0;
};

// Class 1 lies in the one-cell range but is left out here, so it asks for two free cells like
// class 50, while IsTwoCellClass still gives it a single record.
bool IsOneCellShip(int cls) {
    return (cls != 1 && OneCellShipClasses.Has(cls)) || AuxiliaryClasses.Has(cls);
}

bool IsFreeForShip(const GameState& s, int x, int y) {
    if (x < 1 || y < 1 || x > s.MapWidth || y > s.MapHeight) return false;
    if (!decltype(s.MapGrid)::InRange(x, y)) return false;
    return s.MapGrid(x, y) < PlayerIdBase && DecodeTerrainCell(s, x, y).IsLand == 0;
}

// The last start pseudo-zone of the alliance, if any.
std::optional<StartBlock> StartBlockOf(const GameState& s, int alliance) {
    std::optional<StartBlock> found;
    for (int z = 1; z <= StartZoneCount; ++z) {
        const ZoneRecord& zone = s.Zones[z];
        // Alliance 0 stands for a nation outside 1..8; without this test it would match each zone
        // whose StartAlliance is 0.
        if (alliance != 0 && zone.StartAlliance == alliance)
            found = StartBlock{zone.Size == kStartEdgeEast ? kStartEdgeEast : kStartEdgeWest, zone.OriginX,
                               zone.OriginY};
    }
    return found;
}

bool TryPlaceInBlock(Game& game, UnitId id, const StartBlock& b) {
    const GameState& s = game.state;
    const int cls = s.Units[id].TIP;
    const bool east = b.edge == kStartEdgeEast;
    for (int i = 0; i < 3; ++i) {
        // Column pairs run from the block's own edge inwards: with ox 10 a west block tries x 10,
        // 12, 14 and an east block 14, 12, 10.
        const int dx = east ? 4 - 2 * i : 2 * i;
        for (int dy = 0; dy < kBlockSide; ++dy) {
            const int x = b.ox + dx, y = b.oy + dy;
            if (IsOneCellShip(cls)) {
                const int cx = IsFreeForShip(s, x, y) ? x : IsFreeForShip(s, x + 1, y) ? x + 1 : 0;
                if (cx == 0) continue;
                PutUnitOnMap(game, id, cx, y, 0, b.edge);
                return true;
            }
            if (!IsFreeForShip(s, x, y) || !IsFreeForShip(s, x + 1, y)) continue;
            // The front half is the one towards the heading: for x 12, a ship facing east has its
            // front on 13, one facing west on 12.
            const int front = east ? x : x + 1, rear = east ? x + 1 : x;
            PutUnitOnMap(game, id, front, y, 0, b.edge);
            if (IsTwoCellClass(cls)) PutUnitOnMap(game, RearHalfOf(id), rear, y, 0, b.edge);
            return true;
        }
    }
    return false;
}

}  // namespace

bool WaitsForPlacement(const GameState& s, UnitId id) {
    if (id <= PlayerIdBase || id > PlayerIdBase + SideSlotCount) return false;
    const UnitRecord& u = s.Units[id];
    return u.Alive != 0 && u.X == 0 && (IsPlaneClass(u.TIP) || IsBatteryClass(u.TIP));
}

int UnitsWaitingForPlacement(const GameState& s) {
    int n = 0;
    for (int slot = 1; slot <= SideSlotCount; ++slot) n += WaitsForPlacement(s, PlayerUnitId(slot)) ? 1 : 0;
    return n;
}

bool CreateUnit(Game& game, UnitId id, std::uint8_t classCode, std::uint8_t group, UnitNameLists* names) {
    GameState& s = game.state;
    const bool named = s.GameType >= DeathMatch && s.GameType <= Campaign;
    const int nation = NamingNation(s, id);
    UnitNameLists ownLists;
    const UnitNameList* list =
        named && nation >= 1 && nation <= 8 ? &(names ? *names : ownLists).For(game, nation) : nullptr;
    UnitRecord& u = s.Units[id];
    const UnitClassRecord& c = s.UnitClassTable[classCode];
    u.Alive = 1;
    u.TIP = classCode;
    // The player's side of the table for both sides: the computer's units are made only at
    // set-up, right after the table was cleared.
    const std::uint8_t speed = GetTechBonus(s, 1, classCode, BonusSpeed);
    const std::uint8_t radar = GetTechBonus(s, 1, classCode, BonusRadar);
    const std::uint8_t armour = GetTechBonus(s, 1, classCode, BonusArmour);
    const std::uint8_t fire = GetTechBonus(s, 1, classCode, BonusFire);
    u.PALJBA = static_cast<std::uint8_t>(c.DefaultFire + fire);
    u.oklop = static_cast<std::uint8_t>(c.Armor + armour);
    u.Speed = static_cast<std::uint8_t>(c.Speed + speed);
    u.RangeClass = static_cast<std::uint8_t>(c.RangeClass + radar);
    // What the values already hold counts as applied, so the next technology of the category
    // adds only what is new (an armour level the unit was built with is not counted twice).
    u.AppliedBonus[0] = speed;
    u.AppliedBonus[1] = radar;
    u.AppliedBonus[2] = armour;
    u.AppliedBonus[3] = fire;
    const bool computer = IsComputerId(id);
    if (computer) s.MissionScoreBase = static_cast<std::uint16_t>(s.MissionScoreBase + c.Price);
    u.HullKind = c.HullKind;
    u.Done = 0;
    u.GRUPA = group;
    u.X3 = 0;
    u.Y3 = 0;
    u.Selected = 0;
    u.BMP = c.Picture;
    u.X2 = 0;
    u.Y2 = 0;
    u.Reserved[0] = 0;
    u.Reserved[1] = 0;
    u.HitCode = 0;
    u.PortHitFlag = 0;
    u.POZADINA = 0;
    u.VID = computer ? 0 : 1;

    if (!IsPlaneClass(classCode) && !IsBatteryClass(classCode) && u.X == 0 && !PlaceNewUnit(game, id)) {
        u.Alive = 0;
        if (computer) s.MissionScoreBase = static_cast<std::uint16_t>(s.MissionScoreBase - c.Price);
        return false;
    }
    if (list)
        GenerateUnitName(game, id, *list);
    else if (named)
        GenerateUnitName(game, id);  // a nation without a list: the fallback name
    return true;
}

bool PlaceNewUnit(Game& game, UnitId id) {
    const GameState& s = game.state;
    const int nation = id <= kLastBlockNationPlayerId ? s.PlayerNation : s.ComputerNation;
    const AllianceCodes codes =
        nation >= 1 && nation <= 8 ? kStartAlliances[static_cast<std::size_t>(nation)] : AllianceCodes{0, 0};
    std::optional<StartBlock> block;
    for (int attempt = 1; attempt <= kPlacementAttempts; ++attempt) {
        // A missing block keeps the previous one: if nation 1 has a block for alliance 1 but none
        // for alliance 3, the second try repeats alliance 1's block and the third shifts it.
        if (auto found = StartBlockOf(s, attempt == 1 ? codes.own : codes.ally)) block = found;
        if (!block) continue;
        StartBlock b = *block;
        // Further in means east for a west block and west for an east one: ox 1 becomes 5, ox 30
        // becomes 26. Cells past the map's edge are refused by IsFreeForShip.
        if (attempt == kPlacementAttempts) b.ox += b.edge == kStartEdgeEast ? -kShiftColumns : kShiftColumns;
        if (TryPlaceInBlock(game, id, b)) return true;
    }
    return false;
}

// Cell (x, y) must lie inside the grid, and a unit's former cell is not restored here.
void PutUnitOnMap(Game& game, UnitId id, int x, int y, int /*zone*/, int heading) {
    GameState& s = game.state;
    const UnitId selected = s.GMARKobj;
    if (selected != 0) ShowMoveArea(game, selected, false);
    UnitRecord& u = s.Units[id];
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.X2 = 0;
    u.Y2 = 0;
    // Saved before the next line overwrites the cell, or the unit's own id would be kept as its
    // background.
    u.POZADINA = s.MapGrid(x, y);
    s.MapGrid(x, y) = id;
    u.Heading = static_cast<std::uint8_t>(heading);
    u.VID = id <= ComputerIdBase ? 1 : 0;
    const bool rear = (id > PlayerIdBase + 100 && id < ComputerIdBase) || id > ComputerIdBase + 100;
    // Rear halves have slots above 100, such as 107 for front 7. Their class and picture come from
    // the front's record, so that must be filled first.
    if (rear) {
        const UnitRecord& front = s.Units[FrontHalfOf(id)];
        u.TIP = front.TIP;
        u.BMP = static_cast<std::uint16_t>(front.BMP + 1);
    }
    if (selected != 0) ShowMoveArea(game, selected, true);
}

}  // namespace kestrane
