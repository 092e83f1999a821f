// Test units put on the map.
#include "support/unit_placement.h"

#include "state/unit_families.h"

namespace kestrane {
namespace {

// Puts test units into the game state by filling their records from the class table and entering
// their ids in the map grid. PlaceTestUnit resets the front's record, then builds the rear half
// for a two-cell class, and both reach the grid through PutOnMap.
constexpr int kStepX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int kStepY[8] = {0, 1, 1, 1, 0, -1, -1, -1};

}  // namespace

void PutOnMap(GameState& s, UnitId id, int x, int y) {
    UnitRecord& u = s.Units[id];
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    // Read before the cell is overwritten; in the other order the unit would record its own id as
    // its background.
    u.POZADINA = s.MapGrid(x, y);
    s.MapGrid(x, y) = id;
}

UnitId PlaceTestUnit(GameState& s, UnitId id, int classCode, int x, int y, const Placement& p) {
    const UnitClassRecord& c = s.UnitClassTable[classCode];
    UnitRecord& u = s.Units[id];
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
    // Without an offset the rear stands one step against the heading: heading 1 steps (1, 1), so a
    // front at (10, 10) has its rear at (9, 9).
    const auto [dx, dy] = p.rearOffset.value_or(std::pair{-kStepX[p.heading & 7], -kStepY[p.heading & 7]});
    if (x != 0) PutOnMap(s, rearId, x + dx, y + dy);
    return id;
}

}  // namespace kestrane
