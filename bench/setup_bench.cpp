// Mission set-up from a copy of the default data whose unit-name lists are grown to the given
// size in kilobytes (filler sections ahead of the real ones): the lists are read once per set-up,
// so the time follows the size of the lists, not the number of units times it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/mission_start.h"
#include "state/resets.h"
#include "state/scenario_file.h"
#include "state/unit_classes.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

namespace fs = std::filesystem;

// Filler sections of class 149, which no unit uses, put ahead of every list's own sections.
void GrowNameLists(const fs::path& root, int kilobytes) {
    std::string filler;
    const std::string line = "149 " + std::string(80, 'x') + "\n";
    while (filler.size() < static_cast<std::size_t>(kilobytes) * 1024) filler += line;
    for (const auto& entry : fs::directory_iterator(root / "BAZE" / "IME")) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << filler << text.str();
    }
}

void BM_SetUpMission(benchmark::State& state) {
    const fs::path root = fs::temp_directory_path() / ("kestrane_setup_bench_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(KESTRANE_DATA_ROOT) / "BAZE", root / "BAZE", fs::copy_options::recursive);
    GrowNameLists(root, static_cast<int>(state.range(0)));
    TestGame t;
    t.game.data = DataRoot(root);
    t.game.globals.GameDir = root.string();
    ScenarioRecord mission;
    for (const ScenarioRecord& r : ReadScenarioFile(t.game))
        if (r.Type == Mission) {
            mission = r;
            break;
        }
    for (auto _ : state) {
        GameState& s = t.state();
        BuildUnitClassTable(s);
        ResetGameState(s);
        s.GameType = mission.Type;
        s.ScenarioSlot = mission.Slot;
        s.ScenarioId = mission.Id;
        s.MapNumber = mission.MapNumber;
        s.PlayerNation = mission.PlayerNation;
        s.ComputerNation = mission.ComputerNation;
        LoadScenario(t.game, mission.Slot);
        SetUpMissionWithGroups(t.game);
        benchmark::DoNotOptimize(s.BrBROD);
    }
    state.counters["units"] = t.state().BrBROD + t.state().ComputerUnitCount;
    fs::remove_all(root);
}
BENCHMARK(BM_SetUpMission)->Arg(0)->Arg(256)->Arg(1024)->ArgName("kB")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrane
