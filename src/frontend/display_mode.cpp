// Display-mode rules of the splash.
#include "frontend/display_mode.h"

#include <limits>

namespace kestrane {

// Turns the desktop's measurements into the splash's decisions and texts; nothing here reads or
// changes the display.
double FontScaleFor(int pixelsPerInch) {
    // At 120 pixels per inch this gives 0.8; 96 and 144 both give 1.0.
    if (pixelsPerInch > 96 && pixelsPerInch <= 120) return 96.0 / pixelsPerInch;
    return 1.0;
}

std::array<std::int32_t, 4> ScreenModeOf(int width, int height, int bitsPerPixel) {
    // 32 bits per pixel would give 2^32 colours, one more than the field can hold.
    const std::int64_t colours = bitsPerPixel >= 0 && bitsPerPixel < 31
                                     ? (std::int64_t{1} << bitsPerPixel)
                                     : std::numeric_limits<std::int32_t>::max();
    // A depth of 16 gives 65536 colours. 30 is the last depth that is shifted, while a negative
    // one or 31 and up takes 2147483647, so the cast never overflows.
    return {width, height, static_cast<std::int32_t>(colours), bitsPerPixel};
}

// Both sides must match exactly; a larger desktop is not the game's mode.
bool IsGameDisplayMode(int width, int height) {
    return width == ScreenWidth && height == ScreenHeight;
}

// One short side is enough: 1280x720 is too small because 720 is below 768.
bool IsDesktopTooSmall(int width, int height) {
    return width < ScreenWidth || height < ScreenHeight;
}

std::string DesktopTooSmallText(int width, int height) {
    return "THE DESKTOP IS " + std::to_string(width) + "x" + std::to_string(height) +
           ".\nTHE GAME NEEDS A DESKTOP OF AT LEAST " + std::to_string(ScreenWidth) + "x" +
           std::to_string(ScreenHeight) + ".";
}

std::string ChangingResolutionText() {
    return "CHANGING SCREEN RESOLUTION TO " + std::to_string(ScreenWidth) + "x" +
           std::to_string(ScreenHeight) + "....";
}

std::string AutomaticChangeFailedText() {
    // One line each; the message box breaks lines at "\n".
    return " AUTOMATIC CHANGE FAILED!\nYOU MUST MANUALLY CHANGE\n    SCREEN RESOLUTION TO\n " +
           std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight) + "\n AND START PROGRAM AGAIN";
}

}  // namespace kestrane
