// What the front-end screens share: the click of their buttons, the pictures they draw at
// every paint, and the report of a bad picture file in a message box.
#pragma once

#include <QImage>
#include <functional>
#include <string>

#include "battle/screens.h"
#include "common/errors.h"
#include "platform/canvas.h"
#include "platform/form.h"

namespace kestrane {

class BattleView;

// The battle screen's map drawing (pictures, sounds, display options) and its window; nothing
// while the program has no battle screen.
BattleView* BattleViewOf(Screens& screens);
platform::Form* BattleFormOf(Screens& screens);

// The click sound (event 253) through the battle screen's sounds and their switch.
void PlayClick(Screens& screens);

// Draws a picture of the data root with the class library's automatic transparency (the
// colour of its bottom-left pixel lets the surface show through); throws DataFileError.
void DrawTransparentPicture(const Game& game, platform::Canvas& canvas, int x, int y,
                            const std::string& relativePath);
void DrawPicture(const Game& game, platform::Canvas& canvas, int x, int y, const std::string& relativePath);

// "\BMP\MENI" + the edition's digit + `file`.
std::string EditionPicture(const Game& game, const std::string& file);

// A bad file in a handler: the message names it; the caller abandons the handler.
void ReportFileError(Screens& screens, const DataFileError& error);

// Runs a paint; a bad picture abandons it and is reported once, after the paint, until a paint
// succeeds again (a box over the form would otherwise bring the same report back at once).
class PaintErrors {
  public:
    void Paint(Screens& screens, const std::function<void()>& paint);

  private:
    std::string reported_;
};

}  // namespace kestrane
