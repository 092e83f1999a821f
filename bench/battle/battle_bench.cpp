// Battle drawing benchmarks on the offscreen platform: the tactical redraw, the strategic view
// and the start-up picture loading, on a staged default-data battle (the battle screen's own
// paint, scroll step and selecting click are in battle_screen_bench.cpp).
#include <benchmark/benchmark.h>

#include "drawing/cell_drawing.h"
#include "drawing/map_view.h"
#include "support/map_scene.h"

namespace kestrane {
namespace {

using namespace testing_support;

DefaultBattle& Battle() {
    static DefaultBattle* battle = [] {
        auto* b = new DefaultBattle;
        b->SetUpScenario(65);
        StageMapScene(*b);
        b->form.ShowModeless();
        return b;
    }();
    return *battle;
}

void BM_RedrawMapView(benchmark::State& state) {
    BattleGraphics& g = Battle().view.Graphics();
    g.viewSwitchCaption = "STR";
    for (auto _ : state) RedrawMapView(g);
}
BENCHMARK(BM_RedrawMapView)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DrawOverviewMap(benchmark::State& state) {
    BattleGraphics& g = Battle().view.Graphics();
    g.viewSwitchCaption = "TAC";
    GameState& s = Battle().game.state;
    const int ox = s.ViewOriginX, oy = s.ViewOriginY;
    s.ViewOriginX = std::min(ox, s.MapWidth - 36);
    s.ViewOriginY = std::min(oy, s.MapHeight - 36);
    for (auto _ : state) DrawOverviewMap(g);
    s.ViewOriginX = ox;
    s.ViewOriginY = oy;
    g.viewSwitchCaption = "STR";
}
BENCHMARK(BM_DrawOverviewMap)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LoadGameGraphics(benchmark::State& state) {
    Game& game = Battle().game;
    for (auto _ : state) {
        GamePictures pictures;
        LoadGameGraphics(game, pictures);
        benchmark::DoNotOptimize(pictures.PlayerUnitImages.Count());
    }
}
BENCHMARK(BM_LoadGameGraphics)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kestrane
