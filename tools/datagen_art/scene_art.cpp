// Painted grounds of the screen pictures (see scene_art.h). Everything is drawn from the seed, so
// the pictures come out the same on every run.
#include "scene_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "art_tools.h"

namespace kestrane::art {

// Paints the ground images for screen pictures with QPainter: sea scenes, paper, charts and steel
// panels, plus overlays drawn onto an existing image or painter. A scene starts as a SceneSpec of
// fractions, which RandomScene can fill from a seed, and SeaScene turns those into pixels and
// paints from back to front, handing ships to ShipSideView. Chart builds on Paper, and PlanDrawing
// reuses ShipSideView. Nothing is kept between calls: variation comes from noise looked up by seed
// and index, so changing an index changes the picture. The palettes list their colours in the
// order skyTop, skyLow, seaTop, seaLow, silhouette.
const Palette kDay{{74, 112, 158}, {190, 202, 210}, {44, 82, 120}, {14, 36, 64}, {44, 50, 60}};
const Palette kDusk{{40, 38, 70}, {214, 140, 92}, {58, 52, 72}, {16, 18, 34}, {22, 20, 28}};
const Palette kStorm{{48, 54, 62}, {120, 126, 130}, {42, 54, 62}, {12, 18, 24}, {24, 26, 30}};
const Palette kNight{{8, 12, 30}, {44, 54, 84}, {16, 24, 44}, {4, 8, 16}, {6, 8, 12}};
const Palette kTropic{{44, 120, 186}, {200, 224, 230}, {30, 108, 146}, {10, 50, 80}, {38, 46, 54}};
const Palette kFog{{150, 156, 160}, {204, 206, 204}, {112, 122, 128}, {52, 60, 68}, {70, 74, 80}};
const Palette kDawn{{70, 84, 120}, {232, 196, 150}, {70, 84, 104}, {20, 30, 48}, {34, 34, 44}};
const Palette kNorth{{92, 108, 128}, {176, 186, 192}, {52, 68, 82}, {18, 28, 38}, {36, 42, 50}};

// The size is in pixels, not points, so text keeps its size whatever the resolution of the paint
// device.
QFont Font(int px, bool bold, const char* family) {
    QFont f(family);
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// The black copy goes down first, shifted right and down by off, so the coloured text covers it.
// The painter is left with its pen set to col.
void ShadowText(QPainter& p, QRectF r, int flags, const QString& text, const QColor& col, int off) {
    p.setPen(QColor(0, 0, 0));
    p.drawText(r.translated(off, off), flags, text);
    p.setPen(col);
    p.drawText(r, flags, text);
}

// Side view at the horizon; u runs from the stern (0) to the bow (1), heights in units of hh.
void ShipSideView(QPainter& p, const ShipAt& s, const QColor& col) {
    // The origin is the bow at the waterline, and up is negative y. With L = 240, hh is 20, X(0.5)
    // is -120 and a height of 2 lies at y = -40, so the ship scales with its length alone.
    const double L = s.length, hh = L / 12;
    auto X = [&](double u) { return (u - 1) * L; };
    p.save();
    p.translate(s.x, s.water);
    // Mirrors about the bow, which therefore stays at s.x: with dir -1 the stern lies to the right
    // of it. This must follow the translate, or the position would be mirrored too.
    p.scale(s.dir, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    QPainterPath hull;
    const bool merchant = s.kind == Silhouette::Merchant;
    // The deck line runs from stern to bow. The waterline is shorter, from 0.04 to 0.955, which
    // makes both ends slope.
    hull.moveTo(X(0.0), -hh * (merchant ? 1.3 : 0.9));
    hull.cubicTo(X(0.4), -hh * 0.8, X(0.7), -hh * 0.9, X(1.0), -hh * (merchant ? 1.5 : 1.4));
    hull.lineTo(X(0.955), 0);
    hull.lineTo(X(0.04), 0);
    hull.closeSubpath();
    p.drawPath(hull);
    // Takes a span along the hull and a lower and upper height. The rectangle starts at the upper
    // height y1, as y grows downwards.
    auto block = [&](double u0, double u1, double y0, double y1) {
        p.drawRect(QRectF(X(u0), -hh * y1, X(u1) - X(u0), hh * (y1 - y0)));
    };
    // The foot is fixed at height 1.6, and the top is shifted 0.35 hh towards the stern to give
    // the funnel its rake.
    auto funnel = [&](double u, double top, double width) {
        QPainterPath f;
        f.moveTo(X(u) - width * hh / 2, -hh * 1.6);
        f.lineTo(X(u) - width * hh / 2 - hh * 0.35, -hh * top);
        f.lineTo(X(u) + width * hh / 2 - hh * 0.35, -hh * top);
        f.lineTo(X(u) + width * hh / 2, -hh * 1.6);
        f.closeSubpath();
        p.drawPath(f);
    };
    // The body stands on height base. The barrel starts at the body's centre and reaches 1.4 sizes
    // forward, or aft when facing is negative. Its thickness has a floor of 1 so that it still
    // shows on small ships.
    auto turret = [&](double u, double base, double size, int facing) {
        p.drawRoundedRect(
            QRectF(X(u) - size * hh / 2, -hh * (base + 0.55 * size), size * hh, 0.55 * size * hh), 1, 1);
        const double bx = facing > 0 ? X(u) : X(u) - size * hh * 1.4;
        p.drawRect(QRectF(bx, -hh * (base + 0.36 * size), size * hh * 1.4, std::max(1.0, hh * 0.12 * size)));
    };
    // Rises from the waterline, so the lower part merges into the hull. The width stays 1.3
    // whatever the ship's length.
    auto mast = [&](double u, double top) { p.drawRect(QRectF(X(u) - 0.6, -hh * top, 1.3, hh * top)); };
    // The figures are hull fractions and heights in hh. There is no default case, so a new
    // Silhouette value would show a bare hull until it gets its own case here.
    switch (s.kind) {
        case Silhouette::Destroyer:
            block(0.58, 0.76, 0.9, 1.9);
            block(0.66, 0.74, 1.9, 2.5);
            funnel(0.5, 2.6, 0.55);
            funnel(0.4, 2.5, 0.55);
            turret(0.86, 1.1, 0.9, 1);
            turret(0.14, 0.9, 0.9, -1);
            turret(0.24, 0.9, 0.8, -1);
            mast(0.64, 4.2);
            break;
        case Silhouette::Battleship:
            block(0.36, 0.66, 0.8, 2.0);
            block(0.52, 0.64, 2.0, 3.6);
            block(0.55, 0.62, 3.6, 4.6);
            block(0.565, 0.6, 4.6, 5.4);
            funnel(0.45, 3.4, 0.9);
            turret(0.84, 1.1, 1.6, 1);
            turret(0.74, 1.7, 1.6, 1);
            turret(0.2, 1.0, 1.6, -1);
            turret(0.29, 1.6, 1.5, -1);
            mast(0.58, 6.4);
            mast(0.34, 4.0);
            break;
        case Silhouette::Carrier:
            // The deck runs to 1.02, a little beyond the bow.
            block(0.02, 1.02, 1.1, 1.9);
            block(0.56, 0.7, 1.9, 3.1);
            block(0.6, 0.66, 3.1, 3.7);
            funnel(0.52, 3.6, 0.7);
            mast(0.63, 5.0);
            break;
        case Silhouette::Merchant:
            block(0.28, 0.42, 1.2, 2.6);
            block(0.31, 0.39, 2.6, 3.1);
            block(0.0, 0.1, 1.2, 2.0);
            block(0.9, 1.0, 1.4, 1.9);
            funnel(0.27, 3.2, 0.7);
            mast(0.7, 4.4);
            mast(0.14, 4.0);
            // Lines need a pen, and the shapes so far were drawn with none. These two slope down
            // from the masts towards the deck.
            p.setPen(QPen(col, 0.8));
            p.drawLine(QPointF(X(0.7), -hh * 3.6), QPointF(X(0.82), -hh * 1.3));
            p.drawLine(QPointF(X(0.14), -hh * 3.2), QPointF(X(0.04), -hh * 1.3));
            p.setPen(Qt::NoPen);
            break;
        case Silhouette::Cruiser:
            block(0.4, 0.68, 0.9, 2.0);
            block(0.56, 0.66, 2.0, 3.4);
            funnel(0.47, 3.0, 0.6);
            funnel(0.38, 2.9, 0.6);
            turret(0.84, 1.0, 1.2, 1);
            turret(0.76, 1.5, 1.2, 1);
            turret(0.2, 1.0, 1.2, -1);
            mast(0.62, 5.0);
            mast(0.3, 3.6);
            break;
    }
    p.restore();
}

namespace {

// Seen from above with the nose to the right: the tailplane sits at the left end of the body. The
// wings cover the full span vertically, while the body is 0.7 of the span long.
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

void Clouds(QPainter& p, int w, double hy, const Palette& pal, std::uint32_t seed) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 16; ++i) {
        // The third argument picks a separate noise value for each property, so position and size
        // vary independently. Centres stay within 8 to 80 percent of the sky height if the noise
        // lies in 0 to 1.
        const double cx = Noise01(seed, i, 1) * w, cy = hy * (0.08 + 0.72 * Noise01(seed, i, 2));
        const double rw = w * (0.08 + 0.14 * Noise01(seed, i, 3));
        QRadialGradient g(QPointF(cx, cy), rw);
        QColor c = Mix(pal.skyLow, QColor(236, 236, 236), 0.35);
        c.setAlpha(90);
        g.setColorAt(0, c);
        c.setAlpha(0);
        g.setColorAt(1, c);
        p.setBrush(g);
        p.drawEllipse(QPointF(cx, cy), rw, rw * 0.3);
    }
}

void Waves(QPainter& p, int w, int h, double hy, const Palette& pal, std::uint32_t seed) {
    for (int i = 0; i < 480; ++i) {
        const double t = Noise01(seed, i, 4);
        // Squaring t crowds the strokes towards the horizon, and length and thickness grow with t
        // to suggest perspective. At t = 0.5 a stroke lies a quarter of the way down the sea, 23
        // pixels long and 1.6 thick.
        const double y = hy + (h - hy) * t * t;
        const double x = Noise01(seed, i, 5) * w;
        const double len = 5 + 36 * t;
        QColor c = Mix(pal.seaTop, QColor(220, 228, 234), 0.2 + 0.25 * Noise01(seed, i, 6));
        c.setAlpha(90);
        p.setPen(QPen(c, 0.8 + 1.6 * t));
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
}

}  // namespace

// Later layers cover earlier ones, so the order matters: sky, clouds, sea, coast, waves, ships,
// fires, planes. The new image has undefined pixels, and the sky and sea fills together have to
// cover it, which needs a horizon between 0 and 1.
QImage SeaScene(int w, int h, const SceneSpec& s) {
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double hy = h * s.horizon;
    QLinearGradient sky(0, 0, 0, hy);
    sky.setColorAt(0, s.pal.skyTop);
    sky.setColorAt(1, s.pal.skyLow);
    // The extra pixel runs under the sea's edge. Without it, a fractional hy could let unpainted
    // pixels blend into the horizon row.
    p.fillRect(QRectF(0, 0, w, hy + 1), sky);
    // Clouds come before the sea fill, which trims any that hang below the horizon.
    Clouds(p, w, hy, s.pal, s.seed);
    QLinearGradient sea(0, hy, 0, h);
    sea.setColorAt(0, s.pal.seaTop);
    sea.setColorAt(1, s.pal.seaLow);
    p.fillRect(QRectF(0, hy, w, h - hy), sea);
    if (s.coast) {
        QPainterPath land;
        land.moveTo(w * 0.6, hy);
        // 25 points span the right 40 percent of the width. The noise scales the sine part by 0.5
        // to 1, so the highest possible point is 0.047 h above the horizon, about 42 pixels at h =
        // 900.
        for (int i = 0; i <= 24; ++i) {
            const double x = w * (0.6 + 0.4 * i / 24.0);
            land.lineTo(
                x, hy - h * 0.012 - h * 0.035 * std::sin(i * 0.35) * (0.5 + 0.5 * Noise01(s.seed, i, 9)));
        }
        land.lineTo(w, hy);
        land.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(Mix(s.pal.silhouette, s.pal.skyLow, 0.55));
        p.drawPath(land);
    }
    Waves(p, w, h, hy, s.pal, s.seed);
    // Ships far to near, hazed by distance.
    std::vector<ShipAt> ships = s.ships;
    // Here water is still a fraction of the sea's depth, so ascending order draws the farthest
    // ship first and nearer ones over it. The sort works on a copy because the spec is const.
    std::sort(ships.begin(), ships.end(), [](const ShipAt& a, const ShipAt& b) { return a.water < b.water; });
    for (ShipAt sh : ships) {
        // Kept before water is overwritten with a pixel position, since haze and wake below need
        // the fraction. With h = 900 and the horizon at 450, a water of 0.35 becomes y = 607.5.
        const double depth = sh.water;
        sh.x *= w;
        sh.water = hy + (h - hy) * sh.water;
        sh.length *= w;
        // The sky's share is 0.5 at the horizon, 0.42 at depth 0.05 and 0.26 at 0.15. From about
        // 0.31 on it is 0, the plain silhouette colour.
        const QColor col = Mix(s.pal.silhouette, s.pal.skyLow, std::clamp(0.5 - depth * 1.6, 0.0, 0.5));
        ShipSideView(p, sh, col);
        QColor wake = Mix(s.pal.seaTop, QColor(236, 240, 242), 0.7);
        wake.setAlpha(170);
        p.setPen(QPen(wake, 1 + depth * 3));
        // x is the bow, so the stern is one length back against dir. The wake trails half a length
        // further, and a short second stroke marks the water at the bow.
        const double stern = sh.x - sh.dir * sh.length;
        p.drawLine(QPointF(stern, sh.water + 1),
                   QPointF(stern - sh.dir * sh.length * 0.5, sh.water + 2 + depth * 4));
        p.drawLine(QPointF(sh.x, sh.water + 1), QPointF(sh.x - sh.dir * sh.length * 0.12, sh.water + 2));
    }
    for (int k = 0; k < s.fires; ++k) {
        // Fires fall in turn on three rows, at 8, 16 and 24 percent of the sea's depth. They are
        // drawn after the ships and so cover them at any depth.
        const double x = w * (0.15 + 0.7 * Noise01(s.seed, k, 10)), y = hy + (h - hy) * 0.08 * (1 + k % 3);
        // A smoke column leaning downwind, thinning and paling as it rises.
        p.setPen(Qt::NoPen);
        // Eighteen puffs take t from 0 to 1. The jitter indices run 40 to 57 and 80 to 97; more
        // than 40 puffs would make the two ranges overlap. Offsets are in pixels: before jitter,
        // the last puff is 90 to the right and 200 above the fire's base.
        for (int q = 0; q < 18; ++q) {
            const double t = q / 17.0;
            const double jx = (Noise01(s.seed, k, 40 + q) - 0.5) * 10,
                         jy = (Noise01(s.seed, k, 80 + q) - 0.5) * 6;
            QColor smoke = Mix(QColor(26, 26, 30), s.pal.skyLow, 0.15 + 0.45 * t);
            smoke.setAlpha(static_cast<int>(150 - 100 * t));
            p.setBrush(smoke);
            p.drawEllipse(QPointF(x + t * t * 90 + jx, y - 10 - t * 190 + jy), 7 + 22 * t, 5 + 14 * t);
        }
        // Painted after the smoke so that the glow lies over the foot of the column.
        QRadialGradient fire(QPointF(x, y - 5), 22);
        fire.setColorAt(0, QColor(255, 236, 170, 240));
        fire.setColorAt(0.4, QColor(240, 120, 30, 190));
        fire.setColorAt(1, QColor(200, 40, 10, 0));
        p.setBrush(fire);
        p.drawEllipse(QPointF(x, y - 5), 24, 16);
    }
    // A plane's y is scaled by the horizon, not the image height, so values below 1 keep its
    // centre in the sky.
    for (const PlaneAt& pl : s.planes)
        PlaneSilhouette(p, QPointF(pl.x * w, pl.y * hy), pl.span * w,
                        Mix(s.pal.silhouette, s.pal.skyLow, 0.2));
    // Painting has to be finished before the image is handed to the caller, and the painter would
    // otherwise live until the function exits.
    p.end();
    return img;
}

// The same palette and seed give the same spec. The result holds fractions, which SeaScene scales,
// so it suits any image size.
SceneSpec RandomScene(const Palette& pal, std::uint32_t seed) {
    SceneSpec s{pal, seed, 0.45 + 0.1 * Noise01(seed, 5)};
    const int ships = 1 + static_cast<int>(Hash(seed, 1) % 4);
    for (int k = 0; k < ships; ++k) {
        // The first ship is the main one: 1.6 times longer and at depth 0.35. The others, up to
        // three, lie at 0.05, 0.10 and 0.15, so SeaScene draws the main ship last, in front of
        // them.
        const double len = (0.1 + 0.12 * Noise01(seed, k, 7)) * (k == 0 ? 1.6 : 1);
        const double depth = k == 0 ? 0.35 : 0.05 * k;
        // The 5 must match the number of Silhouette values, or the cast yields kinds that don't
        // exist or leaves some out. Half the length is added because x is the bow: a ship heading
        // right gets its middle between 0.2 and 0.95 of the width.
        s.ships.push_back({0.2 + 0.75 * Noise01(seed, k, 8) + len * 0.5, depth, len,
                           static_cast<Silhouette>(Hash(seed, k) % 5), Hash(seed, k, 3) % 2 ? 1 : -1});
    }
    // Gives 0 to 5 planes. Below, fires get 0 to 2, and the coast appears for odd hashes.
    const int planes = static_cast<int>(Hash(seed, 2) % 6);
    for (int k = 0; k < planes; ++k)
        s.planes.push_back({0.1 + 0.8 * Noise01(seed, k, 11), 0.2 + 0.5 * Noise01(seed, k, 12),
                            0.03 + 0.03 * Noise01(seed, k, 13)});
    s.fires = static_cast<int>(Hash(seed, 3) % 3);
    s.coast = Hash(seed, 4) % 2;
    return s;
}

QImage Paper(int w, int h, const QColor& tint, std::uint32_t seed) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        // RGB32 stores a pixel as one 32-bit value, so a row can be written directly as QRgb.
        QRgb* d = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Three quarters smooth noise for blotches, one quarter per-pixel grain. With both in
            // 0 to 1, the tint is shaded by 0.93 to 1.02.
            const double n = 0.75 * TiledFbm(x, y, 256, seed, 4) + 0.25 * Noise01(seed, x, y);
            d[x] = Shade(tint, 0.93 + 0.09 * n).rgb();
        }
    }
    return img;
}

QImage Chart(int w, int h, const QColor& paper, const QColor& ink, std::uint32_t seed, bool shore) {
    QImage img = Paper(w, h, paper, seed);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QColor grid = ink;
    grid.setAlpha(45);
    p.setPen(QPen(grid, 1));
    for (int x = 0; x < w; x += 42) p.drawLine(x, 0, x, h);
    for (int y = 0; y < h; y += 42) p.drawLine(0, y, w, y);
    if (shore) {  // an imaginary shore along the right edge
        QPainterPath coast;
        coast.moveTo(w, 0);
        for (int i = 0; i <= 24; ++i) {
            const double y = h * i / 24.0;
            // The shoreline wavers between 0.81 and 0.95 of the width, and the seed shifts the
            // phase of the wave. The path starts and ends at the right corners, so the filled side
            // is the right one.
            coast.lineTo(w * (0.86 + 0.05 * std::sin(i * 0.9 + seed) + 0.04 * Noise01(seed, i, 3)), y);
        }
        coast.lineTo(w, h);
        coast.closeSubpath();
        p.setBrush(Mix(paper, QColor(200, 170, 110), 0.35));
        QColor shoreInk = ink;
        shoreInk.setAlpha(150);
        p.setPen(QPen(shoreInk, 1.2));
        p.drawPath(coast);
    }
    // The rose has a fixed radius of 44 pixels, so it fits whole on charts at least 367 wide and
    // 220 high.
    const QPointF c(w * 0.12, h * 0.8);
    QColor rose = ink;
    rose.setAlpha(120);
    p.setPen(QPen(rose, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 44, 44);
    p.drawEllipse(c, 36, 36);
    for (int k = 0; k < 8; ++k) {
        // Even k gives the long, inked spikes along the axes, odd k the short, paper-coloured
        // diagonals. Each spike is a one-sided triangle: for k = 0 its corners are the centre, 6
        // pixels below it and 42 to the right.
        const double a = k * M_PI / 4, r = k % 2 ? 26 : 42;
        QPainterPath spike;
        spike.moveTo(c);
        spike.lineTo(c.x() + 6 * std::cos(a + M_PI / 2), c.y() + 6 * std::sin(a + M_PI / 2));
        spike.lineTo(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        spike.closeSubpath();
        p.setBrush(k % 2 ? paper : rose);
        p.drawPath(spike);
    }
    p.end();
    return img;
}

QImage SteelPanel(int w, int h, const QColor& base, std::uint32_t seed, bool rivets) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        QRgb* d = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // The integer division gives 23 neighbouring pixels of a row the same value, while
            // each row differs, which makes short horizontal streaks. The smooth noise breaks up
            // their evenness.
            const double n = 0.6 * Noise01(seed, y, x / 23) + 0.4 * TiledFbm(x, y, 256, seed, 3);
            d[x] = Shade(base, 0.9 + 0.16 * n).rgb();
        }
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Light edges at the top and left, dark ones at the bottom and right, make the panel look
    // raised and lit from the upper left.
    p.setPen(QPen(Shade(base, 1.5), 2));
    p.drawLine(1, 1, w - 2, 1);
    p.drawLine(1, 1, 1, h - 2);
    p.setPen(QPen(Shade(base, 0.45), 2));
    p.drawLine(1, h - 2, w - 2, h - 2);
    p.drawLine(w - 2, 1, w - 2, h - 2);
    if (rivets) {
        p.setPen(QPen(Shade(base, 0.5), 1));
        p.setBrush(Shade(base, 1.3));
        for (int x = 12; x < w - 6; x += 48)
            for (int y : {8, h - 9}) p.drawEllipse(QPointF(x, y), 2.2, 2.2);
        // The side columns start one 48-pixel step below the top row and stop 40 short of the
        // bottom, so they don't collide with the rivets already set in the corners.
        for (int y = 56; y < h - 40; y += 48)
            for (int x : {8, w - 9}) p.drawEllipse(QPointF(x, y), 2.2, 2.2);
    }
    p.end();
    return img;
}

void PlanDrawing(QPainter& p, QRectF box, Silhouette kind, const QColor& ink) {
    // Side elevation in the upper two thirds, the plan below it, a datum line between.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double L = box.width();
    // The waterline sits at 55 percent of the box height. The plan is centred at 80 percent with a
    // half width of 11, so it fills 69 to 91 percent.
    const double side = box.top() + box.height() * 0.55;
    // The side view as an outline: draw filled in ink, then punch the inside with a thinner fill.
    QImage mask(box.size().toSize() + QSize(2, 2), QImage::Format_ARGB32);
    // A new image has undefined pixels, and whatever the ship leaves uncovered must stay clear
    // when the mask is laid over the sheet.
    mask.fill(Qt::transparent);
    {
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing, true);
        // Coordinates are relative to the mask, hence the subtraction of box.top(). The bow is at
        // the right edge. Parts higher than the mask are cut off, and a battleship's mast rises
        // 6.4 twelfths of the length.
        ShipSideView(m, {L, side - box.top(), L, kind, 1}, ink);
    }
    // The opacity applies to the finished mask as a whole. Drawing the ship directly at 0.35 would
    // darken the places where its parts overlap.
    p.setOpacity(0.35);
    p.drawImage(box.topLeft(), mask);
    p.setOpacity(1);
    QPen pen(ink, 1);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Runs 8 pixels past the box on both sides, so the caller needs that much margin.
    p.drawLine(QPointF(box.left() - 8, side), QPointF(box.right() + 8, side));
    const double py = box.top() + box.height() * 0.8, pb = box.height() * 0.11;
    QPainterPath plan;
    // Goes from the bow at the right along the upper side to the stern and back along the lower.
    // The two halves mirror each other about py, so a change to one needs the same change in the
    // other.
    plan.moveTo(box.right(), py);
    plan.cubicTo(box.right() - L * 0.2, py - pb, box.right() - L * 0.45, py - pb, box.right() - L * 0.6,
                 py - pb);
    plan.lineTo(box.left() + L * 0.08, py - pb * 0.9);
    plan.quadTo(box.left(), py - pb * 0.6, box.left(), py);
    plan.quadTo(box.left(), py + pb * 0.6, box.left() + L * 0.08, py + pb * 0.9);
    plan.lineTo(box.right() - L * 0.6, py + pb);
    plan.cubicTo(box.right() - L * 0.45, py + pb, box.right() - L * 0.2, py + pb, box.right(), py);
    p.drawPath(plan);
    p.drawLine(QPointF(box.left() + L * 0.05, py), QPointF(box.right() - L * 0.02, py));
    for (int k = 1; k < 10; ++k) {  // frame stations
        const double x = box.left() + L * k / 10.0;
        p.drawLine(QPointF(x, side + 3), QPointF(x, side + 7));
    }
    p.restore();
}

// The alpha argument replaces any alpha in fill. Like the helpers below, this opens its own
// painter on img, so a painter the caller has active on the same image must be ended first.
void Plaque(QImage& img, QRectF r, const QColor& fill, int alpha, const QColor& rim) {
    QPainter p(&img);
    QColor f = fill;
    f.setAlpha(alpha);
    p.fillRect(r, f);
    p.setPen(QPen(Shade(rim, 1.35), 1));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QPen(Shade(rim, 0.55), 1));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// The line is centred on y, half its width to either side. The pen's default square caps also
// carry it half a width beyond x0 and x1.
void Rule(QImage& img, double y, double x0, double x1, const QColor& c, double width) {
    QPainter p(&img);
    p.setPen(QPen(c, width));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
}

// An alpha of 51 out of 255 leaves 80 percent of the brightness. Repeated calls add up.
void Darken(QImage& img, QRectF r, int alpha) {
    QPainter p(&img);
    p.fillRect(r, QColor(0, 0, 0, alpha));
}

// The middle stays untouched up to 0.6 of the radius. At 1600 by 900 the radius is 1200, so
// darkening starts 720 pixels out; the corners, 918 away, get about 41 percent of alpha, and the
// middles of the top and bottom edges none.
void Vignette(QImage& img, int alpha) {
    QPainter p(&img);
    QRadialGradient v(QPointF(img.width() / 2.0, img.height() / 2.0),
                      std::max(img.width(), img.height()) * 0.75);
    v.setColorAt(0.6, QColor(0, 0, 0, 0));
    v.setColorAt(1, QColor(0, 0, 0, alpha));
    p.fillRect(img.rect(), v);
}

}  // namespace kestrane::art
