// Game pictures (U1_SLIKE): every picture list of the map and the units, cut once from the
// sheets under "\BMP\", the per-mission texture and land-texture lists, and the off-screen
// bitmaps of the map view. Drawing reads these lists; nothing here draws on the screen.
#pragma once

#include <functional>
#include <string>

#include "drawing/picture_sheets.h"
#include "platform/canvas.h"
#include "platform/picture_list.h"
#include "state/game.h"

namespace kestrane {

struct GamePictures {
    using List = platform::PictureList;
    // Made once at start-up.
    List SeaTileSource{42, 42, true};
    List SeaTileImages{42, 42, false};
    List MapSymbolImages{42, 42, true};
    List HullCornerImages{42, 42, true};
    List LandImages{42, 42, true};
    List FlagImages{52, 33, false};
    List UnitIconImages{14, 10, false};
    List DoneUnitIconImages{14, 10, false};
    List EnemyUnitIconImages{14, 10, false};
    List PlayerUnitImages{42, 42, true};
    List ComputerUnitImages{42, 42, true};
    List LandShadeImages{42, 42, true};
    List LargeUnitImages{120, 33, false};
    List ExplosionImages{42, 42, true};
    List JungleImages{42, 42, false};
    List SmallFlagImages{17, 12, false};
    List DamageMarkImages{17, 17, false};
    List TechMarkImages{13, 15, false};
    List PlayerCornerImages{42, 42, true};
    List ComputerCornerImages{42, 42, true};
    // Made per mission.
    List TextureImages{42, 42, true};
    List MapLabelImages{42, 42, true};

    platform::Picture BlankCell;  // "\BMP\0.BMP", the 42-pixel work cell
    platform::Bitmap ViewBitmap;
    platform::Bitmap CellBitmap;
};

// A picture of the data root by its game path ("\BMP\MR_POZ.BMP"); throws DataFileError naming
// the file when it is missing, truncated or not a picture.
platform::Picture LoadGamePicture(const Game& game, const std::string& relativePath);

// Fills every start-up list from the picture files, calling `progressStep` 17 times along the
// way. A bad file stops the loading there; the lists filled so far stay.
void LoadGameGraphics(const Game& game, GamePictures& pictures,
                      const std::function<void()>& progressStep = {});
// The texture list of a map region (1..18, the row of "\BMP\MR_TEX.BMP"); a region without a
// row in the sheet gives an empty list.
void LoadTextureImages(const Game& game, GamePictures& pictures, int region);
// Refills the land textures from "\BMP\jungle<suffix>.BMP"; the suffix must be a plain name.
void LoadJungleTileset(const Game& game, GamePictures& pictures, const std::string& suffix);
// The opaque sea list, made again from the sea source at each battle start.
void RebuildTerrainImages(GamePictures& pictures);
void CreateViewBitmaps(GamePictures& pictures);

}  // namespace kestrane
