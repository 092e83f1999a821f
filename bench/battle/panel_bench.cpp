// Unit panel benchmarks on the offscreen platform: the whole panel of a selected player unit
// and of a hovered enemy, composed and shown on ISPIS, on a default-data mission.
#include <benchmark/benchmark.h>

#include "battle/unit_panels.h"
#include "state/unit_classes.h"
#include "support/default_mission.h"

namespace kestrane {
namespace {

using namespace testing_support;

struct PanelBattle {
    DefaultBattle battle;
    Screens screens;
    UnitPanels panels{battle.form, battle.view.Graphics(), screens};
    PanelBattle() {
        battle.SetUpScenario(65);
        BuildRangeStencils(battle.game.state);
        screens.game = &battle.game;
        screens.services.dialogs = &battle.dialogs;
        panels.CreatePanelBitmaps();
        battle.form.ShowModeless();
    }
};

PanelBattle& Panels() {
    static PanelBattle* panels = new PanelBattle;
    return *panels;
}

void BM_DrawUnitInfo(benchmark::State& state) {
    PanelBattle& p = Panels();
    const UnitId id = state.range(0) == 0 ? PlayerUnitId(1) : ComputerUnitId(1);
    p.battle.game.state.Unit(id).HitCode = 101;
    for (auto _ : state) p.panels.DrawUnitInfo(id, true);
}
BENCHMARK(BM_DrawUnitInfo)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kestrane
