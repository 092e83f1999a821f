// Reading the shapes out of the map table's descriptions: "(x1..12, y4..40)" is a box, "(x14,y22)"
// or "(9,36)" a cell, a missing axis spans the whole map; the words before the box say whether it
// is land or water and what kind (an atoll, a reef, fjords, a coast along an edge).
#pragma once

#include <string_view>
#include <vector>

#include "map_generator.h"

namespace kestrane::datagen {

enum class FeatureKind { Land, Water, Atoll, Reef, Fjords };

struct Feature {
    FeatureKind kind = FeatureKind::Land;
    Box box;
};

// Every box of a text, clipped to the map; a text without one gives none.
std::vector<Box> BoxesIn(std::string_view text, int width, int height);
// The shapes of a geography description.
std::vector<Feature> FeaturesIn(std::string_view geography, int width, int height);
// The first cell "(x,y)" of a port's place, or {0, 0}.
Cell IntendedCell(std::string_view where);
// "at most N texture lines" in a description gives N, else -1.
int TextureCap(std::string_view geography);

}  // namespace kestrane::datagen
