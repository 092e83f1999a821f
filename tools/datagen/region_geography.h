// The drawn regions: the four map regions whose sea and island names are written across the
// map. Their land is drawn where those names say it is, and their label cells are kept land
// (island and country names) or sea (sea and strait names).
#pragma once

#include <string_view>
#include <vector>

#include "map_generator.h"

namespace kestrane::datagen {

struct RegionLabel {
    std::string_view text;
    int x = 0, y = 0, size = 9;
    bool sea = false;
};

struct LandDisc {
    double cx = 0, cy = 0, rx = 0, ry = 0;
};

struct RegionGeography {
    int region = 0;
    std::vector<std::vector<Cell>> polygons;  // land, corners in map cells
    std::vector<LandDisc> discs;              // land ellipses
    std::vector<RegionLabel> labels;
    Cell alliesAnchor, axisAnchor;  // top-left cell of each side's pair of start blocks
};

// nullptr for a region without labels.
const RegionGeography* DrawnRegion(int region);

// Number of 42-pixel cells a label covers in bold Arial of its size.
int LabelCellCount(std::string_view text, int pointSize);

}  // namespace kestrane::datagen
