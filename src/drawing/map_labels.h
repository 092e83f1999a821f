// Map labels (U1_NATPISI): the names of seas, straits and islands of the labelled map regions,
// written onto a strip, cut into 42-pixel pieces and hung on the map through MapFeatures
// (feature 900 + piece), so that the terrain drawing shows them with the cells.
#pragma once

#include "drawing/game_pictures.h"

namespace kestrane {

// Rebuilds MapLabelImages for the region and writes the label cells of MapFeatures.
void DrawMapLabels(Game& game, GamePictures& pictures, int region);

// Offsets of a text in a run of n cells (horizontal) or in one cell (vertical) for a label
// position 0..8 (0 top centre, clockwise to 7 top left, 8 centre), 3 pixels from the edges.
int AlignInCellX(int width, int n, int position);
int AlignInCellY(int height, int position);

// 0 silver, 1 blue, 2 red, 3 aqua; anything else the default.
platform::Color OwnerColour(int code, platform::Color fallback);

}  // namespace kestrane
