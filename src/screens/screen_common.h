// Small routines that every screen uses: the frame at a fixed-size screen's border, the
// nations' names, font sizes scaled by the screen's pixels per inch, the data paths and
// pictures of the screens, their sounds and message boxes, the guard that turns a failed
// handler into a message box, and the one for what a screen draws from files.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <set>
#include <string>

#include "platform/canvas.h"
#include "platform/form.h"
#include "screens/screens.h"
#include "state/game.h"

namespace kestrane {

class BattleView;
struct GamePictures;

inline constexpr int kClickSound = 253;

// A black 1 px line up the left and along the top, a 3 px line along the bottom and up the
// right; the canvas's pen width and colour are put back afterwards.
void DrawFormFrame(platform::Canvas& canvas, int width, int height);

// 1 "United States" .. 8 "Italy"; any other value gives "".
std::string NationName(std::uint8_t nation);

// A base font size times FontScale, rounded half to even.
int ScaledFontSize(const Game& game, double baseSize);

// The font made smaller a pixel at a time (down to `smallest`) until the text fits `width`: a
// screen's box keeps its place and its text stays whole.
platform::FontSpec FittedFont(platform::FontSpec font, const std::string& text, int width, int smallest = 8);

// The text drawn in the canvas's font, `shadow` one pixel down and right under `face`.
void ShadowedText(platform::Canvas& canvas, int x, int y, const std::string& text, platform::Color shadow,
                  platform::Color face);

// GameDir + a relative data path, resolved regardless of case and separator.
std::string DataFile(const Game& game, const std::string& relativePath);
// A picture of the data root by its game path ("\BMP\MENI0\HQ.BMP"); DataFileError naming
// the file when it is missing or broken.
platform::Picture ScreenPicture(const Game& game, const std::string& relativePath);

// The battle view the game draws through, and its pictures; null before a battle screen exists.
BattleView* ActiveBattleView(Screens& screens);
GamePictures* ActivePictures(Screens& screens);

// A sound of the game through the screen seam; the click is code 253.
void PlayEffect(Screens& screens, int code);
void PlayClick(Screens& screens);

void ShowPlainMessage(Screens& screens, const std::string& text);
// Opens a page of the data root's help folder in the player's browser; a missing page, or a
// browser that cannot be started, is said in a message box.
void OpenHelpPage(Screens& screens, const std::string& page);
bool AskYesNo(Screens& screens, const std::string& text);

// The player's text of a failure.
std::string FailureText(const std::exception& e);
// Runs a handler or a paint; a missing or broken file, or a bad index, is shown in a message box
// at once and abandons only this action (false).
bool Guarded(Screens& screens, const std::function<void()>& action);

// For what a screen draws from files, in its paints and the drawing its handlers do: a failure is
// shown in a box once the drawing is over (a box inside a paint would make the screen paint
// again when it closes), and each failure once per showing of `form`, however often it paints.
class PaintGuard {
  public:
    PaintGuard(Screens& screens, platform::Form& form) : screens_(screens), form_(form) {}
    // Runs the drawing; false when it failed, the rest of the drawing left out.
    bool Run(const std::function<void()>& drawing);
    // The failures already shown may be shown again within this showing.
    void Reset() { shown_.clear(); }

  private:
    Screens& screens_;
    platform::Form& form_;
    int showing_ = -1;
    std::set<std::string> shown_;
};

}  // namespace kestrane
