// Pictures of the menu, the splash and the tutorial.
#include "frontend/front_end_common.h"

#include "screens/screen_common.h"

namespace kestrane {

// Draws pictures fetched by relative path through ScreenPicture, opaque or with one colour left
// out, and builds the paths that depend on the edition.
void DrawPicture(const Game& game, platform::Canvas& canvas, int x, int y, const std::string& relativePath) {
    canvas.Draw(x, y, ScreenPicture(game, relativePath));
}

void DrawTransparentPicture(const Game& game, platform::Canvas& canvas, int x, int y,
                            const std::string& relativePath) {
    // Kept in a variable because both the transparent colour and the drawing need it.
    const platform::Picture picture = ScreenPicture(game, relativePath);
    canvas.DrawTransparent(x, y, picture, platform::AutoTransparentColor(picture));
}

std::string EditionPicture(const Game& game, const std::string& file) {
    return "\\BMP\\MENI" + std::to_string(game.globals.Edition) + file;
}

}  // namespace kestrane
