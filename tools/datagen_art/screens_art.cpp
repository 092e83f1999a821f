// Screen pictures: menu, splash, backdrop, battle-screen column and plates, panel masks, message
// backgrounds, headquarters, level chart, selection and briefing backgrounds, purchase and
// technology backgrounds, victory and defeat, emblem and logo, mission pictures and portraits.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <map>

#include "art.h"
#include "art_tools.h"

namespace kestrane::art {
namespace {

struct Palette {
    QColor skyTop, skyLow, seaTop, seaLow, silhouette;
};
const Palette kDay{{70, 110, 160}, {196, 206, 210}, {40, 80, 120}, {14, 36, 64}, {40, 46, 56}};
const Palette kDusk{{40, 36, 70}, {230, 140, 80}, {60, 50, 70}, {16, 18, 34}, {20, 18, 26}};
const Palette kStorm{{40, 46, 54}, {110, 116, 120}, {40, 52, 60}, {12, 18, 24}, {22, 24, 28}};
const Palette kNight{{8, 12, 30}, {40, 50, 80}, {16, 24, 44}, {4, 8, 16}, {6, 8, 12}};
const Palette kTropic{{40, 120, 190}, {200, 226, 232}, {30, 110, 150}, {10, 50, 80}, {36, 44, 52}};

QFont Font(int px, bool bold, const char* family = "Arial") {
    QFont f(family);
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

void ShadowText(QPainter& p, QRectF r, int flags, const QString& text, const QColor& col, int off = 2) {
    p.setPen(QColor(0, 0, 0));
    p.drawText(r.translated(off, off), flags, text);
    p.setPen(col);
    p.drawText(r, flags, text);
}

// Side silhouette of a warship at the horizon: x is the bow, length px.
void ShipSilhouette(QPainter& p, double x, double water, double length, int kind, const QColor& col) {
    const double h = length / 10;
    QPainterPath hull;
    hull.moveTo(x, water - h);
    hull.lineTo(x - length, water - h * 0.8);
    hull.lineTo(x - length * 0.97, water);
    hull.lineTo(x - length * 0.05, water);
    hull.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPath(hull);
    if (kind == 2) {  // carrier
        p.drawRect(QRectF(x - length * 1.02, water - h * 1.6, length * 1.0, h * 0.5));
        p.drawRect(QRectF(x - length * 0.4, water - h * 3.2, length * 0.08, h * 1.7));
        return;
    }
    if (kind == 3) {  // merchant
        p.drawRect(QRectF(x - length * 0.85, water - h * 2.4, length * 0.18, h * 1.5));
        p.drawRect(QRectF(x - length * 0.78, water - h * 3.2, length * 0.04, h * 0.9));
        p.drawRect(QRectF(x - length * 0.3, water - h * 3.4, 2, h * 2.5));
        return;
    }
    p.drawRect(QRectF(x - length * 0.6, water - h * 2.2, length * 0.25, h * 1.3));
    p.drawRect(QRectF(x - length * 0.55, water - h * 3.6, length * 0.08, h * 1.5));
    p.drawRect(QRectF(x - length * 0.42, water - h * 2.9, length * 0.05, h * 0.9));
    p.drawRect(QRectF(x - length * 0.52, water - h * 5.2, 2, h * 1.7));
    for (int t = 0; t < (kind == 1 ? 4 : 2); ++t) {
        const double tx = t < 2 ? x - length * (0.18 + 0.12 * t) : x - length * (0.78 + 0.1 * (t - 2));
        p.drawRoundedRect(QRectF(tx - length * 0.04, water - h * 1.6, length * 0.08, h * 0.7), 2, 2);
        p.drawRect(QRectF(t < 2 ? tx : tx - length * 0.1, water - h * 1.45, length * 0.1, h * 0.2));
    }
}

void PlaneSilhouette(QPainter& p, QPointF c, double span, const QColor& col) {
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawEllipse(c, span * 0.35, span * 0.05);
    QPainterPath wing;
    wing.moveTo(c.x() - span * 0.08, c.y());
    wing.lineTo(c.x() - span * 0.02, c.y() - span * 0.5);
    wing.lineTo(c.x() + span * 0.06, c.y() - span * 0.5);
    wing.lineTo(c.x() + span * 0.08, c.y());
    wing.lineTo(c.x() + span * 0.06, c.y() + span * 0.5);
    wing.lineTo(c.x() - span * 0.02, c.y() + span * 0.5);
    wing.closeSubpath();
    p.drawPath(wing);
    p.drawRect(QRectF(c.x() - span * 0.35, c.y() - span * 0.14, span * 0.06, span * 0.28));
}

struct SceneSpec {
    Palette pal;
    std::uint32_t seed;
    int ships;
    int planes;
    int fires;      // explosions and smoke columns
    int coast;      // 0 none, 1 a headland on the horizon
    double horizon; // fraction of the height
};

QImage SeaScene(int w, int h, const SceneSpec& s) {
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double hy = h * s.horizon;
    QLinearGradient sky(0, 0, 0, hy);
    sky.setColorAt(0, s.pal.skyTop);
    sky.setColorAt(1, s.pal.skyLow);
    p.fillRect(QRectF(0, 0, w, hy + 1), sky);
    // Clouds: soft layered ellipses.
    for (int i = 0; i < 14; ++i) {
        const double cx = Noise01(s.seed, i, 1) * w, cy = hy * (0.1 + 0.6 * Noise01(s.seed, i, 2));
        const double rw = w * (0.08 + 0.12 * Noise01(s.seed, i, 3));
        QRadialGradient g(QPointF(cx, cy), rw);
        QColor c = Mix(s.pal.skyLow, QColor(240, 240, 240), 0.4);
        c.setAlpha(110);
        g.setColorAt(0, c);
        c.setAlpha(0);
        g.setColorAt(1, c);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(cx, cy), rw, rw * 0.35);
    }
    QLinearGradient sea(0, hy, 0, h);
    sea.setColorAt(0, s.pal.seaTop);
    sea.setColorAt(1, s.pal.seaLow);
    p.fillRect(QRectF(0, hy, w, h - hy), sea);
    if (s.coast) {
        QPainterPath land;
        land.moveTo(w * 0.55, hy);
        for (int i = 0; i <= 20; ++i) {
            const double x = w * (0.55 + 0.45 * i / 20.0);
            land.lineTo(x, hy - h * 0.03 - h * 0.06 * std::sin(i * 0.4) * Noise01(s.seed, i, 9));
        }
        land.lineTo(w, hy);
        land.closeSubpath();
        p.setBrush(Mix(s.pal.silhouette, s.pal.skyLow, 0.45));
        p.drawPath(land);
    }
    // Wave strokes, denser and larger towards the viewer.
    for (int i = 0; i < 420; ++i) {
        const double t = Noise01(s.seed, i, 4);
        const double y = hy + (h - hy) * t * t;
        const double x = Noise01(s.seed, i, 5) * w;
        const double len = 6 + 40 * t;
        QColor c = Mix(s.pal.seaTop, QColor(220, 230, 236), 0.25 + 0.3 * Noise01(s.seed, i, 6));
        c.setAlpha(120);
        p.setPen(QPen(c, 1 + 2 * t));
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
    for (int k = 0; k < s.ships; ++k) {
        const double len = w * (0.12 + 0.14 * Noise01(s.seed, k, 7)) * (k == 0 ? 1.6 : 1);
        const double x = w * (0.2 + 0.75 * Noise01(s.seed, k, 8)) + len * 0.5;
        const double water = hy + (k == 0 ? (h - hy) * 0.35 : (h - hy) * 0.05 * k);
        ShipSilhouette(p, x, water, len, static_cast<int>(Hash(s.seed, k) % 4), s.pal.silhouette);
        QColor wake(230, 236, 240, 150);
        p.setPen(QPen(wake, 2));
        p.drawLine(QPointF(x - len, water + 2), QPointF(x - len * 1.4, water + 4));
    }
    for (int k = 0; k < s.fires; ++k) {
        const double x = w * (0.15 + 0.7 * Noise01(s.seed, k, 10)), y = hy + (h - hy) * 0.12 * (1 + k % 3);
        for (int q = 0; q < 8; ++q) {
            QColor smoke(30, 30, 34, 120);
            p.setPen(Qt::NoPen);
            p.setBrush(smoke);
            p.drawEllipse(QPointF(x + q * 9, y - 20 - q * 22), 14 + q * 4, 10 + q * 3);
        }
        QRadialGradient fire(QPointF(x, y - 6), 28);
        fire.setColorAt(0, QColor(255, 240, 180, 250));
        fire.setColorAt(0.4, QColor(250, 130, 30, 200));
        fire.setColorAt(1, QColor(200, 40, 10, 0));
        p.setBrush(fire);
        p.drawEllipse(QPointF(x, y - 6), 30, 22);
    }
    for (int k = 0; k < s.planes; ++k) {
        const QPointF c(w * (0.1 + 0.8 * Noise01(s.seed, k, 11)), hy * (0.2 + 0.5 * Noise01(s.seed, k, 12)));
        PlaneSilhouette(p, c, w * (0.03 + 0.03 * Noise01(s.seed, k, 13)), s.pal.silhouette);
    }
    // Vignette.
    QRadialGradient v(QPointF(w / 2.0, h / 2.0), std::max(w, h) * 0.75);
    v.setColorAt(0.6, QColor(0, 0, 0, 0));
    v.setColorAt(1, QColor(0, 0, 0, 150));
    p.fillRect(img.rect(), v);
    p.end();
    return img;
}

// Brushed steel with a bevelled frame and rivets.
QImage SteelPanel(int w, int h, const QColor& base, std::uint32_t seed, bool rivets = true) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double n = 0.7 * Noise01(seed, y, x / 23) + 0.3 * TiledFbm(x, y, 256, seed, 3);
            img.setPixel(x, y, Shade(base, 0.85 + 0.25 * n).rgb());
        }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Shade(base, 1.5), 2));
    p.drawLine(1, 1, w - 2, 1);
    p.drawLine(1, 1, 1, h - 2);
    p.setPen(QPen(Shade(base, 0.45), 2));
    p.drawLine(1, h - 2, w - 2, h - 2);
    p.drawLine(w - 2, 1, w - 2, h - 2);
    if (rivets) {
        for (int x = 12; x < w - 6; x += 48)
            for (int y : {8, h - 9}) {
                p.setPen(QPen(Shade(base, 0.5), 1));
                p.setBrush(Shade(base, 1.3));
                p.drawEllipse(QPointF(x, y), 2.5, 2.5);
            }
        for (int y = 56; y < h - 40; y += 48)
            for (int x : {8, w - 9}) {
                p.setPen(QPen(Shade(base, 0.5), 1));
                p.setBrush(Shade(base, 1.3));
                p.drawEllipse(QPointF(x, y), 2.5, 2.5);
            }
    }
    p.end();
    return img;
}

// A nautical chart: tinted paper, grid, soundings and a compass rose.
QImage Chart(int w, int h, const QColor& paper, const QColor& ink, std::uint32_t seed) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double n = TiledFbm(x, y, 256, seed, 4);
            img.setPixel(x, y, Shade(paper, 0.88 + 0.2 * n).rgb());
        }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QColor grid = ink;
    grid.setAlpha(60);
    p.setPen(QPen(grid, 1));
    for (int x = 0; x < w; x += 42) p.drawLine(x, 0, x, h);
    for (int y = 0; y < h; y += 42) p.drawLine(0, y, w, y);
    // Coastline of an imaginary shore along one side.
    QPainterPath shore;
    shore.moveTo(w, 0);
    for (int i = 0; i <= 24; ++i) {
        const double y = h * i / 24.0;
        shore.lineTo(w * (0.82 + 0.08 * std::sin(i * 0.9 + seed) + 0.05 * Noise01(seed, i, 3)), y);
    }
    shore.lineTo(w, h);
    shore.closeSubpath();
    QColor landC = Mix(paper, QColor(200, 170, 110), 0.5);
    p.setBrush(landC);
    p.setPen(QPen(ink, 1.2));
    p.drawPath(shore);
    p.setFont(Font(9, false));
    QColor sound = ink;
    sound.setAlpha(110);
    p.setPen(sound);
    for (int i = 0; i < 60; ++i)
        p.drawText(QPointF(Noise01(seed, i, 5) * w * 0.8, Noise01(seed, i, 6) * h), QString::number(5 + Hash(seed, i) % 90));
    const QPointF c(w * 0.12, h * 0.8);
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 44, 44);
    p.drawEllipse(c, 36, 36);
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4, r = k % 2 ? 26 : 42;
        QPainterPath spike;
        spike.moveTo(c);
        spike.lineTo(c.x() + 6 * std::cos(a + M_PI / 2), c.y() + 6 * std::sin(a + M_PI / 2));
        spike.lineTo(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        spike.closeSubpath();
        p.setBrush(k % 2 ? paper : ink);
        p.drawPath(spike);
    }
    p.end();
    return img;
}

void Frame(QImage& img, const QColor& c, int width) {
    QPainter p(&img);
    p.setPen(QPen(c, width));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(width / 2.0, width / 2.0, img.width() - width, img.height() - width));
}

void Title(QImage& img, QRectF r, const QString& text, int px, const QColor& col, int flags = Qt::AlignLeft | Qt::AlignTop) {
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(Font(px, true));
    ShadowText(p, r, flags, text, col, std::max(1, px / 16));
}

void Darken(QImage& img, QRectF r, int alpha) {
    QPainter p(&img);
    p.fillRect(r, QColor(0, 0, 0, alpha));
}

QImage Emblem(int w, int h) {
    QImage img = NewCanvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(w / 2.0, h / 2.0);
    const QColor gold(214, 172, 56), navy(14, 28, 86);
    // Laurel wreath.
    for (int side : {-1, 1})
        for (int i = 0; i < 9; ++i) {
            const double a = M_PI / 2 + side * (0.35 + i * 0.28);
            const QPointF leaf(c.x() + 58 * std::cos(a), c.y() + 52 * std::sin(a) - 4);
            p.save();
            p.translate(leaf);
            p.rotate(a * 180 / M_PI + 90);
            p.setPen(QPen(Shade(gold, 0.55), 1));
            p.setBrush(gold);
            p.drawEllipse(QPointF(0, 0), 9, 4);
            p.restore();
        }
    // Shield with anchor.
    QPainterPath shield;
    shield.moveTo(c.x() - 36, c.y() - 46);
    shield.lineTo(c.x() + 36, c.y() - 46);
    shield.lineTo(c.x() + 36, c.y() + 4);
    shield.quadTo(c.x() + 36, c.y() + 36, c.x(), c.y() + 52);
    shield.quadTo(c.x() - 36, c.y() + 36, c.x() - 36, c.y() + 4);
    shield.closeSubpath();
    p.setPen(QPen(gold, 4));
    p.setBrush(navy);
    p.drawPath(shield);
    p.setPen(QPen(gold, 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(c.x(), c.y() - 32), QPointF(c.x(), c.y() + 30));
    p.drawLine(QPointF(c.x() - 16, c.y() - 18), QPointF(c.x() + 16, c.y() - 18));
    p.drawEllipse(QPointF(c.x(), c.y() - 37), 5, 5);
    p.drawArc(QRectF(c.x() - 26, c.y() - 8, 52, 40), 200 * 16, 140 * 16);
    p.end();
    return FlattenOnWhite(img);
}

QImage Logo(int w, int h) {
    QImage img = NewCanvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont f = Font(52, true, "Times New Roman");
    f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    QPainterPath text;
    text.addText(0, 0, f, "KESTRANE");
    const QRectF b = text.boundingRect();
    text.translate((w - b.width()) / 2 - b.left(), 58);
    QLinearGradient steel(0, 14, 0, 62);
    steel.setColorAt(0, QColor(236, 238, 242));
    steel.setColorAt(0.5, QColor(140, 150, 166));
    steel.setColorAt(1, QColor(200, 206, 214));
    p.setPen(QPen(QColor(10, 20, 70), 3));
    p.setBrush(steel);
    p.drawPath(text);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 20));
    p.drawRect(QRectF(8, 68, w - 16, 5));
    p.setFont(Font(13, true));
    p.setPen(QColor(10, 20, 70));
    p.drawText(QRectF(0, 74, w, 16), Qt::AlignCenter, "NAVAL WARFARE 1939 - 1945");
    p.end();
    return FlattenOnWhite(img);
}

QImage Portrait(int level) {
    QImage img(kPortraitW, kPortraitH, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient bg(0, 0, 0, kPortraitH);
    bg.setColorAt(0, QColor(90, 110, 130));
    bg.setColorAt(1, QColor(30, 40, 56));
    p.fillRect(img.rect(), bg);
    const QColor navy(16, 22, 48), skin(226, 186, 150), gold(222, 180, 60);
    const QColor hair = level == 2 ? QColor(200, 200, 204) : QColor(70, 50, 30);
    // Uniform and shoulders.
    QPainterPath body;
    body.moveTo(4, 93);
    body.quadTo(6, 66, 38, 64);
    body.quadTo(70, 66, 72, 93);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(navy);
    p.drawPath(body);
    p.setBrush(QColor(240, 240, 240));
    QPainterPath collar;
    collar.moveTo(30, 64);
    collar.lineTo(38, 80);
    collar.lineTo(46, 64);
    collar.closeSubpath();
    p.drawPath(collar);
    p.setBrush(QColor(20, 20, 20));
    p.drawRect(QRectF(36, 66, 4, 12));
    for (int b = 0; b < 2; ++b) {
        p.setBrush(gold);
        p.drawEllipse(QPointF(33 + 10 * b, 86), 1.6, 1.6);
    }
    if (level >= 1) {  // shoulder boards
        p.setBrush(gold);
        p.drawRect(QRectF(10, 72, 14, 4));
        p.drawRect(QRectF(52, 72, 14, 4));
    }
    if (level == 2) {
        p.setBrush(QColor(200, 30, 40));
        p.drawRect(QRectF(14, 80, 12, 3));
        p.setBrush(QColor(40, 90, 180));
        p.drawRect(QRectF(14, 84, 12, 3));
    }
    p.setBrush(skin);
    p.drawRect(QRectF(32, 52, 12, 14));
    p.drawEllipse(QPointF(38, 42), 15, 18);
    p.setBrush(hair);
    p.drawEllipse(QPointF(24, 40), 3, 7);
    p.drawEllipse(QPointF(52, 40), 3, 7);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(QPointF(32, 42), 1.6, 1.4);
    p.drawEllipse(QPointF(44, 42), 1.6, 1.4);
    p.setPen(QPen(QColor(150, 90, 80), 1.2));
    p.drawLine(QPointF(34, 52), QPointF(42, 52));
    if (level == 2) {
        p.setPen(QPen(hair, 2.2));
        p.drawLine(QPointF(32, 49), QPointF(44, 49));
    }
    // Cap: white top, black band, gold badge; more braid for higher ranks.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(242, 242, 240));
    p.drawEllipse(QPointF(38, 26), 22, 8);
    p.setBrush(QColor(20, 20, 24));
    p.drawRect(QRectF(20, 26, 36, 6));
    p.setBrush(QColor(10, 10, 12));
    p.drawChord(QRectF(22, 28, 32, 10), 180 * 16, 180 * 16);
    p.setBrush(gold);
    p.drawEllipse(QPointF(38, 29), 3, 3);
    if (level >= 1) p.drawRect(QRectF(24, 33, 28, 2));
    p.end();
    return img;
}

// Mission pictures: palette, forces and coast by the code, so that each mission has its own scene.
QImage MissionPicture(const QString& code) {
    std::uint32_t seed = 17;
    for (QChar ch : code.toUpper()) seed = Hash(seed, ch.unicode());
    const QChar k = code.toUpper().at(0);
    const Palette pals[5] = {kDay, kDusk, kStorm, kNight, kTropic};
    int pal = static_cast<int>(seed % 5);
    if (k == 'J' || k == 'U') pal = seed % 2 ? 4 : pal;
    SceneSpec s{pals[pal], seed, 1 + static_cast<int>(Hash(seed, 1) % 4), static_cast<int>(Hash(seed, 2) % 6),
                static_cast<int>(Hash(seed, 3) % 3), static_cast<int>(Hash(seed, 4) % 2), 0.45 + 0.1 * Noise01(seed, 5)};
    QImage img = SeaScene(kMissionPictureW, kMissionPictureH, s);
    QPainter p(&img);
    p.setPen(QPen(QColor(20, 20, 20), 6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, kMissionPictureW - 6, kMissionPictureH - 6));
    p.setPen(QPen(QColor(200, 190, 160), 1));
    p.drawRect(QRectF(8, 8, kMissionPictureW - 16, kMissionPictureH - 16));
    p.end();
    return img;
}

// Battle-screen right column, plates and panel masks.
QImage PanelMask(int w, int h, const QColor& tint) {
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, Shade(tint, 1.15));
    g.setColorAt(1, Shade(tint, 0.6));
    p.fillRect(img.rect(), g);
    QColor line = Shade(tint, 1.5);
    line.setAlpha(60);
    p.setPen(line);
    for (int y = 0; y < h; y += 14) p.drawLine(0, y, w, y);
    p.setPen(QPen(Shade(tint, 1.8), 1));
    p.drawRect(0, 0, w - 1, h - 1);
    p.end();
    return img;
}

QImage MessageBackground(int kind) {
    // 0 generic notice, 1 air deployment, 2 liberated port, 3 conquered port: light paper so
    // that the red and navy lines read well.
    const QColor paper[4] = {{226, 220, 196}, {214, 222, 230}, {214, 226, 214}, {234, 210, 200}};
    QImage img = Chart(346, 240, paper[kind], QColor(60, 70, 90), 40u + kind);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QColor mark(40, 50, 70, 40);
    if (kind == 1) {
        for (int i = 0; i < 3; ++i) PlaneSilhouette(p, QPointF(90 + 80 * i, 200 - 10 * i), 60, mark);
    } else if (kind >= 2) {
        p.setPen(QPen(mark, 10, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(173, 150), QPointF(173, 226));
        p.drawLine(QPointF(150, 166), QPointF(196, 166));
        p.drawArc(QRectF(133, 176, 80, 56), 200 * 16, 140 * 16);
    }
    p.end();
    Frame(img, kind == 3 ? QColor(150, 20, 20) : QColor(20, 30, 80), 4);
    return img;
}

QImage Victory(int nation) {
    QImage img = SeaScene(800, 600, {kDay, 300u + nation, 4, 5, 0, 1, 0.5});
    if (nation > 0) {
        QPainter p(&img);
        p.setOpacity(0.9);
        p.drawImage(QRectF(560, 40, 208, 132), NationFlag(nation, 208, 132));
        p.setOpacity(1);
        p.setPen(QPen(QColor(30, 30, 30), 3));
        p.drawLine(558, 40, 558, 300);
    }
    Title(img, QRectF(30, 24, 500, 60), "VICTORY", 54, QColor(250, 210, 60));
    return img;
}

QImage NationBackground(int nation) {
    const Palette pals[9] = {kDay, kDay, kStorm, kDusk, kTropic, kDay, kTropic, kTropic, kDusk};
    QImage img = SeaScene(800, 600, {pals[nation], 200u + nation, 3, 2, 0, 1, 0.42});
    if (nation > 0) {
        QPainter p(&img);
        p.setOpacity(0.35);
        p.drawImage(QRectF(500, 20, 280, 178), NationFlag(nation, 280, 178));
    }
    Darken(img, QRectF(20, 60, 760, 520), 70);
    return img;
}

void Save(const Output& out, const char* tail, const QImage& img) {
    SavePicture(img, out.bmp(tail));
}

}  // namespace

void WriteScreenPictures(const Output& out) {
    std::map<std::string, QImage> pics;
    // Menu and splash: a battle line at sea, the title on the left; the emblem and logo go right.
    {
        QImage menu = SeaScene(1024, 768, {kDusk, 1u, 4, 3, 1, 1, 0.55});
        Title(menu, QRectF(40, 28, 700, 80), "KESTRANE", 72, QColor(236, 222, 180));
        Title(menu, QRectF(44, 108, 700, 30), "Naval warfare in the Second World War", 22, QColor(220, 200, 150));
        pics["MENI0/uvod1024.bmp"] = menu;
        QImage splash = SeaScene(1024, 768, {kStorm, 2u, 3, 6, 2, 0, 0.5});
        Title(splash, QRectF(0, 300, 1024, 90), "KESTRANE", 84, QColor(236, 222, 180), Qt::AlignHCenter | Qt::AlignTop);
        Darken(splash, QRectF(380, 630, 264, 40), 120);
        pics["MENI0/sareni1024.JPG"] = splash;
    }
    pics["MENI0/ZNAK.BMP"] = Emblem(180, 140);
    pics["MENI/LOGO.BMP"] = Logo(230, 90);
    {
        QImage ram = SteelPanel(1024, 768, QColor(58, 64, 74), 3u);
        QImage chart = Chart(1024 - 60, 768 - 60, QColor(40, 60, 86), QColor(150, 180, 210), 4u);
        Blit(ram, chart, 30, 30);
        pics["MENI/ram1024.jpg"] = ram;
    }
    pics["MENI/backmain1024.BMP"] = SteelPanel(264, 768, QColor(70, 76, 86), 5u);
    {
        QImage plate = SteelPanel(266, 171, QColor(70, 76, 86), 6u);
        Title(plate, QRectF(0, 130, 266, 30), "KESTRANE", 22, QColor(214, 190, 120), Qt::AlignHCenter | Qt::AlignTop);
        pics["MENI/label1024.BMP"] = plate;
    }
    pics["MENI/maska.BMP"] = PanelMask(205, 285, QColor(22, 40, 84));
    pics["MENI/maska2.BMP"] = PanelMask(205, 156, QColor(84, 24, 24));
    pics["MENI/PORUKA.JPG"] = MessageBackground(0);
    pics["MENI/AVIO.JPG"] = MessageBackground(1);
    pics["MENI/LUKAPC.JPG"] = MessageBackground(2);
    pics["MENI/LUKA.JPG"] = MessageBackground(3);
    pics["MENI/victory.jpg"] = Victory(0);
    {
        QImage hq = SteelPanel(800, 600, QColor(46, 52, 62), 7u);
        Blit(hq, Chart(560, 300, QColor(36, 56, 84), QColor(140, 170, 200), 8u), 220, 60);
        pics["MENI0/HQ.BMP"] = hq;
    }
    {
        QImage level = Chart(800, 600, QColor(214, 210, 190), QColor(60, 70, 90), 9u);
        Title(level, QRectF(0, 16, 800, 40), "CHOOSE YOUR COMMAND", 26, QColor(20, 30, 90), Qt::AlignHCenter | Qt::AlignTop);
        pics["MENI0/LEVEL.JPG"] = level;
    }
    pics["MENI0/tirp.JPG"] = Chart(800, 600, QColor(30, 48, 74), QColor(140, 170, 200), 10u);
    {
        QImage camp = SeaScene(800, 600, {kDay, 11u, 4, 4, 0, 1, 0.4});
        Darken(camp, QRectF(0, 0, 800, 600), 60);
        pics["MENI0/GOTOVnos.jpg"] = camp;
    }
    const char* nationPics[8] = {"GOTOVUSA.JPG", "GOTOVGER.JPG", "GOTOVENG.JPG", "GOTOVJAPAN.JPG",
                                 "GOTOVCAN.JPG", "GOTOVaus.JPG", nullptr, "GOTOVitaly.JPG"};
    for (int n = 1; n <= 8; ++n)
        if (nationPics[n - 1]) pics[std::string("MENI0/") + nationPics[n - 1]] = NationBackground(n);
    pics["MENI0/KRATKITIRP.jpg"] = SteelPanel(798, 231, QColor(52, 60, 72), 12u);
    {
        QImage tech = Chart(800, 600, QColor(18, 40, 88), QColor(170, 200, 240), 13u);
        QPainter p(&tech);
        p.setPen(QPen(QColor(180, 210, 240, 90), 1));
        p.setBrush(Qt::NoBrush);
        ShipSilhouette(p, 760, 560, 300, 1, QColor(180, 210, 240, 60));
        p.end();
        Title(tech, QRectF(470, 10, 320, 30), "TECHNOLOGY CENTER", 20, QColor(200, 230, 250));
        pics["MENI0/ssTECH.JPG"] = tech;
    }
    {
        QImage defeat = SeaScene(800, 600, {kStorm, 14u, 2, 2, 3, 0, 0.45});
        Title(defeat, QRectF(30, 24, 500, 60), "DEFEAT", 54, QColor(220, 60, 40));
        pics["MENI0/PORAZ.JPG"] = defeat;
    }
    const char* victoryPics[4] = {"MENI0/POBusa.jpg", "MENI0/POBnem.jpg", "MENI0/POBeng.jpg", "MENI0/POBjap.jpg"};
    for (int n = 1; n <= 4; ++n) pics[victoryPics[n - 1]] = Victory(n);

    for (const ScreenPicture& sp : kScreenPictures) {
        auto it = pics.find(sp.path);
        if (it == pics.end()) throw std::runtime_error(std::string("no artwork for ") + sp.path);
        if (it->second.width() != sp.w || it->second.height() != sp.h)
            throw std::runtime_error(std::string("wrong size for ") + sp.path);
        Save(out, sp.path, it->second);
    }
    for (const char* code : kMissionPictureCodes)
        SaveJpg(MissionPicture(code), out.bmp(QString("1/") + code + ".JPG"));
    for (int l = 0; l < 3; ++l) SaveJpg(Portrait(l), out.bmp(QString("1/") + kLevelPortraits[l]));
}

}  // namespace kestrane::art
