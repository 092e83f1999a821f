// Pixel helpers of the battle tests: regions of a surface against picture cells.
#pragma once

#include <QImage>
#include <string>

namespace kestrane::testing_support {

inline QImage Region(const QImage& image, int x, int y, int w = 42, int h = 42) {
    return image.copy(x, y, w, h).convertToFormat(QImage::Format_RGB32);
}

inline bool SameImage(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

inline QRgb PixelAt(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0x00FFFFFFu;
}
inline bool IsWhite(QRgb p) {
    return (p & 0x00FFFFFFu) == 0x00FFFFFFu;
}

// Every non-white pixel of `picture` shows at (x, y) of `surface`; counts the pixels checked.
inline int CoveredPixelsMismatch(const QImage& surface, int x, int y, const QImage& picture,
                                 int* checked = nullptr) {
    int bad = 0, n = 0;
    for (int py = 0; py < picture.height(); ++py)
        for (int px = 0; px < picture.width(); ++px) {
            const QRgb p = picture.pixel(px, py) & 0x00FFFFFFu;
            if (IsWhite(p)) continue;
            ++n;
            if (PixelAt(surface, x + px, y + py) != p) ++bad;
        }
    if (checked) *checked = n;
    return bad;
}

}  // namespace kestrane::testing_support
