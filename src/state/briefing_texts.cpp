// Objective and restriction texts of the briefing.
#include "state/briefing_texts.h"

#include "state/port_names.h"

namespace kestrane {

namespace {

std::string ClassName(const GameState& state, std::uint8_t classCode) {
    return state.UnitClassTable.InRange(classCode) ? state.UnitClassTable[classCode].Name.str()
                                                   : std::string();
}

}  // namespace

std::string ObjectiveText(const GameState& state, int side) {
    const MissionObjectiveRecord& o = state.MissionObjectives[side];
    // The plural follows Count, also where another number is shown.
    const std::string plural = o.Count == 1 ? "" : "s";
    const std::string turns = std::to_string(o.TurnLimit);
    switch (o.Kind) {
        case 1:
            return "Conquer all enemy major ports";
        case 2:
            return "Defend your major ports for " + turns + " turns";
        case 3:
            return "Eliminate " + std::to_string(o.Count) + " enemy " + ClassName(state, o.Class) + plural;
        case 4:
            return "Escort your " + std::to_string(o.Threshold2) + " " + ClassName(state, o.Class) + plural +
                   " to the Port " + NamedPortName(state, o.Port) + " in " + turns + " turns";
        case 5:
            return "Destroy all enemy units.";
        case 6:
            return "Destroy as many as possible enemy transporters in " + turns + " turns";
        default:
            return "";
    }
}

std::array<std::string, 2> RestrictionTexts(const GameState& state, std::uint8_t code) {
    static constexpr const char* kLines[][2] = {
        {"None", ""},
        {"Our factories are under attack:", "No purchases in this mission."},
        {"Storm ocean:", "Submarines can not operate."},
        {"No airfields on islands:", "Planes can not operate."},
        {"Bad weather:", "Carriers and planes can not operate"},
    };
    std::array<std::string, 2> lines;
    if (code < std::size(kLines)) lines = {kLines[code][0], kLines[code][1]};
    if (state.CurrentScenario.Name.str().find("FREE HUNT") != std::string::npos)
        lines = {"", "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS"};
    return lines;
}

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
    return difficulty < std::size(kNames) ? kNames[difficulty] : "";
}

}  // namespace kestrane
