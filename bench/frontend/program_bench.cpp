// The start before the menu shows, offscreen: the program built on the default data (the
// start-up initialisation and every screen created hidden), then torn down again.
#include <benchmark/benchmark.h>

#include "frontend/program.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "support/recording_services.h"

namespace {

using namespace kestrane;

void BM_CreateProgram(benchmark::State& state) {
    testing_support::RecordingDialogs dialogs;
    testing_support::RecordingRunner runner;
    platform::ShellServices shell{runner};
    platform::SilentSoundPlayer sound;
    const ProgramServices services{&dialogs, &shell, &sound, &runner};
    for (auto _ : state) {
        Program program(KESTRANE_DATA_ROOT, &services);
        benchmark::DoNotOptimize(program.GetScreens().menu);
    }
}
BENCHMARK(BM_CreateProgram)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
