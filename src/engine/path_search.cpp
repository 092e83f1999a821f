// Path search (the mover's planner). Reads MoveRangeGrid, GpM and the map size; writes only the
// caller's path. Ties go by node creation order: every orthogonal neighbour of a level before
// any diagonal one, nodes in index order, neighbours in the fixed orders below.
#include "engine/path_search.h"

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

// A diagonal step enters the cell through the corner opposite its direction.
constexpr std::uint8_t EnteredCorner(std::uint8_t heading) {
    switch (heading) {
        case 1: return 1;
        case 3: return 2;
        case 5: return 3;
        default: return 4;  // heading 7
    }
}

bool CornerPieceBlocks(const GameState& s, int x, int y, std::uint8_t heading) {
    if (s.GpM(x, y) == 0) return false;
    const CornerInfo info = DecodeCornerCell(s, x, y);
    const std::uint8_t corner = EnteredCorner(heading);
    for (const CornerEntry& e : info.Entries)
        if (e.Code != 0 && e.Corner == corner) return true;
    return false;
}

}  // namespace

void PathExpand(Game& game, PathSearchState& search, int k, int mode) {
    GameState& s = game.state;
    if (game.globals.GFINALE == 0 && k > 256) game.Screen().ShowMessageBox("t[idx] idx>256");
    const PathNode from = search.nodes[static_cast<std::size_t>(k)];
    for (const Offset& o : mode == 1 ? kOrthogonal : kDiagonal) {
        const int nx = from.x + o.dx, ny = from.y + o.dy;
        if (nx < 1 || nx > s.MapWidth || ny < 1 || ny > s.MapHeight) continue;
        const int ox = nx - search.startX, oy = ny - search.startY;
        if (search.visited(ox, oy) == 1) continue;
        if (s.MoveRangeGrid(ox, oy) != 1) continue;
        if ((o.heading & 1) != 0 && CornerPieceBlocks(s, nx, ny, o.heading)) continue;
        const int index = ++search.nodeCount;
        ++search.added;
        search.nodes[static_cast<std::size_t>(index)] =
            PathNode{static_cast<std::uint8_t>(nx), static_cast<std::uint8_t>(ny), k, o.heading};
        search.visited(ox, oy) = 1;
    }
}

void FindPath(Game& game, int startX, int startY, int targetX, int targetY, int levels, UnitPath& path) {
    path.fill(PathStep{});
    // The window's half-width is 10: a deeper level would step outside it.
    if (levels > PathMaxSteps) levels = PathMaxSteps;

    PathSearchState search;
    search.startX = startX;
    search.startY = startY;
    search.nodes[0] = PathNode{static_cast<std::uint8_t>(startX), static_cast<std::uint8_t>(startY), 0, 0};
    search.visited(0, 0) = 1;

    for (int level = 0; level < levels; ++level) {
        for (int k = search.levelStart; k <= search.levelEnd; ++k) PathExpand(game, search, k, 1);
        for (int k = search.levelStart; k <= search.levelEnd; ++k) PathExpand(game, search, k, 0);
        search.levelStart = search.levelEnd + 1;
        search.levelEnd += search.added;
        search.added = 0;
    }

    int target = 0;
    for (int k = 1; k <= search.levelEnd; ++k) {
        const PathNode& n = search.nodes[static_cast<std::size_t>(k)];
        if (n.x == targetX && n.y == targetY) {
            target = k;
            break;
        }
    }

    path[0] = PathStep{static_cast<std::uint8_t>(startX), static_cast<std::uint8_t>(startY), 0};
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
