// The battle screen on the default data, offscreen: the whole window's paint (beside one copy of
// a frame, its limit), one real scroll step, and a left click that selects a unit, from the
// mouse event to the last repaint (the screen's pauses only count, so they are left out).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "battle/battle_screen_fixture.h"
#include "battle/unit_panels.h"
#include "ingame/message_dialog.h"

namespace kestrane {
namespace {

using namespace testing_support;

struct ScreenBench {
    BattleScreenFixture f;
    TF70_PORUKA message{f.screens};
    ScreenBench() {
        f.screens.message = &message;
        f.SetUpScenario(65);
        f.Show();
        f.state().ShowRangeCircle = 1;
        f.state().BlinkSelected = 0;
    }
};

ScreenBench& Bench() {
    static ScreenBench* bench = new ScreenBench;
    return *bench;
}

// The limit for the paint: one copy of a 1024 x 768 frame of 32-bit pixels.
void BM_FrameCopy(benchmark::State& state) {
    std::vector<std::uint32_t> from(1024 * 768, 0xFF336699u), to(1024 * 768);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BattleScreenPaint(benchmark::State& state) {
    TForm1& form = *Bench().f.form;
    for (auto _ : state) form.repaint();
}
BENCHMARK(BM_BattleScreenPaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// East and west in turn, so the view never meets the border.
void BM_ScrollStep(benchmark::State& state) {
    TForm1& form = *Bench().f.form;
    GameState& s = Bench().f.state();
    s.ViewOriginX = std::clamp(s.ViewOriginX, 1, s.MapWidth - 19);
    form.RedrawMapView();
    int step = 0;
    for (auto _ : state) form.ScrollStepNow(step++ % 2 == 0 ? 2 : 1);
}
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Two of the player's units in view selected in turn by a left click on their cells.
void BM_SelectingLeftClick(benchmark::State& state) {
    BattleScreenFixture& f = Bench().f;
    GameState& s = f.state();
    std::vector<Cell> cells;
    for (int slot = 1; slot <= s.BrBROD && cells.size() < 2; ++slot) {
        const UnitRecord& u = s.Units[PlayerUnitId(slot)];
        if (u.Alive && u.X != 0 && u.TIP < 80 && InView(s, {u.X, u.Y})) cells.push_back({u.X, u.Y});
    }
    if (cells.size() < 2) {
        state.SkipWithError("fewer than two units in view");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        const Cell c = cells[static_cast<std::size_t>(i++ % 2)];
        f.LeftClickCell(c.x, c.y);
    }
}
BENCHMARK(BM_SelectingLeftClick)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kestrane
