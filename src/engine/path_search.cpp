// Path search (the mover's planner). Reads MoveRangeGrid, GpM and the map size; writes only the
// caller's path. The levels are grown a whole row of cells at a time; the one path wanted is
// then traced back, choosing each parent as the node-by-node search would have met it first.
#include "engine/path_search.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "state/game.h"
#include "state/screen_services.h"
#include "state/tile_codes.h"
#include "state/word_scan.h"

namespace kestrane {
namespace {

constexpr int kPad = PathWindowHalf + 1;  // window row and bit of offset 0

struct Offset {
    std::int8_t dx, dy;
    std::uint8_t heading;
};
constexpr Offset kOrthogonal[4] = {{0, -1, 6}, {0, 1, 2}, {-1, 0, 4}, {1, 0, 0}};
constexpr Offset kDiagonal[4] = {{-1, -1, 5}, {1, -1, 7}, {-1, 1, 3}, {1, 1, 1}};

// A window cell: row and bit, each offset + kPad (row dx, bit dy).
struct Cell {
    int row = 0, bit = 0;
    bool operator==(const Cell&) const = default;
    Cell Minus(const Offset& o) const { return {row - o.dx, bit - o.dy}; }
};

bool Has(const PathWindow& w, Cell c) {
    return (w[static_cast<std::size_t>(c.row)] >> c.bit & 1u) != 0;
}

// The allowed cells of MoveRangeGrid within `radius` of the start that lie on the map, and the
// corner pieces among them; the start cell is level 0.
void PrepareWindow(const GameState& s, PathSearchState& search, int radius) {
    static_assert(decltype(s.MoveRangeGrid)::kHeight == PathWindowSide);
    static_assert(PathWindowSide == 21);  // one column is what PackOnes reads
    static_assert(decltype(s.GpM)::kHeight == 100);
    const std::uint8_t* grid = &s.MoveRangeGrid(-PathWindowHalf, -PathWindowHalf);
    const std::uint16_t* gpm = &s.GpM(1, 1);
    const int width = std::min<int>(s.MapWidth, 100), height = std::min<int>(s.MapHeight, 100);
    // The cells dy within the radius whose map row lies on the map, as bits dy + kPad.
    const int yLo = std::max(-radius, 1 - search.startY);
    const int yHi = std::min(radius, height - search.startY);
    const std::uint32_t onMap = yLo > yHi ? 0u : ((2u << (yHi + kPad)) - 1u) & ~((1u << (yLo + kPad)) - 1u);
    search.open.fill(0);
    for (PathWindow& w : search.cornerBlocked) w.fill(0);
    for (int dx = -radius; dx <= radius; ++dx) {
        const int x = search.startX + dx;
        if (x < 1 || x > width || onMap == 0) continue;
        const auto row = static_cast<std::size_t>(dx + kPad);
        search.open[row] = (PackOnes(grid + (dx + PathWindowHalf) * PathWindowSide) << 1) & onMap;
        // Corner pieces are few: a column without any costs one pass over its words.
        const std::uint16_t* column = gpm + (x - 1) * 100 + (search.startY + yLo - 1);
        if (!AnyNonZero(column, yHi - yLo + 1)) continue;
        for (int dy = yLo; dy <= yHi; ++dy) {
            if (column[dy - yLo] == 0) continue;
            const CornerInfo info = DecodeCornerCell(s, x, search.startY + dy);
            for (const CornerEntry& e : info.Entries)
                if (e.Code != 0 && e.Corner >= 1 && e.Corner <= 4)
                    search.cornerBlocked[static_cast<std::size_t>(e.Corner - 1)][row] |= 1u << (dy + kPad);
        }
    }
    search.open[kPad] &= ~(1u << kPad);
    search.levels[0].fill(0);
    search.levels[0][kPad] = 1u << kPad;
}

// A diagonal step enters the cell through the corner opposite its direction: heading 1
// through corner 1 (north-west), 3 through 2, 5 through 3, 7 through 4.
const PathWindow& BlockedFor(const PathSearchState& search, std::uint8_t heading) {
    return search.cornerBlocked[static_cast<std::size_t>(heading / 2)];
}

// The step by offset o into window cell `into`, judged on the corner pieces of the cell it enters.
bool StepAllowed(const PathSearchState& search, Cell into, const Offset& o) {
    return (o.heading & 1) == 0 || !Has(BlockedFor(search, o.heading), into);
}

// Creation order within the levels, worked out only for the nodes the traced path needs.
class CreationOrder {
  public:
    explicit CreationOrder(const PathSearchState& search) : search_(search) { parent_.fill(kUnknown); }

    // The node that created cell c of level j, with the offset of the step.
    Cell Parent(Cell c, int j, const Offset** step) {
        const bool orthogonal = ReachedOrthogonally(c, j);
        const Offset* offsets = orthogonal ? kOrthogonal : kDiagonal;
        const Offset* best = nullptr;
        Cell bestCell{};
        for (int i = 0; i < 4; ++i) {
            const Cell p = c.Minus(offsets[i]);
            if (!Has(search_.levels[static_cast<std::size_t>(j - 1)], p)) continue;
            if (!orthogonal && !StepAllowed(search_, c, offsets[i])) continue;
            if (best == nullptr || Before(p, bestCell, j - 1)) {
                best = &offsets[i];
                bestCell = p;
            }
        }
        *step = best;
        return bestCell;
    }

  private:
    static constexpr std::int16_t kUnknown = -1;

    bool ReachedOrthogonally(Cell c, int j) const {
        const PathWindow& prev = search_.levels[static_cast<std::size_t>(j - 1)];
        for (const Offset& o : kOrthogonal)
            if (Has(prev, c.Minus(o))) return true;
        return false;
    }

    // Index of the offset from parent p to c within its pass.
    static int OffsetIndex(Cell p, Cell c, bool orthogonal) {
        const Offset* offsets = orthogonal ? kOrthogonal : kDiagonal;
        for (int i = 0; i < 4; ++i)
            if (c.Minus(offsets[i]) == p) return i;
        return 4;
    }

    Cell MemoParent(Cell c, int j) {
        std::int16_t& slot = parent_[static_cast<std::size_t>(c.row * PathWindowRows + c.bit)];
        if (slot == kUnknown) {
            const Offset* step = nullptr;
            const Cell p = Parent(c, j, &step);
            slot = static_cast<std::int16_t>(p.row * PathWindowRows + p.bit);
        }
        return Cell{slot / PathWindowRows, slot % PathWindowRows};
    }

    // Whether cell a of level j was created before cell b of the same level.
    bool Before(Cell a, Cell b, int j) {
        if (a == b || j == 0) return false;
        const bool aOrth = ReachedOrthogonally(a, j), bOrth = ReachedOrthogonally(b, j);
        if (aOrth != bOrth) return aOrth;
        const Cell pa = MemoParent(a, j), pb = MemoParent(b, j);
        if (pa == pb) return OffsetIndex(pa, a, aOrth) < OffsetIndex(pb, b, bOrth);
        return Before(pa, pb, j - 1);
    }

    const PathSearchState& search_;
    std::array<std::int16_t, PathWindowRows * PathWindowRows> parent_;
};

// The number of nodes whose expansion the developer build announces: it expanded every node
// of levels 0..levels-1 in both modes and warned for each index above 256.
int DeveloperNodeWarnings(const PathSearchState& search, int levels) {
    int nodes = 0;
    for (int j = 0; j < levels; ++j)
        for (std::uint32_t row : search.levels[static_cast<std::size_t>(j)]) nodes += std::popcount(row);
    return 2 * std::max(0, nodes - 257);
}

}  // namespace

void PathExpand(PathSearchState& search, int level) {
    const PathWindow& prev = search.levels[static_cast<std::size_t>(level - 1)];
    PathWindow& next = search.levels[static_cast<std::size_t>(level)];
    next.fill(0);
    // Level j lies within j rows and bits of the start.
    const auto first = static_cast<std::size_t>(std::max(1, kPad - level));
    const auto last = static_cast<std::size_t>(std::min(PathWindowRows - 2, kPad + level));
    const PathWindow& northWest = BlockedFor(search, 5);
    const PathWindow& northEast = BlockedFor(search, 7);
    const PathWindow& southWest = BlockedFor(search, 3);
    const PathWindow& southEast = BlockedFor(search, 1);
    for (std::size_t r = first; r <= last; ++r) {
        const std::uint32_t here = prev[r], fromEast = prev[r + 1], fromWest = prev[r - 1];
        const std::uint32_t orthogonal = fromEast | fromWest | (here << 1) | (here >> 1);
        // A diagonal step (dx, dy) reaches row r from row r - dx, its bits moved by dy; each
        // heading is closed where a corner piece of the cell entered lies across it.
        const std::uint32_t diagonal = ((fromEast >> 1) & ~northWest[r]) | ((fromWest >> 1) & ~northEast[r]) |
                                       ((fromEast << 1) & ~southWest[r]) | ((fromWest << 1) & ~southEast[r]);
        next[r] = (orthogonal | diagonal) & search.open[r];
        search.open[r] &= ~next[r];
    }
}

void FindPath(Game& game, int startX, int startY, int targetX, int targetY, int levels, UnitPath& path) {
    path.fill(PathStep{});
    path[0] = PathStep{static_cast<std::uint8_t>(startX), static_cast<std::uint8_t>(startY), 0};
    // The window's half-width is 10: a deeper level would step outside it.
    levels = std::clamp(levels, 0, PathMaxSteps);

    const GameState& s = game.state;
    PathSearchState search;
    search.startX = startX;
    search.startY = startY;
    // Level j lies within j cells of the start: the window beyond the last level stays closed.
    PrepareWindow(s, search, levels);

    const int tdx = targetX - startX, tdy = targetY - startY;
    const bool targetInWindow =
        tdx >= -PathWindowHalf && tdx <= PathWindowHalf && tdy >= -PathWindowHalf && tdy <= PathWindowHalf;
    const Cell target{tdx + kPad, tdy + kPad};
    // A release build stops once the target's level is known; a developer build grows every
    // level, as its node warning counts them.
    const bool developer = game.globals.GFINALE == 0;
    if (!developer && (!targetInWindow || !Has(search.open, target))) levels = 0;

    int targetLevel = 0;
    int built = 0;
    for (int level = 1; level <= levels; ++level) {
        PathExpand(search, level);
        built = level;
        if (targetLevel == 0 && targetInWindow && Has(search.levels[static_cast<std::size_t>(level)], target))
            targetLevel = level;
        if (targetLevel != 0 && !developer) break;
    }
    if (developer)
        for (int i = DeveloperNodeWarnings(search, built); i > 0; --i)
            game.Screen().ShowMessageBox("t[idx] idx>256");
    if (targetLevel == 0) return;

    CreationOrder order(search);
    Cell c = target;
    for (int j = targetLevel; j >= 1; --j) {
        const Offset* step = nullptr;
        const Cell p = order.Parent(c, j, &step);
        path[static_cast<std::size_t>(j)] =
            PathStep{static_cast<std::uint8_t>(startX + c.row - kPad),
                     static_cast<std::uint8_t>(startY + c.bit - kPad), step->heading};
        c = p;
    }
    path[0].heading = path[1].heading;
}

int PathLength(const UnitPath& path) {
    int n = 0;
    for (int i = 1; i <= PathMaxSteps; ++i)
        if (path[static_cast<std::size_t>(i)].x != 0) n = i;
    return n;
}

int ClampMapX(const GameState& state, int x) {
    return x < 1 ? 1 : (x > state.MapWidth ? state.MapWidth : x);
}
int ClampMapY(const GameState& state, int y) {
    return y < 1 ? 1 : (y > state.MapHeight ? state.MapHeight : y);
}

}  // namespace kestrane
