// The maps the engine benchmarks run on: the practice mission's open sea or islands, or the open
// sea walled into a maze. Benchmark code only.
#pragma once

#include "state/game.h"
#include "support/scripted_player.h"

namespace kestrane::bench {

enum MapKind { OpenSea = 0, Islands = 1, Maze = 2 };

inline const char* MapKindName(int kind) {
    constexpr const char* kNames[] = {"open", "islands", "maze"};
    return kNames[kind];
}

// Land walls down every fourth column, each broken by a two-cell gap every eight rows, the gaps
// of neighbouring walls half a period apart, so a ship winds between them. Only sea is walled.
inline void PaintMaze(GameState& s) {
    constexpr std::uint16_t kLand = 55500;
    for (int x = 4; x <= s.MapWidth; x += 4)
        for (int y = 1; y <= s.MapHeight; ++y)
            if ((y + 4 * (x / 4 % 2)) % 8 >= 2 && s.MapGrid(x, y) < 37000) s.MapGrid(x, y) = kLand;
}

// The practice mission on the map of that kind.
inline void BuildBenchMission(Game& game, int kind, int playerUnits, int computerUnits) {
    BuildPracticeMission(game, PracticeMission{96, playerUnits, computerUnits, kind == Islands});
    if (kind == Maze) PaintMaze(game.state);
}

}  // namespace kestrane::bench
