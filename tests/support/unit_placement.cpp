// Test units put on the map.
#include "support/unit_placement.h"

#include <algorithm>

#include "engine/port_capture.h"
#include "state/map_view_window.h"
#include "state/unit_families.h"

namespace kestrane {
namespace {

// Writes units straight into the game state and the map grid, without going through the game's
// orders. PlaceTestUnit fills a record from its class and calls PutOnMap for the front and, for a
// two-cell ship, the rear half. PlaceBatteryBesideEnemy builds on both: it searches the land
// around own ports, then places two units and sets the view. The step tables turn a heading of 0
// to 7 into a cell offset, 0 being (1, 0) and 2 being (0, 1).
constexpr int kStepX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int kStepY[8] = {0, 1, 1, 1, 0, -1, -1, -1};

}  // namespace

void PutOnMap(GameState& s, UnitId id, int x, int y) {
    UnitRecord& u = s.Units[id];
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    // The cell's word has to be saved before the next line overwrites it. The cell the unit stood
    // on earlier is not restored, so this suits units not yet on the map.
    u.POZADINA = s.MapGrid(x, y);
    s.MapGrid(x, y) = id;
}

UnitId PlaceTestUnit(GameState& s, UnitId id, int classCode, int x, int y, const Placement& p) {
    const UnitClassRecord& c = s.UnitClassTable[classCode];
    UnitRecord& u = s.Units[id];
    // Clears whatever an earlier unit left in the slot; fields not set below keep their defaults.
    u = UnitRecord{};
    u.RecordId = id;
    u.Alive = 1;
    u.TIP = static_cast<std::uint8_t>(classCode);
    u.Speed = c.Speed;
    u.RangeClass = c.RangeClass;
    u.oklop = c.Armor;
    u.PALJBA = c.DefaultFire;
    u.HullKind = c.HullKind;
    u.BMP = c.Picture;
    u.VID = IsComputerId(id) ? 0 : 1;
    u.Heading = static_cast<std::uint8_t>(p.heading);
    u.IME = p.name ? *p.name : "Unit " + std::to_string(id);
    if (x != 0) PutOnMap(s, id, x, y);
    if (!TwoCellClasses.Has(classCode)) return id;
    const UnitId rearId = RearHalfOf(id);
    UnitRecord& r = s.Units[rearId];
    r = UnitRecord{};
    r.RecordId = rearId;
    r.Alive = 1;
    r.TIP = u.TIP;
    r.VID = u.VID;
    r.Heading = u.Heading;
    // Heading 0 puts the rear half at (-1, 0) from the front; the mask wraps headings above 7 into
    // the table.
    const auto [dx, dy] = p.rearOffset.value_or(std::pair{-kStepX[p.heading & 7], -kStepY[p.heading & 7]});
    if (x != 0) PutOnMap(s, rearId, x + dx, y + dy);
    return id;
}

std::optional<BatteryBesideEnemy> PlaceBatteryBesideEnemy(Game& game) {
    constexpr int kPortBattery = 100, kDestroyer = 30;
    GameState& s = game.state;
    auto onMap = [&](int x, int y) { return x >= 1 && y >= 1 && x <= s.MapWidth && y <= s.MapHeight; };
    auto openSea = [&](int x, int y) {
        return onMap(x, y) && s.MapGrid(x, y) < 100 && s.GpM(x, y) == 0 && !IsUnitId(s.MapGrid(x, y));
    };
    auto freeLand = [&](int x, int y) { return onMap(x, y) && CanPlaceAircraft(game, x, y, OwnerPlayer); };
    // Zeros mean "not found yet" and stop the nested loops, which works because cells and unit ids
    // in use are never 0.
    BatteryBesideEnemy b;
    for (int p = 1; p <= s.PortCount() && b.battery == 0; ++p) {
        if (s.Ports[p].Owner != OwnerPlayer) continue;
        for (int dx = -3; dx <= 3 && b.battery == 0; ++dx)
            for (int dy = -3; dy <= 3 && b.battery == 0; ++dy) {
                const int x = s.Ports[p].x + dx, y = s.Ports[p].y + dy;
                if (!freeLand(x, y)) continue;
                for (int ex = -1; ex <= 1 && b.enemyX == 0; ++ex)
                    for (int ey = -1; ey <= 1 && b.enemyX == 0; ++ey)
                        if (openSea(x + ex, y + ey)) {
                            b.enemyX = x + ex;
                            b.enemyY = y + ey;
                        }
                if (b.enemyX == 0) continue;
                b.batteryX = x;
                b.batteryY = y;
                // The unit count grows only here, once both the land cell and a sea cell beside it
                // are known.
                b.battery = PlaceTestUnit(game, PlayerUnitId(++s.BrBROD), kPortBattery, x, y);
            }
    }
    if (b.battery == 0) return std::nullopt;
    b.enemy = PlaceTestUnit(game, ComputerUnitId(++s.ComputerUnitCount), kDestroyer, b.enemyX, b.enemyY, 4);
    // The origin is the column before the first visible one, so the view shows origin + 1 to
    // origin + MapViewCols. Clamping keeps it on the map near an edge, where the battery is then
    // off centre.
    s.ViewOriginX = std::clamp(b.batteryX - MapViewCols / 2, 0, s.MapWidth - MapViewCols);
    s.ViewOriginY = std::clamp(b.batteryY - MapViewRows / 2, 0, s.MapHeight - MapViewRows);
    for (int dx = -3; dx <= 3 && b.freeLandX == 0; ++dx)
        for (int dy = -3; dy <= 3 && b.freeLandX == 0; ++dy) {
            const int x = b.batteryX + dx, y = b.batteryY + dy;
            // Reads the view origin, so this search has to follow the two assignments above.
            const bool inView = x > s.ViewOriginX && x <= s.ViewOriginX + MapViewCols && y > s.ViewOriginY &&
                                y <= s.ViewOriginY + MapViewRows;
            if (inView && freeLand(x, y)) {
                b.freeLandX = x;
                b.freeLandY = y;
            }
        }
    if (b.freeLandX == 0) return std::nullopt;
    return b;
}

}  // namespace kestrane
