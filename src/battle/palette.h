// The colours the map drawing shares: the player's side navy, the computer's red, and the
// marks drawn over cells and on the mini-map.
#pragma once

#include <QColor>

namespace kestrane {

inline const QColor kNavy(0, 0, 128);
inline const QColor kBlue(0, 0, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kYellow(255, 255, 0);
inline const QColor kAqua(0, 255, 255);
inline const QColor kGreen(0, 128, 0);
inline const QColor kSilver(192, 192, 192);

}  // namespace kestrane
