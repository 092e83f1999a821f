// Fuzz target: a nation's unit-name list read from memory and searched for every class's section.
#include <cstdint>
#include <string_view>

#include "common/errors.h"
#include "state/unit_names.h"

using namespace kestrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    UnitNameList list;
    try {
        list = ReadUnitNameList("F30_NUSA.TXT", std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const DataFileError&) {
        return 0;
    }
    for (int cls = 0; cls <= 160; ++cls) {
        try {
            (void)FindNameSection(list, cls);
        } catch (const DataFileError&) {
        }
    }
    return 0;
}
