// Fuzz target: the scenario-file reader over bytes in memory, each record then put into a state
// at every difficulty as LoadScenario does.
#include <cstdint>
#include <span>

#include "common/errors.h"
#include "fuzz_world.h"
#include "state/scenario_file.h"

using namespace kestrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static GameState state = FuzzMenuState();
    try {
        for (const ScenarioRecord& r : DecodeScenarioBytes("SCENARIO0.FLS", std::span(data, size)))
            for (std::uint8_t difficulty = 0; difficulty <= 4; ++difficulty) {
                state.Difficulty = difficulty;
                ApplyScenarioRecord(state, r);
            }
    } catch (const DataFileError&) {
    }
    return 0;
}
