// Path search (the mover's planner). Reads MoveRangeGrid, GpM and the map size; writes only the
// caller's path. Ties go by node creation order: every orthogonal neighbour of a level before
// any diagonal one, nodes in index order, neighbours in the fixed orders below.
#include "engine/path_search.h"

#include <algorithm>
#include <bit>

#include "battle/screen_services.h"
#include "state/game.h"
#include "state/tile_codes.h"

namespace kestrane {
namespace {

struct Offset {
    std::int8_t dx, dy;
    std::uint8_t heading;
};
constexpr Offset kOrthogonal[4] = {{0, -1, 6}, {0, 1, 2}, {-1, 0, 4}, {1, 0, 0}};
constexpr Offset kDiagonal[4] = {{-1, -1, 5}, {1, -1, 7}, {-1, 1, 3}, {1, 1, 1}};

constexpr int kPad = PathWindowHalf + 1;  // window offset of bit and row 0

// A diagonal step enters the cell through the corner opposite its direction: heading 1
// through corner 1 (north-west), 3 through 2, 5 through 3, 7 through 4.
constexpr std::uint8_t HeadingsBlockedByCorner(int corner) {
    constexpr std::uint8_t kHeading[5] = {0, 1, 3, 5, 7};
    return corner >= 1 && corner <= 4 ? static_cast<std::uint8_t>(1u << kHeading[corner]) : 0;
}

bool CornerPieceBlocks(const GameState& s, int x, int y, std::uint8_t heading) {
    const CornerInfo info = DecodeCornerCell(s, x, y);
    for (const CornerEntry& e : info.Entries)
        if (e.Code != 0 && (HeadingsBlockedByCorner(e.Corner) >> heading & 1u) != 0) return true;
    return false;
}

// The allowed cells of MoveRangeGrid that lie on the map; the start is taken by node 0.
void PrepareWindow(const GameState& s, PathSearchState& search) {
    static_assert(decltype(s.MoveRangeGrid)::kHeight == PathWindowSide);
    const std::uint8_t* grid = &s.MoveRangeGrid(-PathWindowHalf, -PathWindowHalf);
    const int width = std::min<int>(s.MapWidth, 100), height = std::min<int>(s.MapHeight, 100);
    search.openRows.fill(0);
    for (int dx = -PathWindowHalf; dx <= PathWindowHalf; ++dx) {
        const int x = search.startX + dx;
        if (x < 1 || x > width) continue;
        const std::uint8_t* column = grid + (dx + PathWindowHalf) * PathWindowSide;
        for (int dy = -PathWindowHalf; dy <= PathWindowHalf; ++dy)
            search.openRows[static_cast<std::size_t>(dy + kPad)] |=
                static_cast<std::uint32_t>(column[dy + PathWindowHalf] == 1) << (dx + kPad);
    }
    for (int dy = -PathWindowHalf; dy <= PathWindowHalf; ++dy) {
        const int y = search.startY + dy;
        if (y < 1 || y > height) search.openRows[static_cast<std::size_t>(dy + kPad)] = 0;
    }
    search.openRows[kPad] &= ~(1u << kPad);
}

}  // namespace

// The candidates of a node are read as four bits at once, so only the cells that are still
// open cost a branch: the search runs inside the click handler and for every computer move.
void PathExpand(Game& game, PathSearchState& search, int k, int mode) {
    const GameState& s = game.state;
    if (game.globals.GFINALE == 0 && k > 256) game.Screen().ShowMessageBox("t[idx] idx>256");
    static_assert(decltype(s.GpM)::kHeight == 100);
    const PathNode from = search.nodes[static_cast<std::size_t>(k)];
    const int ox = from.x - search.startX + kPad, oy = from.y - search.startY + kPad;
    std::uint32_t* rows = search.openRows.data();
    auto bit = [&](int dx, int dy) { return rows[oy + dy] >> (ox + dx) & 1u; };
    const Offset* offsets = mode == 1 ? kOrthogonal : kDiagonal;
    unsigned m = 0;
    for (int i = 0; i < 4; ++i) m |= bit(offsets[i].dx, offsets[i].dy) << i;
    const int first = search.nodeCount;
    int count = first;
    while (m != 0) {
        const Offset& o = offsets[std::countr_zero(m)];
        m &= m - 1;
        const int nx = from.x + o.dx, ny = from.y + o.dy;
        if ((o.heading & 1) != 0 && s.GpM(nx, ny) != 0 && CornerPieceBlocks(s, nx, ny, o.heading)) continue;
        rows[oy + o.dy] &= ~(1u << (ox + o.dx));
        ++count;
        search.nodes[static_cast<std::size_t>(count)] =
            PathNode{static_cast<std::uint8_t>(nx), static_cast<std::uint8_t>(ny), k, o.heading};
        if (nx == search.targetX && ny == search.targetY) search.targetNode = count;
    }
    search.nodeCount = count;
    search.added += count - first;
}

void FindPath(Game& game, int startX, int startY, int targetX, int targetY, int levels, UnitPath& path) {
    path.fill(PathStep{});
    // The window's half-width is 10: a deeper level would step outside it.
    if (levels > PathMaxSteps) levels = PathMaxSteps;

    PathSearchState search;
    search.startX = startX;
    search.startY = startY;
    search.targetX = targetX;
    search.targetY = targetY;
    const int tdx = targetX - startX, tdy = targetY - startY;
    const bool targetInWindow =
        tdx >= -PathWindowHalf && tdx <= PathWindowHalf && tdy >= -PathWindowHalf && tdy <= PathWindowHalf;
    PrepareWindow(game.state, search);
    search.nodes[0] = PathNode{static_cast<std::uint8_t>(startX), static_cast<std::uint8_t>(startY), 0, 0};

    // Nodes made after the target's cannot change its chain of parents, so a release build
    // stops there; a developer build expands every level, as its node warning counts them.
    const bool stopAtTarget = game.globals.GFINALE != 0;
    if (stopAtTarget && (!targetInWindow || (search.openRows[static_cast<std::size_t>(tdy + kPad)] >> (tdx + kPad) & 1u) == 0))
        levels = 0;
    for (int level = 0; level < levels; ++level) {
        for (int k = search.levelStart; k <= search.levelEnd; ++k) PathExpand(game, search, k, 1);
        for (int k = search.levelStart; k <= search.levelEnd && !(stopAtTarget && search.targetNode != 0); ++k)
            PathExpand(game, search, k, 0);
        if (stopAtTarget && search.targetNode != 0) break;
        search.levelStart = search.levelEnd + 1;
        search.levelEnd += search.added;
        search.added = 0;
    }

    path[0] = PathStep{static_cast<std::uint8_t>(startX), static_cast<std::uint8_t>(startY), 0};
    // One node per cell: the node made for the target's cell is the one an index-order
    // look-up would find.
    const int target = search.targetNode;
    if (target == 0) return;
    std::array<int, PathMaxSteps> chain{};
    int n = 0;
    for (int k = target; k != 0 && n < PathMaxSteps; k = search.nodes[static_cast<std::size_t>(k)].parent)
        chain[static_cast<std::size_t>(n++)] = k;
    for (int i = 1; i <= n; ++i) {
        const PathNode& node = search.nodes[static_cast<std::size_t>(chain[static_cast<std::size_t>(n - i)])];
        path[static_cast<std::size_t>(i)] = PathStep{node.x, node.y, node.heading};
    }
    path[0].heading = path[1].heading;
}

int PathLength(const UnitPath& path) {
    int n = 0;
    for (int i = 1; i <= PathMaxSteps; ++i)
        if (path[static_cast<std::size_t>(i)].x != 0) n = i;
    return n;
}

int ClampMapX(const GameState& state, int x) { return x < 1 ? 1 : (x > state.MapWidth ? state.MapWidth : x); }
int ClampMapY(const GameState& state, int y) { return y < 1 ? 1 : (y > state.MapHeight ? state.MapHeight : y); }

}  // namespace kestrane
