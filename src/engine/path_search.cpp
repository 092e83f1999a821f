// Path search (the mover's planner). Reads MoveRangeGrid, GpM and the map size; writes only the
// caller's path. Ties go by node creation order: every orthogonal neighbour of a level before
// any diagonal one, nodes in index order, neighbours in the fixed orders below.
#include "engine/path_search.h"

#include <algorithm>
#include <cstring>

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

constexpr int WindowCell(int dx, int dy) { return (dx + PathWindowHalf) * PathWindowSide + (dy + PathWindowHalf); }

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
    std::memcpy(search.open.data(), &s.MoveRangeGrid(-PathWindowHalf, -PathWindowHalf), PathNodeCapacity);
    const int width = std::min<int>(s.MapWidth, 100), height = std::min<int>(s.MapHeight, 100);
    const bool inside = search.startX - PathWindowHalf >= 1 && search.startX + PathWindowHalf <= width &&
                        search.startY - PathWindowHalf >= 1 && search.startY + PathWindowHalf <= height;
    if (!inside)
        for (int dx = -PathWindowHalf; dx <= PathWindowHalf; ++dx)
            for (int dy = -PathWindowHalf; dy <= PathWindowHalf; ++dy) {
                const int x = search.startX + dx, y = search.startY + dy;
                if (x < 1 || x > width || y < 1 || y > height) search.open[WindowCell(dx, dy)] = 0;
            }
    search.open[WindowCell(0, 0)] = 0;
}

}  // namespace

void PathExpand(Game& game, PathSearchState& search, int k, int mode) {
    const GameState& s = game.state;
    if (game.globals.GFINALE == 0 && k > 256) game.Screen().ShowMessageBox("t[idx] idx>256");
    static_assert(decltype(s.GpM)::kHeight == 100);
    const std::uint16_t* gpm = &s.GpM(1, 1);
    const PathNode from = search.nodes[static_cast<std::size_t>(k)];
    const int fromCell = search.nodeCell[static_cast<std::size_t>(k)];
    for (const Offset& o : mode == 1 ? kOrthogonal : kDiagonal) {
        const int cell = fromCell + o.dx * PathWindowSide + o.dy;
        if (search.open[static_cast<std::size_t>(cell)] == 0) continue;
        const int nx = from.x + o.dx, ny = from.y + o.dy;
        if ((o.heading & 1) != 0 && gpm[(nx - 1) * 100 + (ny - 1)] != 0 && CornerPieceBlocks(s, nx, ny, o.heading))
            continue;
        search.open[static_cast<std::size_t>(cell)] = 0;
        const int index = ++search.nodeCount;
        ++search.added;
        search.nodes[static_cast<std::size_t>(index)] =
            PathNode{static_cast<std::uint8_t>(nx), static_cast<std::uint8_t>(ny), k, o.heading};
        search.nodeCell[static_cast<std::size_t>(index)] = static_cast<std::int16_t>(cell);
        if (cell == search.targetCell) search.targetNode = index;
    }
}

void FindPath(Game& game, int startX, int startY, int targetX, int targetY, int levels, UnitPath& path) {
    path.fill(PathStep{});
    // The window's half-width is 10: a deeper level would step outside it.
    if (levels > PathMaxSteps) levels = PathMaxSteps;

    PathSearchState search;
    search.startX = startX;
    search.startY = startY;
    const int tdx = targetX - startX, tdy = targetY - startY;
    const bool targetInWindow = tdx >= -PathWindowHalf && tdx <= PathWindowHalf && tdy >= -PathWindowHalf &&
                                tdy <= PathWindowHalf && !(tdx == 0 && tdy == 0);
    search.targetCell = targetInWindow ? WindowCell(tdx, tdy) : -1;
    PrepareWindow(game.state, search);
    search.nodes[0] = PathNode{static_cast<std::uint8_t>(startX), static_cast<std::uint8_t>(startY), 0, 0};
    search.nodeCell[0] = static_cast<std::int16_t>(WindowCell(0, 0));

    for (int level = 0; level < levels; ++level) {
        for (int k = search.levelStart; k <= search.levelEnd; ++k) PathExpand(game, search, k, 1);
        for (int k = search.levelStart; k <= search.levelEnd; ++k) PathExpand(game, search, k, 0);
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
