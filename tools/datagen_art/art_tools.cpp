// Drawing helpers of the picture generator (see art_tools.h).
#include "art_tools.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <stdexcept>

namespace kestrane::art {

// Each input has its own odd multiplier, so swapping a and b changes the result. The arithmetic
// relies on 32-bit unsigned wraparound, and changing a constant changes every picture built on
// this noise.
std::uint32_t Hash(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double Noise01(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Takes the low 24 bits over 2^24, so the result can be 0 but stays below 1.
    return (Hash(a, b, c) & 0xFFFFFF) / double(0x1000000);
}

double ValueNoise(double x, double y, int period, std::uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    auto corner = [&](int cx, int cy) {
        // The second modulo handles negative corners: with period 4, -1 becomes -1, then 3. Corner
        // 4 becomes 0, which makes the right edge meet the left one.
        const int px = ((cx % period) + period) % period, py = ((cy % period) + period) % period;
        return Noise01(static_cast<std::uint32_t>(px), static_cast<std::uint32_t>(py), seed);
    };
    // The curve is flat at 0 and 1, so no crease shows where two lattice cells meet.
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double sx = smooth(fx), sy = smooth(fy);
    const double a = corner(x0, y0) + (corner(x0 + 1, y0) - corner(x0, y0)) * sx;
    const double b = corner(x0, y0 + 1) + (corner(x0 + 1, y0 + 1) - corner(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

double TiledFbm(double x, double y, int periodPx, std::uint32_t seed, int octaves) {
    double sum = 0, amp = 0.5, norm = 0;
    int cells = 4;
    for (int o = 0; o < octaves; ++o) {
        // With a period of 64 pixels the first octave has 4 cells of 16 pixels and the fourth 32
        // cells of 2. Pixel 64 falls on corner 4, which ValueNoise wraps to 0, so each octave
        // tiles.
        const double scale = double(cells) / periodPx;
        sum += amp * ValueNoise(x * scale, y * scale, cells, seed + 131u * o);
        norm += amp;
        amp *= 0.5;
        cells *= 2;
    }
    // Four octaves have weights that add up to 0.9375; dividing by that sum restores the 0..1
    // range. At least one octave is needed.
    return sum / norm;
}

QImage NewCanvas(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    // A new QImage has undefined pixels until it is filled.
    img.fill(Qt::transparent);
    return img;
}

QImage FlattenOnWhite(const QImage& argb) {
    QImage out(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        QRgb* d = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const int a = qAlpha(s[x]);
            if (a < 128) {
                d[x] = kWhite;
                continue;
            }
            QRgb c = qRgb(qRed(s[x]), qGreen(s[x]), qBlue(s[x]));
            // A visible white pixel would vanish when white is masked out, so it is moved to a
            // near white.
            if (c == kWhite) c = qRgb(250, 250, 250);
            d[x] = c;
        }
    }
    return out;
}

QImage FlattenOver(const QImage& argb, const QImage& background) {
    QImage out = background.convertToFormat(QImage::Format_RGB32);
    QPainter p(&out);
    p.drawImage(0, 0, argb);
    return out;
}

void AvoidKeyColours(QImage& img, bool keepWhite, bool keepGreen) {
    for (int y = 0; y < img.height(); ++y) {
        QRgb* d = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // The top byte of an RGB32 pixel need not be 255, so it is forced before the
            // comparison with the opaque key colours.
            const QRgb c = d[x] | 0xFF000000u;
            if (!keepWhite && c == kWhite) d[x] = qRgb(250, 250, 250);
            if (!keepGreen && c == kJungleGreen) d[x] = qRgb(0, 126, 2);
        }
    }
}

QImage NewSheet(int w, int h, bool transparent) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(transparent ? QColor(Qt::white) : QColor(Qt::black));
    return img;
}

void DrawGridLines(QImage& sheet, const GridSheet& g) {
    QPainter p(&sheet);
    p.setPen(kSeparator);
    // A line fits only where the pitch leaves a gap after the cell: with cells of 42 and a pitch
    // of 43 the lines lie at 42 and 85. Without a gap it would cover the next cell's first column.
    if (g.pitchX > g.cellW)
        for (int c = 0; c < g.cols; ++c)
            p.drawLine(c * g.pitchX + g.cellW, 0, c * g.pitchX + g.cellW, sheet.height() - 1);
    if (g.pitchY > g.cellH)
        for (int r = 0; r < g.rows; ++r)
            p.drawLine(0, r * g.pitchY + g.cellH, sheet.width() - 1, r * g.pitchY + g.cellH);
}

void Blit(QImage& dst, const QImage& src, int x, int y) {
    QPainter p(&dst);
    // Source mode overwrites the target, alpha included, instead of blending with it.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(x, y, src);
}

static void EnsureDir(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
}

void SaveBmp(const QImage& img, const QString& path) {
    EnsureDir(path);
    if (!img.convertToFormat(QImage::Format_RGB32).save(path, "BMP"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void SaveJpg(const QImage& img, const QString& path) {
    EnsureDir(path);
    if (!img.convertToFormat(QImage::Format_RGB32).save(path, "JPG", 88))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void SavePicture(const QImage& img, const QString& path) {
    // The layout tables use both .jpg and .JPG, hence the case-blind test; any other ending is
    // written as BMP.
    if (path.endsWith(".jpg", Qt::CaseInsensitive))
        SaveJpg(img, path);
    else
        SaveBmp(img, path);
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QColor Shade(const QColor& c, double f) {
    auto ch = [f](int v) {
        // Up to 1 the channel is multiplied, above 1 it moves towards 255: 200 gives 100 at 0.5
        // and 228 at 1.5. A factor of 2 gives white.
        return std::clamp(static_cast<int>(std::lround(f <= 1 ? v * f : v + (255 - v) * (f - 1))), 0, 255);
    };
    return QColor(ch(c.red()), ch(c.green()), ch(c.blue()));
}

}  // namespace kestrane::art
