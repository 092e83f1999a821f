// Move area: the king's-move search over the cells a unit can reach within its Speed, in
// display mode (marks on the map, drawn) or grid mode (MoveRangeGrid only). Touches only the
// tens digit of tile codes and POZADINA words it marked itself, and MoveRangeGrid.
#include "state/move_area.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "state/game.h"
#include "state/screen_services.h"
#include "state/tile_codes.h"
#include "state/unit_families.h"
#include "state/word_scan.h"

namespace kestrane {
namespace {

constexpr int kMarkUnits = MoveAreaMark;  // +50: tens digit raised by 5

// Tile codes of 37000 and above (tile base 370..599, families 10..16) are overlays and land;
// the search asks this for every neighbour, so it reads the code directly.
constexpr bool IsLandTileCode(std::uint16_t code) {
    return code >= 37000 && code < PlayerIdBase;
}
constexpr bool HasMark(std::uint16_t code) {
    return (code % 100) / 10 >= 5;
}
constexpr bool IsUnmanagedPlayerSlot(unsigned v) {
    return v >= PlayerIdBase + 91u && v <= PlayerIdBase + 99u;
}

// The corner a diagonal step crosses in the cell it leaves: NW 1, NE 2, SE 3, SW 4.
constexpr int CornerOfStep(int dx, int dy) {
    if (dy < 0) return dx < 0 ? 1 : 2;
    return dx > 0 ? 3 : 4;
}

// Bit c set when a piece in corner c of (x, y) stops a diagonal step (display mode: visible only).
unsigned BlockedCorners(const GameState& s, int x, int y, bool gridMode) {
    if (s.GpM(x, y) == 0) return 0;
    const CornerInfo info = DecodeCornerCell(s, x, y);
    unsigned mask = 0;
    for (const CornerEntry& e : info.Entries)
        if (e.Code != 0 && (gridMode || e.Hidden == 0)) mask |= 1u << e.Corner;
    return mask;
}

UnitHalf HalfOf(unsigned id) {
    return IsRearHalfId(id) ? UnitHalf::Rear : UnitHalf::Front;
}

// Whether the occupant v of a cell lets the search in.
bool OccupantPasses(const GameState& s, std::uint16_t v, bool gridMode) {
    if (v < PlayerIdBase) return true;
    if (gridMode) return false;
    if (IsUnmanagedPlayerSlot(v)) return true;
    return IsComputerId(v) && IsUnitId(v) && s.Units[v].VID == 0;
}

void MarkCell(Game& game, std::uint16_t v, int x, int y) {
    ScreenServices& screen = game.Screen();
    if (v < PlayerIdBase) {
        const auto code = static_cast<std::uint16_t>(v + kMarkUnits);
        game.state.MapGrid(x, y) = code;
        screen.DrawTerrainCell(code, x, y);
    } else {
        game.state.Units[v].POZADINA = static_cast<std::uint16_t>(game.state.Units[v].POZADINA + kMarkUnits);
        screen.DrawUnit(v, HalfOf(v));
    }
    screen.CopyCellToView(x, y);
}

}  // namespace

// The search runs inside the click handler and once per moving computer unit, so the inner
// loop reads the layers through their storage; every index is inside the map (at most
// 100 by 100) and the offset grid (at most 10 steps), checked before the loop.
void ExpandMoveAreaCell(Game& game, MoveAreaSearch& search, int px, int py) {
    GameState& s = game.state;
    static_assert(decltype(s.MapGrid)::kHeight == 100 && decltype(s.MoveRangeGrid)::kHeight == 21);
    const std::uint16_t* map = &s.MapGrid(1, 1);
    std::uint8_t* grid = &s.MoveRangeGrid(-10, -10);
    const unsigned blocked = BlockedCorners(s, px, py, search.gridMode);
    auto& next = search.lists[search.next];
    int& count = search.counts[search.next];
    for (int dx = -1; dx <= 1; ++dx) {
        const int nx = px + dx;
        if (nx < 1 || nx > search.width) continue;
        for (int dy = -1; dy <= 1; ++dy) {
            const int ny = py + dy;
            if ((dx == 0 && dy == 0) || ny < 1 || ny > search.height) continue;
            const int g = (nx - search.unitX + 10) * 21 + (ny - search.unitY + 10);
            if (search.gridMode && grid[g] == 1) continue;
            const std::uint16_t v = map[(nx - 1) * 100 + (ny - 1)];
            if (!OccupantPasses(s, v, search.gridMode)) continue;
            const std::uint16_t code = v < PlayerIdBase ? v : s.Units[v].POZADINA;
            if (!search.gridMode && HasMark(code)) continue;
            if (IsLandTileCode(code) && !search.aircraft) continue;
            if (dx != 0 && dy != 0 && (blocked & (1u << CornerOfStep(dx, dy))) != 0) continue;

            if (count >= MoveAreaFrontierCapacity) ThrowRangeCheck(count, 0, MoveAreaFrontierCapacity - 1);
            next[static_cast<std::size_t>(count++)] =
                MoveAreaCell{static_cast<std::uint8_t>(nx), static_cast<std::uint8_t>(ny)};
            if (search.gridMode)
                grid[g] = 1;
            else
                MarkCell(game, v, nx, ny);
        }
    }
}

namespace {

// Byte i of entry b is bit i of b: eight cells of a bit row as eight grid bytes.
constexpr auto kByteSpread = [] {
    std::array<std::uint64_t, 256> table{};
    for (unsigned b = 0; b < 256; ++b)
        for (unsigned i = 0; i < 8; ++i)
            if (b >> i & 1u) table[b] |= std::uint64_t{1} << (8 * i);
    return table;
}();

// Writes the 21 bits of one window row as the 0/1 bytes of one grid column.
void WriteGridColumn(std::uint8_t* column, std::uint32_t bits) {
    constexpr int kSide = 2 * MoveAreaMaxSteps + 1;
    static_assert(kSide == 21);
    if constexpr (std::endian::native == std::endian::little) {
        const std::uint64_t parts[3] = {kByteSpread[bits & 0xffu], kByteSpread[bits >> 8 & 0xffu],
                                        kByteSpread[bits >> 13 & 0xffu]};
        std::memcpy(column, &parts[0], 8);
        std::memcpy(column + 8, &parts[1], 8);
        std::memcpy(column + 13, &parts[2], 8);
    } else {
        for (int i = 0; i < kSide; ++i) column[i] = static_cast<std::uint8_t>(bits >> i & 1u);
    }
}

// Grid mode level by level on whole rows of the window: row dx + 11 holds the cells of map
// column dx, dy = -10..10 as bits dy + 10, so each row is read from one run of a map column.
// It reaches the same cells as expanding every frontier cell (a cell reached by any path of at
// most `steps` allowed king's moves), but it is what the mover runs for every unit, player's
// and computer's alike, so it avoids the per-neighbour branches. Writes all of MoveRangeGrid.
void GridModeArea(GameState& s, const MoveAreaSearch& search, int steps) {
    constexpr int kSide = 2 * MoveAreaMaxSteps + 1;
    constexpr int kCentre = MoveAreaMaxSteps + 1;
    std::uint32_t pass[kSide + 2] = {};      // one empty row on either side
    std::uint32_t leave[5][kSide + 2] = {};  // leave[c]: cells with a piece in corner c
    const std::uint16_t* map = &s.MapGrid(1, 1);
    const std::uint16_t* gpm = &s.GpM(1, 1);
    // Land is above the sea codes and below the unit ids; aircraft pass over it.
    const unsigned limit = search.aircraft ? PlayerIdBase : 37000u;
    const int yLo = std::max(-steps, 1 - search.unitY), yHi = std::min(steps, search.height - search.unitY);
    for (int dx = -steps; dx <= steps && yLo <= yHi; ++dx) {
        const int x = search.unitX + dx;
        if (x < 1 || x > search.width) continue;
        const int row = dx + kCentre;
        const std::uint16_t* column = map + (x - 1) * 100 + (search.unitY + yLo - 1);
        pass[row] = PackBelow(column, yHi - yLo + 1, limit) << (yLo + MoveAreaMaxSteps);
        const std::uint16_t* corners = gpm + (x - 1) * 100 + (search.unitY + yLo - 1);
        if (!AnyNonZero(corners, yHi - yLo + 1)) continue;
        for (int dy = yLo; dy <= yHi; ++dy) {
            if (corners[dy - yLo] == 0) continue;
            const CornerInfo info = DecodeCornerCell(s, x, search.unitY + dy);
            for (const CornerEntry& e : info.Entries)
                if (e.Code != 0 && e.Corner >= 1 && e.Corner <= 4)
                    leave[e.Corner][row] |= 1u << (dy + MoveAreaMaxSteps);
        }
    }
    std::uint32_t reach[kSide + 2] = {};
    reach[kCentre] = 1u << MoveAreaMaxSteps;
    for (int level = 0; level < steps; ++level) {
        std::uint32_t next[kSide + 2] = {};
        bool grew = false;
        // After `level` steps the area lies within `level` rows of the unit.
        const int first = std::max(1, kCentre - level - 1), last = std::min(kSide, kCentre + level + 1);
        for (int r = first; r <= last; ++r) {
            const std::uint32_t west = reach[r - 1], here = reach[r], east = reach[r + 1];
            std::uint32_t n = here | (here << 1) | (here >> 1) | west | east;
            n |= (east & ~leave[1][r + 1]) >> 1;  // north-west steps from the column east
            n |= (west & ~leave[2][r - 1]) >> 1;  // north-east from the column west
            n |= (west & ~leave[3][r - 1]) << 1;  // south-east
            n |= (east & ~leave[4][r + 1]) << 1;  // south-west
            next[r] = here | (n & pass[r]);
            grew = grew || next[r] != here;
        }
        std::copy(std::begin(next), std::end(next), std::begin(reach));
        if (!grew) break;
    }
    std::uint8_t* grid = &s.MoveRangeGrid(-MoveAreaMaxSteps, -MoveAreaMaxSteps);
    for (int dx = -MoveAreaMaxSteps; dx <= MoveAreaMaxSteps; ++dx) {
        const int row = dx + kCentre;
        WriteGridColumn(grid + (dx + MoveAreaMaxSteps) * kSide, reach[row] & pass[row]);
    }
}

}  // namespace

void ComputeMoveArea(Game& game, UnitId unit, bool gridMode) {
    GameState& s = game.state;
    const UnitRecord& u = s.Units[unit];
    if (u.Speed == 0) return;
    s.MoveRangeGrid.Fill(0);
    int steps = u.Speed % 128;
    // No class is faster than 7; deeper searches would leave the offset grid.
    if (steps > MoveAreaMaxSteps) steps = MoveAreaMaxSteps;
    if (steps == 0 || u.X == 0 || u.Y == 0) return;

    MoveAreaSearch search;
    search.gridMode = gridMode;
    search.unit = unit;
    search.unitX = u.X;
    search.unitY = u.Y;
    search.width = std::clamp(s.MapWidth, 0, 100);
    search.height = std::clamp(s.MapHeight, 0, 100);
    search.aircraft = AircraftClasses.Has(u.TIP);
    if (u.X > search.width || u.Y > search.height) return;
    if (gridMode) {
        GridModeArea(s, search, steps);
        return;
    }

    search.lists[0][0] = MoveAreaCell{u.X, u.Y};
    search.counts[0] = 1;
    search.next = 1;
    for (int level = 0; level < steps && search.counts[1 - search.next] > 0; ++level) {
        const int current = 1 - search.next;
        search.counts[search.next] = 0;
        for (int i = 0; i < search.counts[current]; ++i) {
            const MoveAreaCell c = search.lists[current][static_cast<std::size_t>(i)];
            ExpandMoveAreaCell(game, search, c.x, c.y);
        }
        search.next = current;
    }
}

void ShowMoveArea(Game& game, UnitId unit, bool show) {
    if (show)
        ComputeMoveArea(game, unit, false);
    else
        HideMoveArea(game, unit);
}

void HideMoveArea(Game& game, UnitId unit) {
    GameState& s = game.state;
    ScreenServices& screen = game.Screen();
    const UnitRecord& u = s.Units[unit];
    const int r = u.Speed;
    for (int x = u.X - r; x <= u.X + r; ++x) {
        if (x < 1 || x > s.MapWidth) continue;
        for (int y = u.Y - r; y <= u.Y + r; ++y) {
            if (y < 1 || y > s.MapHeight) continue;
            const std::uint16_t v = s.MapGrid(x, y);
            if (v < PlayerIdBase) {
                if (!HasMark(v)) continue;
                const auto code = static_cast<std::uint16_t>(v - kMarkUnits);
                s.MapGrid(x, y) = code;
                screen.DrawTerrainCell(code, x, y);
            } else if ((IsComputerId(v) || IsUnmanagedPlayerSlot(v)) && IsUnitId(v) &&
                       HasMark(s.Units[v].POZADINA)) {
                s.Units[v].POZADINA = static_cast<std::uint16_t>(s.Units[v].POZADINA - kMarkUnits);
                screen.DrawUnit(v, HalfOf(v));
            } else {
                continue;
            }
            screen.CopyCellToView(x, y);
        }
    }
}

}  // namespace kestrane
