// Decisions of the battle screen's orders, scrolling and deployment; no drawing.
#include "battle/map_orders.h"

#include <algorithm>
#include <cstdlib>

#include "state/rounding.h"

namespace kestrane {

namespace {
// The tactical window shows 18 by 18 cells. An origin counts the cells left of or above the
// window, so origin 42 on a 60-cell side shows cells 43 to 60.
constexpr int kViewCells = 18;
constexpr int kMaxGroup = 49;

bool HasSide(const GameState& s, int side) {
    return s.MapWidth == side || s.MapHeight == side;
}

// When high is below low, high wins. The strategic mini-map jump on a 24-cell side relies on this:
// the span is 25, the limit is 24 - 25 = -1, and the result is -1, the same origin that
// StrategicAxis gives there.
int Clamp(int v, int low, int high) {
    return std::min(std::max(v, low), high);
}
}  // namespace

// Rounds up: at size 42 pixels 1 to 42 give cell 1 and pixel 43 gives (43 + 41) / 42 = 2. cellSize
// must be above 0.
int PixelToViewCell(int pixel, int cellSize) {
    const int p = std::max(pixel, 1);
    return (p + cellSize - 1) / cellSize;
}

int ReadoutCellSize(const GameState& state, bool strategic) {
    if (!strategic) return 42;
    return HasSide(state, 24) ? 30 : 21;
}

double StrategicFactor(const GameState& state) {
    return HasSide(state, 24) ? 1.4 : 2.0;
}

bool ViewSwitchEnabled(int mapWidth, int mapHeight) {
    for (int side : {18, 24, 30})
        if (mapWidth == side || mapHeight == side) return false;
    return true;
}

namespace {
// Cells by which the strategic window reaches past the tactical one on its left and top: (36 - 18)
// / 2 = 9 at factor 2.0, and (25 - 18) / 2 = 3.5, cut to 3, at 1.4.
int StrategicShift(const GameState& state) {
    return static_cast<int>((RoundHalfEven(StrategicFactor(state) * kViewCells) - kViewCells) / 2);
}

// Moves one axis back by d, stops at 0, then pulls the window in from the far edge. On a 60-cell
// side at factor 2.0, origin 40 becomes 31 and then 60 - 36 = 24.
int StrategicAxis(int origin, int d, int mapSide, double f) {
    int v = std::max(origin - d, 0);
    if (v > mapSide - f * kViewCells) v = mapSide - static_cast<int>(RoundHalfEven(f * kViewCells));
    return v;
}
}  // namespace

ViewOrigin StrategicOriginFrom(const GameState& state, ViewOrigin tactical) {
    const double f = StrategicFactor(state);
    const int d = StrategicShift(state);
    return {StrategicAxis(tactical.x, d, state.MapWidth, f),
            StrategicAxis(tactical.y, d, state.MapHeight, f)};
}

// Adds the shift back without knowing where the tactical window was, so a switch there and back
// can move the view near an edge: 40 becomes 24 and returns as 33, and 0 returns as 9.
ViewOrigin TacticalOriginFrom(const GameState& state, ViewOrigin strategic) {
    const int d = StrategicShift(state);
    return {strategic.x + d, strategic.y + d};
}

ViewOrigin MiniMapJumpOrigin(const GameState& state, int px, int py, bool strategic) {
    const double f = strategic ? StrategicFactor(state) : 1.0;
    // A scale of 0 would divide by zero below, so it counts as 1.
    const int scale = std::max<int>(state.MiniMapScale, 1);
    const int half = static_cast<int>(RoundHalfEven(f * kViewCells * 0.5));
    const int span = static_cast<int>(RoundHalfEven(f * kViewCells));
    // On a 60-cell side with scale 2, pixel 100 is cell 50: the tactical origin is 50 - 9 = 41,
    // while the strategic 50 - 18 = 32 is held to 60 - 36 = 24.
    return {Clamp(px / scale - half, 0, state.MapWidth - span),
            Clamp(py / scale - half, 0, state.MapHeight - span)};
}

bool CanScroll(const GameState& state, int direction) {
    switch (direction) {
        case ScrollWest:
            return state.ViewOriginX > 0;
        case ScrollEast:
            return state.ViewOriginX < state.MapWidth - kViewCells;
        case ScrollNorth:
            return state.ViewOriginY > 0;
        case ScrollSouth:
            return state.ViewOriginY < state.MapHeight - kViewCells;
        default:
            return false;
    }
}

StripOffset ScrollStep(int direction) {
    // The 18 and -1 are offsets from the old origin to the newly exposed column or row, not the
    // distance moved; the scroll timer moves the origin by their sign.
    constexpr StripOffset kSteps[] = {{0, 0}, {-1, 0}, {18, 0}, {0, -1}, {0, 18}};
    return direction >= 1 && direction <= 4 ? kSteps[direction] : kSteps[0];
}

// Maps 18 to 18 - 35 / 18 = 17, the last strip, and both 1 and 0 to 0.
int ScrollStripIndex(int a) {
    const int m = std::abs(a);
    return m - (m + 17) / 18;
}

std::vector<UnitId> UnitsInRectangle(const GameState& state, int x1, int y1, int x2, int y2) {
    std::vector<UnitId> taken;
    // Clips the rectangle to the map's 1-based cells. Corners must come in ascending order, since
    // a reversed pair leaves the loop empty.
    for (int y = std::max(y1, 1); y <= std::min(y2, static_cast<int>(state.MapHeight)); ++y)
        for (int x = std::max(x1, 1); x <= std::min(x2, static_cast<int>(state.MapWidth)); ++x) {
            const std::uint16_t v = state.MapGrid(x, y);
            // Rear halves have ids above this range, so a unit lying on two cells is taken once,
            // by its front.
            if (v < PlayerIdBase + 1 || v > PlayerIdBase + 99) continue;
            const UnitRecord& u = state.Units[v];
            if (u.Done != 0 || (u.TIP >= 80 && u.TIP <= 89)) continue;
            if (static_cast<int>(taken.size()) < kMaxGroup) taken.push_back(v);
        }
    return taken;
}

void SortGroupByDistance(GameState& state, int tx, int ty) {
    // Slot 0 of GroupSelection holds the member count and the members follow from 1; key has the
    // same numbering, hence n + 1 entries.
    const int n = state.GroupSelection[0];
    std::vector<std::uint16_t> key(n + 1);
    for (int i = 1; i <= n; ++i) {
        const UnitRecord& u = state.Units[state.GroupSelection[i]];
        const int dx = u.X - tx, dy = u.Y - ty;
        key[i] = static_cast<std::uint16_t>(dx * dx + dy * dy);
    }
    // After pass i, place i holds the smallest key of those left. Keys and ids must be swapped
    // together, or later comparisons would use another unit's distance.
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (key[i] > key[j]) {
                std::swap(key[i], key[j]);
                const UnitId t = state.GroupSelection[i];
                state.GroupSelection[i] = state.GroupSelection[j];
                state.GroupSelection[j] = t;
            }
}

void SetFormationDestinations(GameState& state, int tx, int ty) {
    const int n = state.GroupSelection[0];
    // The starting bounds lie at opposite ends so that the first member replaces them. Empty
    // entries (id 0) are skipped in both passes, and a group of none but empty entries writes
    // nothing.
    int minX = 250, maxX = 0, minY = 250, maxY = 0;
    for (int i = 1; i <= n; ++i) {
        const UnitId id = state.GroupSelection[i];
        if (id == 0) continue;
        const UnitRecord& u = state.Units[id];
        minX = std::min<int>(minX, u.X);
        maxX = std::max<int>(maxX, u.X);
        minY = std::min<int>(minY, u.Y);
        maxY = std::max<int>(maxY, u.Y);
    }
    // The centre is that of the bounding box, not the average of the members, and is rounded down:
    // X 10 and 13 give 11, so a goal of 30 sends them to 29 and 32.
    const int cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
    for (int i = 1; i <= n; ++i) {
        const UnitId id = state.GroupSelection[i];
        if (id == 0) continue;
        UnitRecord& u = state.Units[id];
        int dx = u.X - cx, dy = u.Y - cy;
        // Each axis is tested by itself, so a member may lose its column offset and keep its row
        // offset. Members whose offsets are dropped can end up with the same destination.
        if (tx + dx < 1 || tx + dx > state.MapWidth) dx = 0;
        if (ty + dy < 1 || ty + dy > state.MapHeight) dy = 0;
        u.X2 = static_cast<std::uint8_t>(tx + dx);
        u.Y2 = static_cast<std::uint8_t>(ty + dy);
    }
}

int RepairAmount(const GameState& state, UnitId unit, int repairKind) {
    const UnitRecord& u = state.Units[unit];
    // With Armor 12 and oklop 9, a repair kind of 5 yields 3. The unit itself is not changed here.
    const int missing = state.ClassOf(u).Armor - u.oklop;
    return std::min(repairKind, missing);
}

bool IsAirDeployable(const GameState&, int classCode) {
    return (classCode >= 80 && classCode <= 89) || (classCode >= 100 && classCode <= 109);
}

void GiveDeploymentRows(GameState& state) {
    // Read once before any row is given out; new rows then count on from the highest one held.
    // With rows 1 and 3 in use, the next unit gets 4, and row 2 stays empty.
    int last = DeploymentRowCount(state);
    for (int slot = 1; slot <= SideSlotCount; ++slot) {
        const UnitId id = PlayerUnitId(slot);
        if (!WaitsForPlacement(state, id)) continue;
        UnitRecord& u = state.Units[id];
        // For a waiting unit Y2 is its list row, with 0 for none; for a group move the same field
        // holds a destination.
        if (u.Y2 == 0) u.Y2 = static_cast<std::uint8_t>(++last);
        u.HullKind = 1;
    }
}

UnitId DeploymentRowUnit(const GameState& state, int row) {
    // Without this test, row 0 would match a waiting unit that has not been given a row yet.
    if (row < 1) return 0;
    for (int slot = 1; slot <= SideSlotCount; ++slot) {
        const UnitId id = PlayerUnitId(slot);
        if (WaitsForPlacement(state, id) && state.Units[id].Y2 == row) return id;
    }
    return 0;
}

// This is the highest row in use, not the number of waiting units, because placed units leave
// gaps.
int DeploymentRowCount(const GameState& state) {
    int last = 0;
    for (int slot = 1; slot <= SideSlotCount; ++slot)
        if (WaitsForPlacement(state, PlayerUnitId(slot)))
            last = std::max<int>(last, state.Units[PlayerUnitId(slot)].Y2);
    return last;
}

DeploymentWindow DeploymentListWindow(const GameState& state, int first) {
    const int rows = DeploymentRowCount(state);
    if (rows <= DeploymentRowsClear) return {};
    DeploymentWindow w;
    w.scrolls = true;
    w.shown = DeploymentRowsClear - 1;
    // With 20 rows and 9 shown the last page starts after 19 / 9 * 9 = 18 rows; with exactly 18
    // rows it starts after 9, so no empty page follows.
    const int lastPage = (rows - 1) / w.shown * w.shown;
    w.first = Clamp(first, 0, lastPage) / w.shown * w.shown;
    return w;
}

// Paging beyond either end is clamped and returns an equal window, which
// DeploymentWindowAfterPlacement uses to end its search.
DeploymentWindow PageDeploymentList(const GameState& state, const DeploymentWindow& window, int direction) {
    return DeploymentListWindow(state, window.first + (direction < 0 ? -window.shown : window.shown));
}

namespace {
bool ShowsAWaitingUnit(const GameState& state, const DeploymentWindow& window) {
    for (int row = 1; row <= window.shown; ++row)
        if (DeploymentRowUnit(state, DeploymentListRow(window, row)) != 0) return true;
    return false;
}
}  // namespace

DeploymentWindow DeploymentWindowAfterPlacement(const GameState& state, const DeploymentWindow& window) {
    // Worked out afresh because placing the unit in the last row can shorten the list, even to the
    // point where it no longer scrolls.
    const DeploymentWindow current = DeploymentListWindow(state, window.first);
    for (int direction : {-1, 1}) {
        DeploymentWindow w = current;
        // A window that still shows a waiting unit is returned at once by the first pass, without
        // paging.
        while (!ShowsAWaitingUnit(state, w)) {
            const DeploymentWindow next = PageDeploymentList(state, w, direction);
            if (next == w) break;
            w = next;
        }
        if (ShowsAWaitingUnit(state, w)) return w;
    }
    // Reached when neither direction has a page with a waiting unit.
    return current;
}

int DeploymentListRow(const DeploymentWindow& window, int windowRow) {
    if (windowRow < 1 || windowRow > window.shown) return 0;
    return window.first + windowRow;
}

std::string DeploymentPagerText(const GameState& state, const DeploymentWindow& window) {
    int before = 0, inWindow = 0, waiting = 0;
    for (int slot = 1; slot <= SideSlotCount; ++slot) {
        const UnitId id = PlayerUnitId(slot);
        if (!WaitsForPlacement(state, id)) continue;
        ++waiting;
        const int row = state.Units[id].Y2;
        // Counts units, not rows. If rows up to window.first hold 10 waiting units, the window 8
        // and later rows 2, the text is "11-18/20"; a window without any gives "-/20".
        if (row <= window.first)
            ++before;
        else if (row <= window.first + window.shown)
            ++inWindow;
    }
    const std::string total = "/" + std::to_string(waiting);
    if (inWindow == 0) return "-" + total;
    return std::to_string(before + 1) + "-" + std::to_string(before + inWindow) + total;
}

UnitId PlayerUnitInCell(std::uint16_t v) {
    // Values outside the player's id range, such as terrain or a computer unit, give 0.
    if (v <= PlayerIdBase || v >= ComputerIdBase) return 0;
    return v > PlayerIdBase + 100 ? FrontHalfOf(v) : v;
}

UnitId ComputerUnitInCell(std::uint16_t v) {
    if (v <= ComputerIdBase || v > LastUnitId) return 0;
    return v > ComputerIdBase + 100 ? FrontHalfOf(v) : v;
}

}  // namespace kestrane
