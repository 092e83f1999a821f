// Path search: the steps of one move, a level-by-level breadth-first search over the 21 by 21
// window around the unit, limited to the cells MoveRangeGrid allows. Fixed storage, no
// allocation. Also the map clamps of the mover's destination rule.
#pragma once

#include <array>
#include <cstdint>

#include "state/bounded.h"

namespace kestrane {

struct Game;
struct GameState;

inline constexpr int PathMaxSteps = 10;
inline constexpr int PathWindowHalf = 10;
inline constexpr int PathNodeCapacity = (2 * PathWindowHalf + 1) * (2 * PathWindowHalf + 1);

struct PathStep {
    std::uint8_t x = 0, y = 0;  // 0 = no step
    std::uint8_t heading = 0;   // of the step that enters this cell
    bool operator==(const PathStep&) const = default;
};
// Entry 0 is the start cell; entries 1..n the steps, entry n the destination.
using UnitPath = std::array<PathStep, PathMaxSteps + 1>;

// Plain data: a search writes each node before it reads it.
struct PathNode {
    std::uint8_t x, y;
    std::int32_t parent;
    std::uint8_t heading;
};

inline constexpr int PathWindowSide = 2 * PathWindowHalf + 1;

// The state of one search; lives on FindPath's stack frame. `openRows` holds the window one
// row per word (row dy + 11, bit dx + 11, with an empty border): a bit is set for a cell that
// MoveRangeGrid allows, lies on the map and has no node yet, which folds the visited window
// and the reachability test into one bit.
struct PathSearchState {
    std::array<PathNode, PathNodeCapacity> nodes;
    std::array<std::uint32_t, PathWindowSide + 2> openRows;
    int startX = 0, startY = 0;
    int targetX = 0, targetY = 0, targetNode = 0;
    int levelStart = 0, levelEnd = 0, nodeCount = 0, added = 0;
};

// Fills path from (startX, startY) to the target within `levels` levels (at most 10; more are
// searched as 10). MoveRangeGrid must hold the area of the unit standing on the start cell.
void FindPath(Game& game, int startX, int startY, int targetX, int targetY, int levels, UnitPath& path);
// Expands node k: mode 1 its orthogonal neighbours, mode 0 its diagonal ones.
void PathExpand(Game& game, PathSearchState& search, int k, int mode);
// The number of steps of a path: the last entry 1..10 whose x is not 0.
int PathLength(const UnitPath& path);

int ClampMapX(const GameState& state, int x);
int ClampMapY(const GameState& state, int y);

}  // namespace kestrane
