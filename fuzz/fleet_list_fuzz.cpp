// Fuzz target: the fleet-list reader; the first two bytes choose the block key, the rest is the
// text of the list.
#include <cstdint>
#include <string_view>

#include "common/errors.h"
#include "fuzz_world.h"
#include "state/fleet_list.h"

using namespace kestrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const GameState state = FuzzMenuState();
    if (size < 2) return 0;
    const auto key = static_cast<std::uint16_t>(data[0] | data[1] << 8);
    (void)HoldsAnyFleetBlock(std::string_view(reinterpret_cast<const char*>(data + 2), size - 2));
    try {
        const FleetBlock b = ParseFleetBlock(
            state, "TAKT.TXT", std::string_view(reinterpret_cast<const char*>(data + 2), size - 2), key);
        (void)b.UnitCount();
    } catch (const DataFileError&) {
    }
    return 0;
}
