// The colours the battle screen's drawing shares: black and white, the player's side navy,
// the computer's red, and the marks drawn over cells and on the mini-map.
#pragma once

#include "platform/canvas.h"

namespace kestrane {

inline constexpr platform::Color kBlack = platform::colors::Black;
inline constexpr platform::Color kWhite = platform::colors::White;
inline constexpr platform::Color kNavy(0, 0, 128);
inline constexpr platform::Color kBlue = platform::colors::Blue;
inline constexpr platform::Color kRed = platform::colors::Red;
inline constexpr platform::Color kYellow = platform::colors::Yellow;
inline constexpr platform::Color kAqua(0, 255, 255);
inline constexpr platform::Color kGreen(0, 128, 0);
inline constexpr platform::Color kSilver(192, 192, 192);

}  // namespace kestrane
