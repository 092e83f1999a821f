// Path search and move area on open sea, among islands and in a maze, each against a plain
// std::queue breadth-first search with the same rules and tie-break written here as the
// reference (the limit, in the same run); and a scripted player phase, whole and alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <queue>
#include <stdexcept>
#include <vector>

#include "engine/path_search.h"
#include "engine/turn_sequence.h"
#include "state/move_area.h"
#include "state/tile_codes.h"
#include "state/unit_families.h"
#include "support/bench_maps.h"
#include "support/scripted_player.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

constexpr UnitId kUnit = PlayerUnitId(1);
// Column 50 is not a multiple of 4, so the maze's walls miss the start cell, and the 21 by 21
// window around it (40 to 60 each way) lies inside the 96-cell map.
constexpr int kStartX = 50, kStartY = 50;

// A speed-7 ship at (50,50) on a map of the kind, its area in the grid.
struct Scene {
    TestGame t;
    explicit Scene(int kind) {
        bench::BuildBenchMission(t.game, kind, 0, 0);
        if (t.state().MapGrid(kStartX, kStartY) != 0) throw std::logic_error("start cell taken");
        PlaceTestUnit(t.game, kUnit, 43, kStartX, kStartY);
        // The speed bounds the area, so it has to be set before ComputeMoveArea. FarTarget, the
        // path searches and CheckSameArea then read the grid filled here.
        t.state().Units[kUnit].Speed = 7;
        ComputeMoveArea(t.game, kUnit, true);
    }
};

// The farthest reachable cell of the area: the target of the path benchmarks.
std::pair<int, int> FarTarget(const GameState& s) {
    // Distance is the larger of |dx| and |dy|, not the number of steps. Rings are tried from 7
    // inwards and row by row, so the choice is the same on each run. With no cell reachable the
    // start itself comes back, which gives a path without steps.
    for (int d = 7; d > 0; --d)
        for (int dy = -d; dy <= d; ++dy)
            for (int dx = -d; dx <= d; ++dx)
                if (std::max(std::abs(dx), std::abs(dy)) == d && s.MoveRangeGrid(dx, dy) == 1)
                    return {kStartX + dx, kStartY + dy};
    return {kStartX, kStartY};
}

// ---- Reference searches --------------------------------------------------------------------

struct RefNode {
    // Parent is an index into the node list, -1 for the start; heading is that of the step that
    // entered the cell.
    int x, y, parent, heading;
};

// Breadth-first search, one level per step, over cells that MoveRangeGrid marks 1, so the move
// area around (sx, sy) must be computed first. Levels may be at most 10, or the offsets leave the
// 21 by 21 visited window.
UnitPath ReferenceFindPath(const GameState& s, int sx, int sy, int tx, int ty, int levels) {
    // Each row is dx, dy, heading. Headings count eighths of a turn from +x towards +y, so
    // orthogonal steps are even and diagonal ones odd.
    static constexpr int orth[4][3] = {{0, -1, 6}, {0, 1, 2}, {-1, 0, 4}, {1, 0, 0}};
    static constexpr int diag[4][3] = {{-1, -1, 5}, {1, -1, 7}, {-1, 1, 3}, {1, 1, 1}};
    std::vector<RefNode> nodes{{sx, sy, -1, 0}};
    std::vector<std::uint8_t> visited(21 * 21, 0);
    visited[10 * 21 + 10] = 1;
    std::queue<int> level;
    level.push(0);
    for (int l = 0; l < levels && !level.empty(); ++l) {
        // The level is drained into a vector because it is walked twice, once for each kind of
        // step.
        std::vector<int> current;
        while (!level.empty()) {
            current.push_back(level.front());
            level.pop();
        }
        // This order is the tie-break: the whole level takes its orthogonal steps before any
        // diagonal one. On open sea (52,51) can be reached from (50,50) through (51,50) or
        // (51,51); the orthogonal pass gets there first from (51,51), so the headings are 1, then
        // 0.
        for (const auto* offsets : {orth, diag})
            for (int k : current)
                for (int o = 0; o < 4; ++o) {
                    const int nx = nodes[k].x + offsets[o][0], ny = nodes[k].y + offsets[o][1];
                    const int ox = nx - sx, oy = ny - sy;
                    if (nx < 1 || nx > s.MapWidth || ny < 1 || ny > s.MapHeight) continue;
                    if (visited[(oy + 10) * 21 + ox + 10] || s.MoveRangeGrid(ox, oy) != 1) continue;
                    const int h = offsets[o][2];
                    if (h & 1) {
                        const CornerInfo c = DecodeCornerCell(s, nx, ny);
                        // Corners run 1 to 4 from low x, low y round through high x, low y.
                        // Heading 1 moves to +x, +y and so enters the new cell by its corner 1;
                        // heading 3 enters by corner 2. A coded entry on that corner bars the
                        // step.
                        const int entered = h == 1 ? 1 : h == 3 ? 2 : h == 5 ? 3 : 4;
                        if ((c.Entries[1].Code && c.Entries[1].Corner == entered) ||
                            (c.Entries[2].Code && c.Entries[2].Corner == entered))
                            continue;
                    }
                    // Marking on discovery, not on expansion, keeps the first arrival's parent and
                    // heading and lists a cell once.
                    visited[(oy + 10) * 21 + ox + 10] = 1;
                    nodes.push_back({nx, ny, k, h});
                    level.push(static_cast<int>(nodes.size()) - 1);
                }
    }
    UnitPath path{};
    path[0] = PathStep{static_cast<std::uint8_t>(sx), static_cast<std::uint8_t>(sy), 0};
    // The search for the target starts at 1 to skip the start. An unreached target leaves just the
    // start in the path, with the other steps zero.
    for (std::size_t k = 1; k < nodes.size(); ++k) {
        if (nodes[k].x != tx || nodes[k].y != ty) continue;
        std::vector<int> chain;
        for (int n = static_cast<int>(k); n > 0; n = nodes[n].parent) chain.push_back(n);
        const int n = static_cast<int>(chain.size());
        for (int i = 1; i <= n; ++i) {
            // The chain runs from target back to start, so it is read in reverse: with three steps
            // path[1] takes chain[2] and path[3] takes chain[0].
            const RefNode& r = nodes[chain[n - i]];
            path[i] = PathStep{static_cast<std::uint8_t>(r.x), static_cast<std::uint8_t>(r.y),
                               static_cast<std::uint8_t>(r.heading)};
        }
        // No step enters the start cell, so it takes the heading of the first step out of it.
        path[0].heading = path[1].heading;
        break;
    }
    return path;
}

// Grid mode of the move area with a std::queue of cells.
std::vector<std::uint8_t> ReferenceMoveArea(const GameState& s, UnitId unit) {
    const UnitRecord& u = s.Units[unit];
    std::vector<std::uint8_t> grid(21 * 21, 0);
    const bool aircraft = AircraftClasses.Has(u.TIP);
    std::queue<std::pair<int, int>> frontier;  // cell and its level
    // A cell is packed as x * 128 + y, which needs y below 128: (50,50) becomes 6450, and 6450 /
    // 128 and 6450 % 128 give back 50 and 50.
    frontier.push({u.X * 128 + u.Y, 0});
    while (!frontier.empty()) {
        const auto [cell, level] = frontier.front();
        frontier.pop();
        // Cells on the last level are marked but not expanded. The mask leaves the top bit of
        // Speed out of the range, which must not exceed 10 for the window below.
        if (level == (u.Speed & 127)) continue;
        const int px = cell / 128, py = cell % 128;
        unsigned blocked = 0;
        if (s.GpM(px, py) != 0) {
            const CornerInfo c = DecodeCornerCell(s, px, py);
            // One bit per closed corner of the cell being left; the diagonal steps below test it.
            for (const CornerEntry& e : c.Entries)
                if (e.Code) blocked |= 1u << e.Corner;
        }
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const int nx = px + dx, ny = py + dy;
                if ((!dx && !dy) || nx < 1 || nx > s.MapWidth || ny < 1 || ny > s.MapHeight) continue;
                const std::uint16_t v = s.MapGrid(nx, ny);
                // Codes from PlayerIdBase up close a cell to aircraft as well, while land closes
                // it to the other classes alone.
                if (v >= PlayerIdBase) continue;
                std::uint8_t& g = grid[(ny - u.Y + 10) * 21 + nx - u.X + 10];
                if (g || (DecodeTileCode(v).IsLand && !aircraft)) continue;
                if (dx && dy) {
                    // Here the corner is the one the unit leaves by, so +x, +y tests corner 3 of
                    // the old cell, where ReferenceFindPath tests corner 1 of the new one.
                    const int corner = dy < 0 ? (dx < 0 ? 1 : 2) : (dx > 0 ? 3 : 4);
                    if (blocked & (1u << corner)) continue;
                }
                g = 1;
                frontier.push({nx * 128 + ny, level + 1});
            }
    }
    return grid;
}

// Compares the whole window, unreachable cells included. A difference throws, so no time is
// reported for an area that disagrees with the reference.
void CheckSameArea(const GameState& s) {
    const auto ref = ReferenceMoveArea(s, kUnit);
    for (int dx = -10; dx <= 10; ++dx)
        for (int dy = -10; dy <= 10; ++dy)
            if (ref[(dy + 10) * 21 + dx + 10] != s.MoveRangeGrid(dx, dy))
                throw std::logic_error("areas differ");
}

// ---- Benchmarks ----------------------------------------------------------------------------

void MapArg(benchmark::State& state) {
    // The argument is a MapKind value; the ranges 0 to 2 below cover the three kinds.
    state.SetLabel(bench::MapKindName(static_cast<int>(state.range(0))));
}

void BM_FindPath(benchmark::State& state) {
    MapArg(state);
    Scene scene(static_cast<int>(state.range(0)));
    const auto [tx, ty] = FarTarget(scene.t.state());
    UnitPath path;
    FindPath(scene.t.game, kStartX, kStartY, tx, ty, 7, path);
    // Checked once before timing: the paths must agree step by step, tie-breaks included, and an
    // empty path is refused because it would measure no search.
    if (path != ReferenceFindPath(scene.t.state(), kStartX, kStartY, tx, ty, 7) || PathLength(path) == 0)
        throw std::logic_error("paths differ");
    for (auto _ : state) {
        FindPath(scene.t.game, kStartX, kStartY, tx, ty, 7, path);
        benchmark::DoNotOptimize(path);
    }
    state.counters["steps"] = PathLength(path);
}
BENCHMARK(BM_FindPath)->DenseRange(0, 2)->ArgName("map");

void BM_FindPathReferenceQueue(benchmark::State& state) {
    MapArg(state);
    Scene scene(static_cast<int>(state.range(0)));
    const auto [tx, ty] = FarTarget(scene.t.state());
    for (auto _ : state) {
        UnitPath path = ReferenceFindPath(scene.t.state(), kStartX, kStartY, tx, ty, 7);
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(BM_FindPathReferenceQueue)->DenseRange(0, 2)->ArgName("map");

void BM_ComputeMoveArea(benchmark::State& state) {
    MapArg(state);
    Scene scene(static_cast<int>(state.range(0)));
    CheckSameArea(scene.t.state());
    for (auto _ : state) {
        ComputeMoveArea(scene.t.game, kUnit, true);
        // The result goes into the game state and is not returned, so the clobber makes the
        // compiler treat those writes as needed.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComputeMoveArea)->DenseRange(0, 2)->ArgName("map");

void BM_ComputeMoveAreaReferenceQueue(benchmark::State& state) {
    MapArg(state);
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto grid = ReferenceMoveArea(scene.t.state(), kUnit);
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(BM_ComputeMoveAreaReferenceQueue)->DenseRange(0, 2)->ArgName("map");

// One whole player phase of 40 units (moves, stands, repairs and fire through the fake screen,
// the end of the phase and the next turn's start), from a freshly set-up mission.
void BM_ScriptedPlayerPhase(benchmark::State& state) {
    int orders = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A phase changes the game, so each iteration builds its own while the clock is paused.
        auto t = std::make_unique<TestGame>();
        BuildPracticeMission(t->game, PracticeMission{96, 40, 20, true});
        ScriptedPlayer player(t->game, t->screen, 11);
        StartPlayerTurn(t->game);
        state.ResumeTiming();
        orders = player.PlayPhase();
        benchmark::DoNotOptimize(orders);
        state.PauseTiming();
        // Freed by hand while the clock is still paused; left to the end of the scope, the game's
        // destruction would be timed.
        t.reset();
        state.ResumeTiming();
    }
    state.counters["orders"] = orders;
}
BENCHMARK(BM_ScriptedPlayerPhase)->Unit(benchmark::kMicrosecond);

// The fake screen that notes when the player's phase ends: the first banner of its end.
struct PhaseEndScreen : FakeScreen {
    using FakeScreen::FakeScreen;
    std::chrono::steady_clock::time_point end{};
    bool ended = false;
    void ShowPhaseBanner(const PhaseBanner& b) override {
        // The flag keeps the first matching banner's time if the caption is shown again.
        if (!ended && b.Visible && b.Caption == "END OF PLAYER PHASE") {
            end = std::chrono::steady_clock::now();
            ended = true;
        }
        FakeScreen::ShowPhaseBanner(b);
    }
};

// The same 40 units' orders alone, up to the end of the player's phase: without the radar
// clearing, the enemy phase and the next turn's start.
void BM_PlayerPhaseOnly(benchmark::State& state) {
    int orders = 0;
    for (auto _ : state) {
        auto t = std::make_unique<TestGame>();
        PhaseEndScreen screen{&t->game.state};
        t->game.screen = &screen;
        BuildPracticeMission(t->game, PracticeMission{96, 40, 20, true});
        ScriptedPlayer player(t->game, screen, 11);
        StartPlayerTurn(t->game);
        // The clock is read after the set-up and the turn's start. PlayPhase runs on past the end
        // of the player's phase, so the end time comes from the banner, not from its return.
        const auto start = std::chrono::steady_clock::now();
        orders = player.PlayPhase();
        if (!screen.ended) throw std::logic_error("the player phase did not end");
        // UseManualTime reports this value, which must be in seconds.
        state.SetIterationTime(std::chrono::duration<double>(screen.end - start).count());
    }
    state.counters["orders"] = orders;
}
BENCHMARK(BM_PlayerPhaseOnly)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrane
