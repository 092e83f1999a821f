// The list of what the world part of the data root holds (see world_data.h).
#include "world_data.h"

#include "fleet_plan.h"
#include "front_files.h"
#include "name_lists.h"
#include "world_maps.h"

namespace kestrane::datagen {

void WriteWorldData(const OutputTree& out) {
    WriteWorldMaps(out);
    WriteFleetList(out);
    WriteNameLists(out);
    WriteRankNames(out);
    WriteLevelChart(out);
    WriteCountryTexts(out);
    WriteEmptyScoreTables(out);
    WriteHelpPages(out);
    WriteDisplayModeScript(out);
}

}  // namespace kestrane::datagen
