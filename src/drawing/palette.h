// The colours the battle screen's drawing shares: black and white, the player's side navy,
// the computer's red, and the marks drawn over cells and on the mini-map.
#pragma once

#include "platform/canvas.h"

namespace kestrane {

inline const platform::Color kBlack(0, 0, 0);
inline const platform::Color kWhite(255, 255, 255);
inline const platform::Color kNavy(0, 0, 128);
inline const platform::Color kBlue(0, 0, 255);
inline const platform::Color kRed(255, 0, 0);
inline const platform::Color kYellow(255, 255, 0);
inline const platform::Color kAqua(0, 255, 255);
inline const platform::Color kGreen(0, 128, 0);
inline const platform::Color kSilver(192, 192, 192);

}  // namespace kestrane
