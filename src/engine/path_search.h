// Path search: the steps of one move, a level-by-level breadth-first search over the 21 by 21
// window around the unit, limited to the cells MoveRangeGrid allows. Fixed storage, no
// allocation. Also the map clamps of the mover's destination rule.
#pragma once

#include <array>
#include <cstdint>

namespace kestrane {

struct Game;
struct GameState;

inline constexpr int PathMaxSteps = 10;
inline constexpr int PathWindowHalf = 10;
inline constexpr int PathWindowSide = 2 * PathWindowHalf + 1;
// Window rows and bits with an empty border on each side: offset d sits at row/bit d + 11.
// A row is one map column (dx), its bits the cells of that column (dy), as MoveRangeGrid and the
// map layers are stored, so a row is packed from one run of contiguous bytes.
inline constexpr int PathWindowRows = PathWindowSide + 2;

struct PathStep {
    std::uint8_t x = 0, y = 0;  // 0 = no step
    std::uint8_t heading = 0;   // of the step that enters this cell
    bool operator==(const PathStep&) const = default;
};
// Entry 0 is the start cell; entries 1..n the steps, entry n the destination.
using UnitPath = std::array<PathStep, PathMaxSteps + 1>;

using PathWindow = std::array<std::uint32_t, PathWindowRows>;

// The state of one search, on FindPath's stack frame: the cells of each level as rows of bits,
// the cells still open (allowed by MoveRangeGrid, on the map, in no level yet) and, for each
// diagonal heading 1, 3, 5, 7, the cells a corner piece closes to a step of that heading.
struct PathSearchState {
    std::array<PathWindow, PathMaxSteps + 1> levels;
    PathWindow open;
    std::array<PathWindow, 4> cornerBlocked;
    int startX = 0, startY = 0;
};

// Fills path from (startX, startY) to the target within `levels` levels (at most 10; more are
// searched as 10). MoveRangeGrid must hold the area of the unit standing on the start cell.
// Ties go by creation order: every orthogonal neighbour of a level before any diagonal one,
// nodes in creation order, neighbours north, south, west, east, then north-west, north-east,
// south-west, south-east. A cell keeps the first parent that reached it.
void FindPath(Game& game, int startX, int startY, int targetX, int targetY, int levels, UnitPath& path);
// Adds to `level` the open cells next to level - 1: the orthogonal neighbours and the diagonal
// ones whose step no corner piece blocks.
void PathExpand(PathSearchState& search, int level);
// The number of steps of a path: the last entry 1..10 whose x is not 0.
int PathLength(const UnitPath& path);

int ClampMapX(const GameState& state, int x);
int ClampMapY(const GameState& state, int y);

}  // namespace kestrane
