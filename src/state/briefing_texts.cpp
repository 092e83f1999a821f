// Small names of the briefing.
#include "state/briefing_texts.h"

namespace kestrane {

// Lookups from small numeric codes to display text; a code without an entry gives an empty string.
std::string ThresholdUnit(std::uint8_t kind) {
    switch (kind) {
        case 1:
        case 3:
        case 5:
            return " TURNS";
        case 2:
            return " FRIENDLY PORTS";
        case 4:
            return " ESCORTED SHIPS";
        default:
            return "";
    }
}

std::string DifficultyName(std::uint8_t difficulty) {
    static constexpr const char* kNames[] = {"", "CADET", "CAPTAIN", "ADMIRAL"};
    // 0 passes the bound and picks the empty first entry; 4 and above fail it.
    return difficulty < std::size(kNames) ? kNames[difficulty] : "";
}

}  // namespace kestrane
