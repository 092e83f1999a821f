// Restriction texts: a table by code, and the free-hunt missions' note over any of them.
#include "state/restriction_texts.h"

#include <array>

namespace kestrane {

namespace {
// The position is the restriction code, so the order of the pairs must not change.
constexpr std::array<std::pair<const char*, const char*>, 5> kLines = {{
    {"None", ""},
    {"Our factories are under attack:", "No purchases in this mission."},
    {"Storm ocean:", "Submarines can not operate."},
    {"No airfields on islands:", "Planes can not operate."},
    {"Bad weather:", "Carriers and planes can not operate"},
}};
}  // namespace

RestrictionLines RestrictionTexts(const GameState& state, int code) {
    RestrictionLines lines;
    // Codes outside 0..4 leave both lines empty instead of failing.
    if (code >= 0 && code < static_cast<int>(kLines.size())) {
        lines.Line1 = kLines[static_cast<std::size_t>(code)].first;
        lines.Line2 = kLines[static_cast<std::size_t>(code)].second;
    }
    // Runs after the table lookup so that it wins over any code: with code 2, the storm lines are
    // replaced by an empty first line and the note. The match is case-sensitive and may lie
    // anywhere in the name.
    if (state.CurrentScenario.Name.str().find("FREE HUNT") != std::string::npos) {
        lines.Line1.clear();
        lines.Line2 = "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS";
    }
    return lines;
}

}  // namespace kestrane
