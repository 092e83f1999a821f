// The display-mode rules of the splash, free of any screen: the font scale from the pixels per
// inch, the desktop mode kept for the restore at exit, whether the desktop must be switched,
// and the texts the player sees when it cannot be.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kestrane {

inline constexpr int ScreenWidth = 1024;
inline constexpr int ScreenHeight = 768;
inline constexpr const char* DisplayModeHelperFile = "\\BIN\\AUT\\velmora.bat";

// 1.0, except above 96 and up to 120 pixels per inch: 96 / pixels per inch.
double FontScaleFor(int pixelsPerInch);

// Width, height, number of colours (2 to the power of the bits, at most the largest 32-bit
// number) and bits per pixel.
std::array<std::int32_t, 4> ScreenModeOf(int width, int height, int bitsPerPixel);

// The game's own size; the colour depth does not matter.
bool IsGameDisplayMode(int width, int height);

// Narrower or lower than the game's layout: its screens would stand partly off the desktop.
bool IsDesktopTooSmall(int width, int height);

std::string ChangingResolutionText();     // written on the splash while it switches
std::string AutomaticChangeFailedText();  // the five lines after a failed start
// The desktop's size and the least the game needs, in two lines.
std::string DesktopTooSmallText(int width, int height);
inline constexpr const char* HelperStartFailedText = "Couldnt execute the application";

}  // namespace kestrane
