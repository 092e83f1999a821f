// The start before the menu shows, offscreen: the program built on the default data (the
// start-up initialisation and every screen created hidden), then torn down again.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "frontend/program.h"
#include "platform/screen.h"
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

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toUtf8());
    QApplication app(argc, argv);
    kestrane::platform::SetUpApplicationLook();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
