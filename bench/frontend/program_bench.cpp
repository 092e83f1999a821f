// The start before the menu shows, offscreen: the program built on the default data (the
// start-up initialisation and every screen created hidden), then torn down again; the whole
// start to the painted menu (the splash and its loading included, its pauses left out); and the
// splash's pause itself, whose CPU time is what a pause costs the machine.
#include <benchmark/benchmark.h>

#include "battle/battle_screen.h"
#include "drawing/cell_drawing.h"
#include "frontend/main_menu.h"
#include "frontend/program.h"
#include "frontend/splash_screen.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "support/recording_services.h"

namespace {

using namespace kestrane;

struct BenchServices {
    testing_support::RecordingDialogs dialogs;
    testing_support::RecordingRunner runner;
    platform::ShellServices shell{runner};
    platform::SilentSoundPlayer sound;
    const ProgramServices services{&dialogs, &shell, &sound, &runner};
};

void BM_CreateProgram(benchmark::State& state) {
    BenchServices s;
    for (auto _ : state) {
        Program program(KESTRANE_DATA_ROOT, &s.services);
        benchmark::DoNotOptimize(program.GetScreens().menu);
    }
}
BENCHMARK(BM_CreateProgram)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// From nothing to the painted menu: the program, the splash shown modally (its loading timer
// fires in the event loop; its 2.5 s pause is skipped) and the menu's first paint. The splash's
// timer waits 0.1 s idle, so the program's own time is the process CPU time.
void BM_StartToMenu(benchmark::State& state) {
    BenchServices s;
    for (auto _ : state) {
        Program program(KESTRANE_DATA_ROOT, &s.services);
        program.EndLoop = [] {};
        Screens& screens = program.GetScreens();
        screens.splash->QueryDesktop = [] { return platform::ScreenFacts{96, 1024, 768, 24}; };
        screens.splash->Delay = [](int) {};
        screens.battle->Sounds().delayMs = [](int) {};
        screens.menu->ShowModeless();
        screens.menu->repaint();
        if (!screens.menu->IsActive()) state.SkipWithError("the menu did not come up");
        screens.menu->Close();
    }
}
BENCHMARK(BM_StartToMenu)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The splash's pause: 2.5 s on the clock; the CPU column is what it costs.
void BM_SplashPause(benchmark::State& state) {
    for (auto _ : state) DelayMs(2500);
}
BENCHMARK(BM_SplashPause)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
