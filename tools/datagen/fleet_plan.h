// The fleet list "BAZE/TAKT.TXT": both sides' starting fleets for every death match and mission
// of the catalogue, sized for the map and the start money and fitted to the objective.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "file_output.h"

namespace kestrane {
struct CatalogueRow;
struct ScenarioMapSpec;
}  // namespace kestrane

namespace kestrane::datagen {

struct FleetGroup {
    int classA = 0, countA = 0, classB = 0, countB = 0;
};

struct SideFleet {
    std::vector<FleetGroup> groups;  // at most 20
};

// Both fleets of one scenario: [0] the player's, [1] the computer's.
std::array<SideFleet, 2> PlanFleets(const CatalogueRow& row, const ScenarioMapSpec& map);

// The whole fleet list text.
std::string FormatFleetList();
void WriteFleetList(const OutputTree& out);

}  // namespace kestrane::datagen
