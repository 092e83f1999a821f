// Objective sentences by objective kind.
#include "state/objective_text.h"

#include "state/port_names.h"

namespace kestrane {

// `side` indexes MissionObjectives directly and is not checked here, so the caller must pass 1 or
// 2.
std::string ObjectiveText(const GameState& state, int side) {
    const MissionObjectiveRecord& o = state.MissionObjectives[side];
    const auto number = [](int n) { return std::to_string(n); };
    // A lambda, so the class table is read only for the kinds whose sentence names a class. A
    // class above 150 is not used as an index and gives an empty name.
    const auto className = [&] {
        return o.Class <= 150 ? state.UnitClassTable[o.Class].Name.str() : std::string();
    };
    const std::string plural = o.Count == 1 ? "" : "s";
    switch (o.Kind) {
        case ConquerMajorPorts:
            return "Conquer all enemy major ports";
        case DefendMajorPorts:
            return "Defend your major ports for " + number(o.TurnLimit) + " turns";
        case EliminateClass:
            // The count decides the ending: 1 leaves the class name as it is, 3 adds an "s".
            return "Eliminate " + number(o.Count) + " enemy " + className() + plural;
        case EscortToPort:
            return "Escort your " + number(o.Threshold2) + " " + className() + plural + " to the Port " +
                   NamedPortName(state, o.Port) + " in " + number(o.TurnLimit) + " turns";
        case DestroyAll:
            return "Destroy all enemy units.";
        case DestroyTransports:
            return "Destroy as many as possible enemy transporters in " + number(o.TurnLimit) + " turns";
        default:
            return "";
    }
}

}  // namespace kestrane
