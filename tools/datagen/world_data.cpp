// The list of what the world part of the data root holds (see world_data.h).
#include "world_data.h"

#include "fleet_plan.h"
#include "world_maps.h"

namespace kestrane::datagen {

void WriteWorldData(const OutputTree& out) {
    WriteWorldMaps(out);
    WriteFleetList(out);
}

}  // namespace kestrane::datagen
