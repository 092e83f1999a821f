// Placement of the computer's port batteries on free land cells near its ports.
#include "state/port_batteries.h"

#include <array>
#include <string>

#include "common/errors.h"
#include "state/tile_codes.h"

namespace kestrane {
namespace {

constexpr int kBatteryRadius = 3;
constexpr int kFirstBatteryClass = 100;
constexpr int kBatteryClassStep = 3;
constexpr int kMaxBatteryTypes = 4;  // 100, 103, 106, 109

// The bounds tests come first because callers pass cells around a port that may lie off the map,
// such as x = -1 for a port at column 2. A code from PlayerIdBase up is a unit's id, so that cell
// is taken.
bool IsFreeLandCell(const GameState& state, long x, long y) {
    if (x < 1 || y < 1 || x > state.MapWidth || y > state.MapHeight) return false;
    if (!state.MapGrid.InRange(x, y)) return false;
    const std::uint16_t code = state.MapGrid(x, y);
    if (code == 0 || code >= PlayerIdBase) return false;
    return DecodeTerrainCell(state, static_cast<int>(x), static_cast<int>(y)).IsLand == 1;
}

// Computer units may use slots 1..100 only; the ids above belong to rear halves.
bool SlotsFull(int base, int made) {
    return base + made >= SideSlotCount;
}

// With per100 = 250 a port gets 2 batteries, and a third when the draw from 0..100 is at most 50,
// which is 51 chances in 101.
int BatteriesForPort(Game& game, int per100) {
    int n = per100 / 100;
    game.random.Randomize();
    if (game.random.Next(101) <= per100 % 100) ++n;
    return n;
}

}  // namespace

GridCell RandomFreeCellNear(Game& game, int x, int y, int radius) {
    const GameState& state = game.state;
    std::array<GridCell, kCandidateCapacity> candidates{};
    int count = 0;
    for (int d = 1; d <= radius; ++d) {
        for (int dx = -d; dx <= d; ++dx) {
            for (int dy = -d; dy <= d; ++dy) {
                // This leaves only the innermost loop; the outer loops run on, but each later
                // column stops here at once.
                if (count == kCandidateCapacity) break;
                if (IsFreeLandCell(state, x + dx, y + dy))
                    candidates[static_cast<std::size_t>(count++)] = {x + dx, y + dy};
            }
        }
    }
    // An empty list must return before the draw, which needs at least one candidate to pick from.
    if (count == 0) return {};
    game.random.Randomize();
    return candidates[static_cast<std::size_t>(game.random.Next(count))];
}

void CreateEnemyObject(GameState& state, UnitId id, std::uint8_t classCode, GridCell cell) {
    UnitRecord& unit = state.Units[id];
    const UnitClassRecord& cls = state.UnitClassTable[classCode];
    std::uint16_t& mapCell = state.MapGrid(cell.x, cell.y);

    unit.Alive = 1;
    unit.TIP = classCode;
    // With Speed 0 ComputeMoveArea returns at once, so the battery has no move area.
    unit.Speed = 0;
    unit.Heading = 0;
    unit.RangeClass = cls.RangeClass;
    unit.oklop = cls.Armor;
    unit.PALJBA = cls.DefaultFire;
    unit.Done = 0;
    unit.X = static_cast<std::uint8_t>(cell.x);
    unit.Y = static_cast<std::uint8_t>(cell.y);
    unit.Selected = 0;
    unit.BMP = cls.Picture;
    unit.VID = IsComputerId(id) ? 0 : 1;
    unit.X2 = 0;
    unit.Y2 = 0;
    unit.Reserved[0] = 0;  // the two bytes after VID
    unit.Reserved[1] = 0;
    // The terrain code has to be saved before the id overwrites the cell; in the reverse order
    // POZADINA would hold the unit's own id and the terrain would be lost.
    unit.POZADINA = mapCell;
    mapCell = id;
}

void PlaceEnemyPortArtillery(Game& game, int per100, int types) {
    GameState& state = game.state;
    if (per100 <= 0 || state.PortCount() == 0) return;
    // Checked before any slot or map cell is written. The largest allowed value, 4, draws 0..3 and
    // so gives classes 100, 103, 106 and 109.
    if (types > kMaxBatteryTypes)
        throw RangeCheckError("battery types " + std::to_string(types) + " outside 0.." +
                              std::to_string(kMaxBatteryTypes));
    // `base` stays fixed while `made` grows, so new ids follow the fleet: with 98 units the
    // batteries take slots 99 and 100, then both loops stop.
    const int base = state.ComputerUnitCount;
    int made = 0;
    for (int p = 1; p <= state.PortCount() && !SlotsFull(base, made); ++p) {
        const PortRecord& port = state.Ports[p];
        if (port.Owner != OwnerComputer) continue;
        const int n = BatteriesForPort(game, per100);
        for (int i = 0; i < n && !SlotsFull(base, made); ++i) {
            const auto classCode =
                static_cast<std::uint8_t>(kFirstBatteryClass + kBatteryClassStep * game.random.Next(types));
            const GridCell cell = RandomFreeCellNear(game, port.x, port.y, kBatteryRadius);
            // `made` has not been raised yet, so a port without free land leaves no gap in the
            // ids.
            if (cell.x <= 0) continue;  // the id stays free for the next battery
            ++made;
            CreateEnemyObject(state, ComputerUnitId(base + made), classCode, cell);
        }
    }
    // Stored once at the end, since the ids above are counted from the old value.
    state.ComputerUnitCount = static_cast<std::uint8_t>(base + made);
}

}  // namespace kestrane
