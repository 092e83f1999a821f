// Path search (the mover's planner). Reads MoveRangeGrid, GpM and the map size; writes only the
// caller's path. The levels are grown a whole row of cells at a time; the one path wanted is
// then traced back, choosing each parent as the node-by-node search would have met it first.
#include "engine/path_search.h"

#include <algorithm>
#include <bit>

#include "state/game.h"
#include "state/screen_services.h"
#include "state/tile_codes.h"

namespace kestrane {
namespace {

constexpr int kPad = PathWindowHalf + 1;  // window row and bit of offset 0

struct Offset {
    std::int8_t dx, dy;
    std::uint8_t heading;
};
constexpr Offset kOrthogonal[4] = {{0, -1, 6}, {0, 1, 2}, {-1, 0, 4}, {1, 0, 0}};
constexpr Offset kDiagonal[4] = {{-1, -1, 5}, {1, -1, 7}, {-1, 1, 3}, {1, 1, 1}};

// A diagonal step enters the cell through the corner opposite its direction: heading 1
// through corner 1 (north-west), 3 through 2, 5 through 3, 7 through 4.
constexpr std::uint8_t HeadingsBlockedByCorner(int corner) {
    constexpr std::uint8_t kHeading[5] = {0, 1, 3, 5, 7};
    return corner >= 1 && corner <= 4 ? static_cast<std::uint8_t>(1u << kHeading[corner]) : 0;
}

bool CornerPieceBlocks(const GameState& s, int x, int y, std::uint8_t heading) {
    if (s.GpM(x, y) == 0) return false;
    const CornerInfo info = DecodeCornerCell(s, x, y);
    for (const CornerEntry& e : info.Entries)
        if (e.Code != 0 && (HeadingsBlockedByCorner(e.Corner) >> heading & 1u) != 0) return true;
    return false;
}

// A window cell: row and bit, each offset + kPad.
struct Cell {
    int row = 0, bit = 0;
    bool operator==(const Cell&) const = default;
    Cell Minus(const Offset& o) const { return {row - o.dy, bit - o.dx}; }
};

bool Has(const PathWindow& w, Cell c) {
    return (w[static_cast<std::size_t>(c.row)] >> c.bit & 1u) != 0;
}

// The allowed cells of MoveRangeGrid that lie on the map; the start cell is level 0.
void PrepareWindow(const GameState& s, PathSearchState& search) {
    static_assert(decltype(s.MoveRangeGrid)::kHeight == PathWindowSide);
    const std::uint8_t* grid = &s.MoveRangeGrid(-PathWindowHalf, -PathWindowHalf);
    const int width = std::min<int>(s.MapWidth, 100), height = std::min<int>(s.MapHeight, 100);
    search.open.fill(0);
    for (int dx = -PathWindowHalf; dx <= PathWindowHalf; ++dx) {
        const int x = search.startX + dx;
        if (x < 1 || x > width) continue;
        const std::uint8_t* column = grid + (dx + PathWindowHalf) * PathWindowSide;
        for (int dy = -PathWindowHalf; dy <= PathWindowHalf; ++dy)
            search.open[static_cast<std::size_t>(dy + kPad)] |=
                static_cast<std::uint32_t>(column[dy + PathWindowHalf] == 1) << (dx + kPad);
    }
    for (int dy = -PathWindowHalf; dy <= PathWindowHalf; ++dy) {
        const int y = search.startY + dy;
        if (y < 1 || y > height) search.open[static_cast<std::size_t>(dy + kPad)] = 0;
    }
    search.open[kPad] &= ~(1u << kPad);
    search.levels[0].fill(0);
    search.levels[0][kPad] = 1u << kPad;
}

// The step from window cell `from` by offset o, judged on the map cell it enters.
bool StepAllowed(const GameState& s, const PathSearchState& search, Cell into, const Offset& o) {
    if ((o.heading & 1) == 0) return true;
    return !CornerPieceBlocks(s, search.startX + into.bit - kPad, search.startY + into.row - kPad, o.heading);
}

// Creation order within the levels, worked out only for the nodes the traced path needs.
class CreationOrder {
  public:
    CreationOrder(const GameState& s, const PathSearchState& search) : s_(s), search_(search) {
        parent_.fill(kUnknown);
    }

    // The node that created cell c of level j, with the offset of the step.
    Cell Parent(Cell c, int j, const Offset** step) {
        const bool orthogonal = ReachedOrthogonally(c, j);
        const Offset* offsets = orthogonal ? kOrthogonal : kDiagonal;
        const Offset* best = nullptr;
        Cell bestCell{};
        for (int i = 0; i < 4; ++i) {
            const Cell p = c.Minus(offsets[i]);
            if (!Has(search_.levels[static_cast<std::size_t>(j - 1)], p)) continue;
            if (!orthogonal && !StepAllowed(s_, search_, c, offsets[i])) continue;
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

    const GameState& s_;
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

void PathExpand(const GameState& s, PathSearchState& search, int level, int mode) {
    const PathWindow& prev = search.levels[static_cast<std::size_t>(level - 1)];
    PathWindow& next = search.levels[static_cast<std::size_t>(level)];
    if (mode == 1) {
        next.fill(0);
        for (int r = 1; r < PathWindowRows - 1; ++r) {
            const std::uint32_t row = prev[static_cast<std::size_t>(r)];
            const std::uint32_t reach = prev[static_cast<std::size_t>(r - 1)] |
                                        prev[static_cast<std::size_t>(r + 1)] | (row << 1) | (row >> 1);
            next[static_cast<std::size_t>(r)] = reach & search.open[static_cast<std::size_t>(r)];
            search.open[static_cast<std::size_t>(r)] &= ~next[static_cast<std::size_t>(r)];
        }
        return;
    }
    for (int r = 1; r < PathWindowRows - 1; ++r) {
        const std::uint32_t around =
            prev[static_cast<std::size_t>(r - 1)] | prev[static_cast<std::size_t>(r + 1)];
        std::uint32_t reach = ((around << 1) | (around >> 1)) & search.open[static_cast<std::size_t>(r)];
        std::uint32_t added = 0;
        while (reach != 0) {
            const Cell c{r, std::countr_zero(reach)};
            reach &= reach - 1;
            for (const Offset& o : kDiagonal) {
                if (Has(prev, c.Minus(o)) && StepAllowed(s, search, c, o)) {
                    added |= 1u << c.bit;
                    break;
                }
            }
        }
        next[static_cast<std::size_t>(r)] |= added;
        search.open[static_cast<std::size_t>(r)] &= ~added;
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
    PrepareWindow(s, search);

    const int tdx = targetX - startX, tdy = targetY - startY;
    const bool targetInWindow =
        tdx >= -PathWindowHalf && tdx <= PathWindowHalf && tdy >= -PathWindowHalf && tdy <= PathWindowHalf;
    const Cell target{tdy + kPad, tdx + kPad};
    // A release build stops once the target's level is known; a developer build grows every
    // level, as its node warning counts them.
    const bool developer = game.globals.GFINALE == 0;
    if (!developer && (!targetInWindow || !Has(search.open, target))) levels = 0;

    int targetLevel = 0;
    int built = 0;
    for (int level = 1; level <= levels; ++level) {
        PathExpand(s, search, level, 1);
        PathExpand(s, search, level, 0);
        built = level;
        if (targetLevel == 0 && targetInWindow && Has(search.levels[static_cast<std::size_t>(level)], target))
            targetLevel = level;
        if (targetLevel != 0 && !developer) break;
    }
    if (developer)
        for (int i = DeveloperNodeWarnings(search, built); i > 0; --i)
            game.Screen().ShowMessageBox("t[idx] idx>256");
    if (targetLevel == 0) return;

    CreationOrder order(s, search);
    Cell c = target;
    for (int j = targetLevel; j >= 1; --j) {
        const Offset* step = nullptr;
        const Cell p = order.Parent(c, j, &step);
        path[static_cast<std::size_t>(j)] =
            PathStep{static_cast<std::uint8_t>(startX + c.bit - kPad),
                     static_cast<std::uint8_t>(startY + c.row - kPad), step->heading};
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
