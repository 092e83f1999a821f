// The drawn coasts of the map table's seas that carry no labels: per map number the land
// outlines, islands, straits and reefs of its region as the war knew it, in map cells, fitted to
// the table's port cells and start areas.
#pragma once

#include "coastline.h"

namespace kestrane::datagen {

// nullptr for a map without drawn coasts (its geography words then shape it).
const CoastSet* CoastSetOfMap(int mapNumber);

}  // namespace kestrane::datagen
