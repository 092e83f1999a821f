// Routines shared by every screen.
#include "battle/screen_common.h"

#include <array>

#include "battle/palette.h"
#include "state/rounding.h"

namespace kestrane {

void DrawFormFrame(platform::Canvas& canvas, int width, int height) {
    // The caller's pen is saved here and put back at the end, so drawing that follows the frame
    // keeps its own colour and width.
    const platform::Color oldColor = canvas.PenColor();
    const int oldWidth = canvas.PenWidth();
    canvas.SetPenColor(kBlack);
    canvas.SetPenWidth(1);
    canvas.MoveTo(0, height);
    canvas.LineTo(0, 0);
    canvas.LineTo(width, 0);
    // The thicker lines run 2 pixels in from the bottom and right edges to leave room for their
    // width.
    canvas.SetPenWidth(3);
    canvas.MoveTo(0, height - 2);
    canvas.LineTo(width - 2, height - 2);
    canvas.LineTo(width - 2, 0);
    canvas.SetPenColor(oldColor);
    canvas.SetPenWidth(oldWidth);
}

std::string NationName(std::uint8_t nation) {
    static constexpr std::array<const char*, 8> kNames = {"United States", "Third Reich", "Great Britain",
                                                          "Japan",         "Canada",      "Australia",
                                                          "New Zealand",   "Italy"};
    // The check comes before the lookup because the table starts at 0 and the nations at 1: nation
    // 8 reads entry 7.
    if (nation < 1 || nation > kNames.size()) return "";
    return kNames[nation - 1];
}

int ScaledFontSize(const Game& game, double baseSize) {
    // With FontScale 1.25 a base size of 10 gives 12.5 and so 12, while 14 gives 17.5 and so 18.
    return static_cast<int>(RoundHalfEven(game.globals.FontScale * baseSize));
}

std::string DataFile(const Game& game, const std::string& relativePath) {
    return game.data.Resolve(relativePath).string();
}

}  // namespace kestrane
