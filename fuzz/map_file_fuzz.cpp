// Fuzz target: the map-file reader over a text in memory. A bad file is a DataFileError, a value
// out of range a RangeCheckError; nothing else may escape, nothing may be written out of bounds.
#include <cstdint>
#include <string>

#include "common/errors.h"
#include "fuzz_world.h"
#include "state/map_file.h"

using namespace kestrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const GameState menu = FuzzMenuState();
    static GameState state;
    state = menu;
    try {
        InitMapGrid(state);
        ReadMapText(state, "F1_OST.TXT", std::string(reinterpret_cast<const char*>(data), size));
    } catch (const DataFileError&) {
    } catch (const RangeCheckError&) {
    }
    return 0;
}
