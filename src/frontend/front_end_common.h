// The menu's, the splash's and the tutorial's pictures: drawn from the data root at every
// paint, some with the class library's automatic transparency, some per edition.
#pragma once

#include <string>

#include "platform/canvas.h"
#include "state/game.h"

namespace kestrane {

// Throw DataFileError naming the file when it is missing or broken.
void DrawPicture(const Game& game, platform::Canvas& canvas, int x, int y, const std::string& relativePath);
// The colour of the picture's bottom-left pixel lets the surface show through.
void DrawTransparentPicture(const Game& game, platform::Canvas& canvas, int x, int y,
                            const std::string& relativePath);

// "\BMP\MENI" + the edition's digit + `file`.
std::string EditionPicture(const Game& game, const std::string& file);

}  // namespace kestrane
