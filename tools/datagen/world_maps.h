// The maps of the scenario catalogue: one map request per entry of the scenario map table.
#pragma once

#include <vector>

#include "file_output.h"
#include "map_generator.h"

namespace kestrane {
struct ScenarioMapSpec;
}

namespace kestrane::datagen {

MapRequest RequestFor(const ScenarioMapSpec& spec);
// Generates and writes "BAZE/ZEM/F<n>_OST.TXT" for every map of the table.
void WriteWorldMaps(const OutputTree& out);

}  // namespace kestrane::datagen
