// Small routines that every screen uses: the frame at a fixed-size screen's border, the
// nations' names, font sizes scaled by the screen's pixels per inch, and the data paths of
// the screens' pictures.
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "state/game.h"

namespace kestrane {

// A black 1 px line up the left and along the top, a 3 px line along the bottom and up the
// right; the canvas's pen width and colour are put back afterwards.
void DrawFormFrame(platform::Canvas& canvas, int width, int height);

// 1 "United States" .. 8 "Italy"; any other value gives "".
std::string NationName(std::uint8_t nation);

// A base font size times FontScale, rounded half to even.
int ScaledFontSize(const Game& game, double baseSize);

// GameDir + a relative data path, resolved regardless of case and separator.
std::string DataFile(const Game& game, const std::string& relativePath);

}  // namespace kestrane
