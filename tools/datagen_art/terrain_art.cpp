// Map pictures: sea tiles, map symbols (ports, sector grid, last-seen markers, radar coverage),
// land pieces and overlays, land shades, the texture rows of the map regions, the land tile sets,
// and the blank work pictures.
#include <QFontMetrics>
#include <QPainterPath>
#include <cmath>

#include "../datagen/land_pieces.h"
#include "art.h"
#include "art_tools.h"
#include "scene_art.h"
#include "ship_art.h"
#include "state/port_names.h"

namespace kestrane::art {
namespace {

// A full turn in radians. The symbols and blobs below step around circles in fractions of it, and
// Wobble uses it so that its periods read directly in pixels.
constexpr double kTau = 6.283185307179586;

// ---- Sea -------------------------------------------------------------------------------------

struct SeaTint {
    double lift;  // towards a lighter, greener sea
    // Adds a line along the top and left edge of the cell.
    bool grid;
};

// The noise value n picks a blue between deep and light first, and lift then pulls that result
// towards green. A lifted cell therefore keeps the same pattern of dark and light water, only with
// less contrast.
QColor SeaColour(double n, double lift) {
    const QColor deep(22, 70, 128), light(44, 104, 160);
    return Mix(Mix(deep, light, n), QColor(70, 150, 170), lift);
}

// A sea picture periodic in `period` pixels, cut at offset (ox, oy).
QImage SeaCell(int period, int ox, int oy, SeaTint tint, std::uint32_t seed) {
    // The cell is a 42-pixel window onto a larger periodic sea. Noise and crests are both computed
    // in the coordinates of the whole period and shifted by (ox, oy), so windows cut side by side
    // from the same period and seed continue each other.
    QImage img(42, 42, QImage::Format_RGB32);
    for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 42; ++x) {
            const double n = TiledFbm(ox + x, oy + y, period, seed, 4);
            // Stretches the middle of the noise range over the whole colour range: n up to 0.3
            // gives the deepest blue, n of 0.925 or more the lightest, and 0.5 gives 0.32. The
            // clamp keeps the mix factor within 0 and 1.
            img.setPixel(x, y, SeaColour(std::clamp((n - 0.3) * 1.6, 0.0, 1.0), tint.lift).rgb());
        }
    // Wavelets: short light crests, placed on the period so that the picture tiles.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Gives 4 crests for a period of 42 and 14 for a period of 126.
    const int count = period / 9;
    for (int i = 0; i < count; ++i) {
        const double wx = Noise01(seed, i, 1) * period, wy = Noise01(seed, i, 2) * period;
        const double len = 4 + 4 * Noise01(seed, i, 3);
        p.setPen(QPen(Mix(SeaColour(1, tint.lift), QColor(200, 225, 240), 0.45), 1.0));
        // Each crest is drawn in nine copies, one period apart in x and y. A crest that crosses
        // the border of the period is then completed on the opposite side, and without the copies
        // it would be cut off at the seam.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const double cx = wx + dx * period - ox, cy = wy + dy * period - oy;
                // Skips the copies that cannot touch the window. A crest reaches at most 4 pixels
                // to either side of cx, so the margins of 10 across and 4 up and down leave room
                // for the pen as well. A longer or taller crest needs wider margins.
                if (cx < -10 || cx > 52 || cy < -4 || cy > 46) continue;
                QPainterPath crest;
                crest.moveTo(cx - len / 2, cy + 1);
                crest.quadTo(cx, cy - 1.5, cx + len / 2, cy + 1);
                p.drawPath(crest);
            }
    }
    if (tint.grid) {
        // Only the top and left edges get a line. The next cell supplies the right and bottom
        // ones, so the grid stays one pixel wide when cells are laid side by side.
        p.setPen(QPen(QColor(90, 170, 190), 1));
        p.drawLine(0, 0, 41, 0);
        p.drawLine(0, 0, 0, 41);
    }
    p.end();
    // Runs after all painting, so that it also sees the blended pixels that antialiasing leaves
    // around the crests.
    AvoidKeyColours(img, false, false);
    return img;
}

// Fills every cell of the sea sheet by index. All cells except 11 to 19 share seed 5 and period
// 42, so they show the same waves and differ only in lift and grid; a map can switch between them
// without the water seeming to move.
void WriteSea(const Output& out) {
    const GridSheet& g = kSeaSheet;
    QImage sheet = NewSheet(g.width(), g.height(), true);
    for (int i = 0; i < g.count(); ++i) {
        QImage cell;
        if (i >= 11 && i <= 19) {  // nine position variants of one 126-pixel sea
            const int k = i - 11;
            // k counts through a 3 by 3 block, with the column as the remainder and the row as the
            // quotient. Cell 15 has k = 4 and shows the window at (42, 42), cell 17 has k = 6 and
            // shows (0, 84). Since 3 x 42 = 126, the block repeats without a seam.
            cell = SeaCell(126, 42 * (k % 3), 42 * (k / 3), {0, false}, 7u);
        } else if (i == 3) {
            cell = SeaCell(42, 0, 0, {0.55, false}, 5u);  // strong radar coverage, strategic view
        } else if (i == 4) {
            cell = SeaCell(42, 0, 0, {0.3, false}, 5u);
        } else if (i == 6) {
            cell = SeaCell(42, 0, 0, {0.3, true}, 5u);  // small maps: coverage with a cell grid
        } else {
            cell = SeaCell(42, 0, 0, {0, false}, 5u);
        }
        const CellRect cr = g.cell(i);
        Blit(sheet, cell, cr.x, cr.y);
    }
    // The separators go on after the cells so that no blit can cover them.
    DrawGridLines(sheet, g);
    SaveBmp(sheet, out.bmp(g.file));
}

// ---- Map symbols -----------------------------------------------------------------------------

const QColor kOwnBlue(20, 60, 200), kEnemyRed(210, 20, 20);

// Every measure is a fraction of s, so the anchor scales as a whole. Around c it reaches from
// about 0.81 s above, the top of the ring, to 0.57 s below, the bottom of the arc.
void DrawAnchor(QPainter& p, QPointF c, double s, const QColor& col) {
    p.setPen(QPen(col, s * 0.16, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(c.x(), c.y() - s * 0.55), QPointF(c.x(), c.y() + s * 0.55));
    p.drawLine(QPointF(c.x() - s * 0.3, c.y() - s * 0.3), QPointF(c.x() + s * 0.3, c.y() - s * 0.3));
    p.drawEllipse(QPointF(c.x(), c.y() - s * 0.68), s * 0.13, s * 0.13);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 200 and spanning 140 degrees traces the lower part of the ellipse from left to right,
    // which forms the flukes.
    p.drawArc(QRectF(c.x() - s * 0.5, c.y() - s * 0.05, s, s * 0.62), 200 * 16, 140 * 16);
}

QImage PortSymbol(bool own, bool major) {
    QImage img = NewCanvas(42, 42);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor side = own ? kOwnBlue : kEnemyRed;
    // Quay: a strip of land (the land texture shows in its green) with a pier into the sea.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 0));
    p.drawRect(QRectF(0, 34, 42, 8));
    p.setBrush(QColor(150, 146, 136));
    p.drawRect(QRectF(0, 32, 42, 3));
    p.drawRect(QRectF(30, 20, 4, 13));
    const QPointF c(23, 21);
    // The rings, the star and the anchor all depend on the size of the disc. The star is centred
    // half a pixel above its top edge: for a major port 21 - 14 - 0.5 = 6.5, with the upper tip at
    // 1.5, just inside the cell. A larger radius would push the star out of the picture.
    const double r = major ? 14 : 11.5;
    p.setPen(QPen(Shade(side, 0.5), 1.2));
    p.setBrush(QColor(238, 232, 208));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(side, major ? 3.2 : 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r - 2, r - 2);
    if (major) {
        p.setPen(QPen(side, 1.0));
        p.drawEllipse(c, r - 5, r - 5);
    }
    DrawAnchor(p, c, major ? 13 : 11, QColor(16, 24, 60));
    if (major) {  // a star on top marks the major port
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            // Ten points alternate between the outer radius 5 and the inner radius 2.2. The start
            // at minus a quarter turn points straight up, because y grows downwards.
            const double a = -kTau / 4 + i * kTau / 10, rr = i % 2 ? 2.2 : 5;
            const QPointF pt(c.x() + rr * std::cos(a), c.y() - r - 0.5 + rr * std::sin(a));
            if (i == 0)
                star.moveTo(pt);
            else
                star.lineTo(pt);
        }
        star.closeSubpath();
        p.setPen(QPen(QColor(60, 40, 0), 0.8));
        p.setBrush(QColor(250, 210, 40));
        p.drawPath(star);
    }
    p.end();
    return FlattenOnWhite(img);
}

QImage GridMark(bool column, bool row) {
    QImage img = NewCanvas(42, 42);
    QPainter p(&img);
    p.setPen(QPen(QColor(150, 196, 232), 1, Qt::DashLine));
    // Both lines run through pixel 20 and over the full cell, so marks in neighbouring cells join
    // into one line. The small box for a crossing spans 17 to 23 and is centred on the same pixel.
    if (column) p.drawLine(20, 0, 20, 41);
    if (row) p.drawLine(0, 20, 41, 20);
    if (column && row) {
        p.setPen(QPen(QColor(190, 220, 240), 1));
        p.drawRect(17, 17, 6, 6);
    }
    p.end();
    return FlattenOnWhite(img);
}

// Last-seen marker: a faded ghost of the enemy's kind (transports, submarines, escorts and
// destroyers, cruisers and battleships, carriers) inside a dotted red ring, with a question mark.
// The class icon goes at (15, 26), below the ghost.
QImage LastSeenMarker(int kind) {
    QImage img = NewCanvas(42, 42);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(220, 36, 28), 1.6, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(21, 21), 19, 19);
    static const SideColours ghost{{206, 184, 180}, {226, 212, 208}, {184, 156, 152}, {160, 132, 128},
                                   {130, 24, 24},   {214, 60, 50},   {150, 122, 120}, {200, 170, 166}};
    const RowArt singles[3] = {RowArt::Transport, RowArt::Submarine, RowArt::Destroyer};
    // The kinds 0 to 2 come from the single-cell ships and the kinds 3 and 4 from the two-cell
    // blocks 2 and 13. The singles table has three entries and is read only when kind is below 3.
    ShipSpec spec = kind < 3 ? SingleShipOf(singles[kind]) : BlockShip(kind == 3 ? 2 : 13);
    const double lengths[5] = {24, 27, 27, 33, 33};
    // Scales each ship to a fixed length in pixels, whatever its real size. A two-cell ship is
    // thus shrunk to 33 pixels and fits inside the ring.
    const double scale = lengths[kind] / spec.length;
    // Translating before scaling keeps the ship's centre at pixel (20, 15). In the opposite order
    // the offset would be scaled too.
    p.translate(20, 15);
    p.scale(scale, scale);
    DrawShipTop(p, spec, ghost);
    // The question mark is placed in plain cell pixels, so the ship's shift and scale must be gone
    // before the text is drawn.
    p.resetTransform();
    QFont f("Arial");
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    // Five dark copies, shifted by a pixel in different directions, form an outline that keeps the
    // yellow mark legible over the ring and the ship. The yellow copy has to come last.
    for (const QPointF& d : {QPointF(1, 1), QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)}) {
        p.setPen(QColor(90, 10, 10));
        p.drawText(QRectF(30, 1, 11, 15).translated(d), Qt::AlignCenter, "?");
    }
    p.setPen(QColor(255, 226, 60));
    p.drawText(QRectF(30, 1, 11, 15), Qt::AlignCenter, "?");
    p.end();
    return FlattenOnWhite(img);
}

// Radar coverage over sea in the tactical view: a light dot screen.
QImage CoverageScreen(int step) {
    QImage img(42, 42, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 42; ++x)
            if ((x + y) % step == 0 && (step == 2 || y % 2 == 0)) img.setPixel(x, y, qRgb(150, 220, 240));
    return img;
}

QImage BuoySymbol() {
    QImage img = NewCanvas(42, 42);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(QColor(240, 200, 30));
    p.drawEllipse(QPointF(21, 21), 5, 5);
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(16, 20, 10, 2));
    p.end();
    return FlattenOnWhite(img);
}

QImage WreckSymbol() {
    QImage img = NewCanvas(42, 42);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.drawLine(10, 21, 32, 21);
    p.drawLine(14, 16, 14, 26);
    p.drawLine(21, 14, 21, 28);
    p.drawLine(28, 16, 28, 26);
    p.end();
    return FlattenOnWhite(img);
}

void WriteSymbols(const Output& out) {
    const GridSheet& g = kSymbolSheet;
    QImage sheet = NewSheet(g.width(), g.height(), true);
    // The position in this list is the cell number on the sheet, so the order is part of the
    // file's layout: ports in 0 to 3, grid marks in 4 to 6, last-seen markers in 7 to 11, then
    // buoy, wreck and the two coverage screens. Inserting an entry would shift all cells behind
    // it.
    const QImage cells[16] = {
        PortSymbol(true, true), PortSymbol(false, true), PortSymbol(true, false), PortSymbol(false, false),
        GridMark(true, false),  GridMark(false, true),   GridMark(true, true),    LastSeenMarker(0),
        LastSeenMarker(1),      LastSeenMarker(2),       LastSeenMarker(3),       LastSeenMarker(4),
        BuoySymbol(),           WreckSymbol(),           CoverageScreen(4),       CoverageScreen(2),
    };
    for (int i = 0; i < 16; ++i) {
        const CellRect cr = g.cell(i);
        Blit(sheet, cells[i], cr.x, cr.y);
    }
    DrawGridLines(sheet, g);
    SaveBmp(sheet, out.bmp(g.file));
}

// ---- Land ------------------------------------------------------------------------------------

constexpr double kCoastInset = 7.0;  // the coast lies this far inside a land cell's sea edge
// Radius of the rounded outer corner. The centre of the arc lies at inset plus radius, 7 + 6 = 13
// pixels from both edges.
constexpr double kCornerRound = 6.0;

// Coast wobble along an edge, zero at the cell's ends and middle so that pieces join.
// Symmetric about every cell edge and the middle, so both sides of an edge see the same coast.
double Wobble(double t) {
    // Both periods, 21 and 7 pixels, divide the half cell, which makes the sum zero at 0, 21 and
    // 42. In between it stays within about -0.65 and 1.25, so the coast lies roughly 6.3 to 8.3
    // pixels from the edge. A period that does not divide 21 would open steps between pieces.
    return 0.8 * (1 - std::cos(kTau * t / 21)) - 0.5 * (1 - std::cos(kTau * t / 7));
}

// Signed distance-like value: positive inside land. (x, y) are pixel centres of the cell.
double LandInside(const land::LandPiece& piece, double x, double y) {
    // Quadrants are numbered clockwise from the top left: 0 top left, 1 top right, 2 bottom right,
    // 3 bottom left.
    const int q = (y < 21) ? (x < 21 ? 0 : 1) : (x < 21 ? 3 : 2);
    // Local coordinates measured from the quadrant's own cell corner.
    const double lx = (q == 0 || q == 3) ? x : 42 - x;
    // Right and bottom quadrants are mirrored onto the top left one, so one set of formulas serves
    // all four. The point (30.5, 10.5) lies in quadrant 1 and becomes lx = 11.5, ly = 10.5, its
    // distances from the right and the top edge.
    const double ly = (q == 0 || q == 1) ? y : 42 - y;
    const double ex = kCoastInset + Wobble(y), ey = kCoastInset + Wobble(x);
    switch (land::QuadrantOf(piece, q)) {
        case land::Quadrant::Full:
            // Any value from 4 upwards counts as full land for the caller; 99 is simply well
            // beyond the coast bands.
            return 99;
        case land::Quadrant::CoastEW:
            // The coast runs east-west, so only the distance from the top or bottom edge counts,
            // and the wobble follows x.
            return ly - ey;
        case land::Quadrant::CoastNS:
            return lx - ex;
        case land::Quadrant::Bay:
            // Only a quarter circle of 7 pixels around the cell's corner is water, and the rest of
            // the quadrant is land.
            return std::hypot(lx, ly) - kCoastInset;
        case land::Quadrant::OuterCorner: {
            const double c = kCoastInset + kCornerRound;
            // Within 13 pixels of both edges the coast is an arc of radius 6 around (13, 13). The
            // point (7, 7), where the straight coasts would meet, is 8.49 from that centre and
            // gives -2.49, which is water.
            if (lx < c && ly < c) return kCornerRound - std::hypot(c - lx, c - ly);
            // Outside the arc the nearer of the two coasts decides, so a point is land only if it
            // lies behind both.
            return std::min(lx - ex, ly - ey);
        }
    }
    return 0;
}

QImage LandPieceCell(const land::LandPiece& piece) {
    QImage img(42, 42, QImage::Format_RGB32);
    for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 42; ++x) {
            // Sampling at pixel centres makes the mirroring exact: pixel 0 lies 0.5 from the left
            // edge and pixel 41 lies 0.5 from the right edge.
            const double d = LandInside(piece, x + 0.5, y + 0.5);
            QRgb c = kWhite;  // sea: the sea picture below shows through
            // The bands are tested from the inland side outwards, so each test needs only its
            // lower limit and the order matters. On a straight coast with no wobble the shallows
            // end 7 - 4 = 3 pixels from the cell edge, so the whole shore is drawn in the land
            // cell and the sea cell beside it needs nothing.
            if (d >= 4)
                c = kJungleGreen;
            else if (d >= 3)
                c = qRgb(18, 96, 24);
            else if (d >= 0.5)
                c = qRgb(218, 200, 142);  // beach
            else if (d >= -0.5)
                c = qRgb(150, 132, 90);  // waterline
            else if (d >= -2.0)
                c = qRgb(214, 232, 238);  // surf
            else if (d >= -4.0)
                c = qRgb(64, 142, 170);  // shallows
            img.setPixel(x, y, c);
        }
    return img;
}

QImage OverlayCell(int k) {
    QImage img = NewCanvas(42, 42);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Draws an irregular polygon around c, with corners between 0.7 and 1.15 times r away. The
    // thirteenth point takes the noise of the first through i % 12, which closes the outline
    // without a jump.
    auto blobAt = [&](QPointF c, double r, const QColor& fill, const QColor& edge, std::uint32_t seed) {
        QPainterPath path;
        for (int i = 0; i <= 12; ++i) {
            const double a = kTau * i / 12, rr = r * (0.7 + 0.45 * Noise01(seed, i % 12));
            const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
            if (i == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        p.setPen(QPen(edge, 1.2));
        p.setBrush(fill);
        p.drawPath(path);
    };
    switch (k) {
        case 0: {  // border: anti-submarine net with floats, continuous across neighbours
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(QPen(QColor(40, 44, 50), 1));
            // The net lines are 7 pixels apart, a divisor of 42, so they carry on in the next
            // cell. They start a cell to the left because diagonals that begin outside still cross
            // this one.
            for (int s = -42; s < 84; s += 7) {
                p.drawLine(s, 0, s + 42, 42);
                p.drawLine(s + 42, 0, s, 42);
            }
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(QColor(20, 20, 20), 1));
            // The floats are 21 pixels apart, and across a cell border too: from 31.5 to 42 +
            // 10.5.
            for (const QPointF c :
                 {QPointF(10.5, 10.5), QPointF(31.5, 31.5), QPointF(31.5, 10.5), QPointF(10.5, 31.5)}) {
                p.setBrush(QColor(250, 140, 20));
                p.drawEllipse(c, 3.5, 3.5);
            }
            break;
        }
        case 1:  // coral reef
            for (int i = 0; i < 6; ++i)
                blobAt(QPointF(8 + 26 * Noise01(3, i), 8 + 26 * Noise01(4, i)), 5 + 2 * Noise01(5, i),
                       QColor(226, 150, 130), QColor(236, 240, 242), 10u + i);
            break;
        case 2:  // rocky shoal
            for (int i = 0; i < 5; ++i)
                blobAt(QPointF(9 + 24 * Noise01(6, i), 9 + 24 * Noise01(7, i)), 4 + 3 * Noise01(8, i),
                       QColor(112, 106, 98), QColor(226, 236, 240), 20u + i);
            break;
        case 3:  // pack ice
            for (int i = 0; i < 5; ++i)
                blobAt(QPointF(8 + 26 * Noise01(9, i), 8 + 26 * Noise01(10, i)), 6 + 3 * Noise01(11, i),
                       QColor(236, 244, 250), QColor(150, 180, 200), 30u + i);
            break;
        default:  // sandbank
            p.setPen(QPen(QColor(90, 170, 190), 3));
            p.setBrush(QColor(226, 208, 150));
            p.drawEllipse(QPointF(21, 21), 16, 9);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(206, 186, 128));
            p.drawEllipse(QPointF(18, 20), 8, 4);
            break;
    }
    p.end();
    return FlattenOnWhite(img);
}

void WriteLand(const Output& out) {
    const GridSheet& g = kLandSheet;
    QImage sheet = NewSheet(g.width(), g.height(), true);
    // Overlays take the first cells of the sheet by their own number.
    for (int k = 0; k < land::kOverlayCount; ++k) {
        const CellRect cr = g.cell(k);
        Blit(sheet, OverlayCell(k), cr.x, cr.y);
    }
    // Cell and shape are both derived from the same map value v by the functions of land_pieces.h.
    // A change in the numbering of the values belongs there, and this loop then follows.
    for (int v = land::kFirstLandValue; v <= land::kLastLandValue; ++v) {
        const CellRect cr = g.cell(land::LandCellOfValue(v));
        Blit(sheet, LandPieceCell(land::LandPieceOfValue(v)), cr.x, cr.y);
    }
    DrawGridLines(sheet, g);
    SaveBmp(sheet, out.bmp(g.file));
}

// Shade over land under radar coverage: a dark dot screen, coarser for smaller strategic cells.
void WriteLandShade(const Output& out) {
    const GridSheet& g = kLandShadeSheet;
    QImage sheet = NewSheet(g.width(), g.height(), true);
    const int steps[3] = {2, 3, 4};
    for (int i = 0; i < 3; ++i) {
        QImage cell(42, 42, QImage::Format_RGB32);
        cell.fill(Qt::white);
        for (int y = 0; y < 42; ++y)
            for (int x = 0; x < 42; ++x)
                if ((x + y) % steps[i] == 0) cell.setPixel(x, y, qRgb(12, 40, 22));
        const CellRect cr = g.cell(i);
        Blit(sheet, cell, cr.x, cr.y);
    }
    DrawGridLines(sheet, g);
    SaveBmp(sheet, out.bmp(g.file));
}

// ---- Texture rows: sea-level details of each map region --------------------------------------

struct Climate {
    QColor shallow, rock, foam, weed;
    // Choose what the fourth group of textures shows; ice is tested before coral, and with neither
    // set the group shows weed.
    bool ice, coral;
};
// Regions that are not listed get the temperate colours, so a new region needs a case only if its
// waters differ.
Climate ClimateOf(int region) {
    const Climate temperate{{70, 130, 150}, {108, 104, 96}, {222, 232, 236}, {60, 90, 60}, false, false};
    const Climate med{{60, 150, 170}, {170, 150, 120}, {226, 236, 240}, {70, 110, 80}, false, false};
    const Climate tropic{{60, 180, 190}, {190, 176, 140}, {236, 244, 246}, {80, 140, 90}, false, true};
    const Climate nordic{{80, 120, 140}, {90, 92, 96}, {230, 238, 244}, {50, 70, 60}, true, false};
    switch (region) {
        case 6:
            return med;
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 15:
        case 16:
            return tropic;
        case 18:
            return nordic;
        default:
            return temperate;
    }
}

// Texture t (0..35) of a region: shallows, foam, rocks, weed beds, buoys, wrecks, ice or coral.
QImage TextureCellImage(int region, int t) {
    const Climate cl = ClimateOf(region);
    QImage img = NewCanvas(42, 42);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Gives each texture of each region its own pattern. As t stays below 1000, no two pairs of
    // region and texture share a seed.
    const std::uint32_t seed = 1000u * region + t;
    // The 36 textures are six kinds with six variants each. Texture 27 is kind 4, variant 3: a red
    // buoy of radius 5 with a bar on top.
    const int kind = t / 6, variant = t % 6;
    auto spots = [&](int n, double r, const QColor& fill, const QColor& edge) {
        for (int i = 0; i < n; ++i) {
            // Centres lie between 6 and 36, and the largest radius in use is 4 x 1.2 = 4.8, so no
            // spot is cut at the cell edge. A caller with a base radius above about 4.5 would
            // break this.
            const QPointF c(6 + 30 * Noise01(seed, i, 1), 6 + 30 * Noise01(seed, i, 2));
            p.setPen(QPen(edge, 1));
            p.setBrush(fill);
            p.drawEllipse(c, r * (0.6 + 0.6 * Noise01(seed, i, 3)), r * (0.5 + 0.5 * Noise01(seed, i, 4)));
        }
    };
    switch (kind) {
        case 0:  // shallows, a dotted patch of lighter water
            for (int y = 0; y < 42; ++y)
                for (int x = 0; x < 42; ++x) {
                    const double n = TiledFbm(x, y, 42, seed, 3);
                    // The threshold falls from 0.55 for variant 0 to 0.40 for variant 5, so the
                    // patch grows with the variant. Only every second pixel is set, and the sea
                    // shows between the dots.
                    if (n > 0.55 - 0.03 * variant && (x + y) % 2 == 0)
                        img.setPixel(x, y, cl.shallow.rgb() | 0xFF000000u);
                }
            break;
        case 1:  // foam and breakers
            p.setPen(QPen(cl.foam, 1.3));
            for (int i = 0; i < 4 + variant; ++i) {
                const double x = 4 + 30 * Noise01(seed, i, 5), y = 4 + 34 * Noise01(seed, i, 6);
                p.drawArc(QRectF(x, y, 10, 5), 0, 180 * 16);
            }
            break;
        case 2:  // rocks
            spots(2 + variant, 3.5, cl.rock, cl.foam);
            break;
        case 3:  // weed beds, coral heads or drift ice
            if (cl.ice)
                spots(3 + variant, 4, QColor(236, 244, 250), QColor(150, 180, 200));
            else if (cl.coral)
                spots(4 + variant, 3, QColor(226, 150, 130), cl.shallow);
            else
                spots(4 + variant, 3, cl.weed, Shade(cl.weed, 0.7));
            break;
        case 4: {  // navigation marks: buoys of the two colours, a light float, a beacon
            const QColor colours[3] = {{210, 30, 30}, {30, 150, 60}, {240, 200, 30}};
            p.setPen(QPen(QColor(30, 30, 30), 1));
            p.setBrush(colours[variant % 3]);
            p.drawEllipse(QPointF(21, 21), 4 + variant % 2, 4 + variant % 2);
            if (variant >= 3) {
                p.setBrush(QColor(40, 40, 40));
                p.drawRect(QRectF(20, 12, 2, 8));
            }
            break;
        }
        default: {  // wrecks and hulks
            p.setPen(QPen(QColor(60, 52, 44), 1.2));
            p.setBrush(QColor(100, 86, 70));
            p.save();
            p.translate(21, 21);
            p.rotate(30.0 * variant);
            p.drawRoundedRect(QRectF(-10, -3, 20, 6), 3, 3);
            p.drawLine(QPointF(-4, 0), QPointF(4, 0));
            // Undoes the shift and rotation, since the foam ring below is given in cell pixels and
            // keeps the same position for all variants.
            p.restore();
            p.setPen(QPen(cl.foam, 1));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(21, 21), 14, 8);
            break;
        }
    }
    p.end();
    return FlattenOnWhite(img);
}

// The name of a port on a small plaque over two cells; the map puts texture t = 2p - 2 and
// t + 1 side by side beside port p.
QImage NamePlate(const std::string& name) {
    QImage img = NewCanvas(84, 42);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QString text = QString::fromStdString(name);
    QFont f = Font(12, true);
    // Tries 12 down to 8 pixels and stops at the first size whose text is at most 74 wide, which
    // leaves 3 pixels on either side of the 80-pixel plaque. A name that is still too wide keeps
    // size 8.
    for (int px = 12; px > 7; --px) {
        f = Font(px, true);
        if (QFontMetrics(f).horizontalAdvance(text) <= 74) break;
    }
    p.setFont(f);
    const QRectF plaque(2, 12, 80, 18);
    p.setPen(QPen(QColor(60, 48, 30), 1));
    p.setBrush(QColor(236, 224, 184));
    p.drawRoundedRect(plaque, 3, 3);
    p.setPen(QColor(20, 20, 20));
    p.drawText(plaque, Qt::AlignCenter, text);
    p.end();
    return img;
}

void WriteTextures(const Output& out) {
    QImage sheet = NewSheet(kTextureWidth, kTextureHeight, true);
    for (int r = 1; r <= kRegionCount; ++r)
        for (int t = 0; t < kTexturesPerRegion; ++t) {
            const CellRect cr = TextureCell(r, t);
            // The first 20 textures belong in pairs to the ports 1 to 10: t = 6 and t = 7 both
            // give port 4. From t = 20 on the name is always empty and the cell gets a sea
            // texture.
            const std::string name = t < 20 ? NamedPortName(r, t / 2 + 1) : std::string();
            if (!name.empty()) {
                // The even texture writes both halves of the plate. The odd one then only skips
                // its turn, because drawing a sea texture there would overwrite the right half. A
                // port without a name leaves both of its cells to the sea textures.
                if (t % 2 == 0) {
                    const QImage plate = FlattenOnWhite(NamePlate(name));
                    Blit(sheet, plate.copy(0, 0, 42, 42), cr.x, cr.y);
                    const CellRect right = TextureCell(r, t + 1);
                    Blit(sheet, plate.copy(42, 0, 42, 42), right.x, right.y);
                }
                continue;
            }
            Blit(sheet, TextureCellImage(r, t), cr.x, cr.y);
        }
    QPainter p(&sheet);
    p.setPen(kSeparator);
    // One line follows every pair of cells, 2 x 42 pixels and then the line, at x = 84, 169 and so
    // on. No line falls between the two cells of a pair, so a name plate is not split.
    for (int k = 0; k < 18; ++k) p.drawLine(85 * k + 84, 0, 85 * k + 84, kTextureHeight - 1);
    // Each region takes a row of 42 pixels with its line below, so the lines come every 43 pixels.
    for (int r = 0; r < kRegionCount; ++r) p.drawLine(0, 43 * r + 42, kTextureWidth - 1, 43 * r + 42);
    p.end();
    SaveBmp(sheet, out.bmp(kTextureFile));
}

// ---- Land tile sets: 252 x 252 seamless ground textures --------------------------------------

struct Ground {
    // The ground runs from low to high with the noise; feature is the base colour of the crowns or
    // rocks, from which their shadow and highlight are derived.
    QColor low, high, feature;
    int features;  // tree crowns or rocks per set
    // Base radius in pixels; the single features vary between 0.7 and 1.3 times this.
    double featureR;
    bool fields;  // farmland patchwork
};
// By suffix, as the options screen names the sets (1 snow, 2 rocks, 3 tropical forest,
// 4 deciduous forest, 5 steppe, 6 stones) and the mini-map colours them (1 white, 2 olive,
// 6 grey, the rest green); the empty suffix is the default jungle.
const Ground kGrounds[7] = {
    {{16, 84, 22}, {52, 128, 40}, {20, 70, 18}, 150, 5.5, false},         // jungle canopy
    {{206, 214, 220}, {242, 246, 248}, {120, 136, 140}, 50, 3.0, false},  // snow and tundra
    {{120, 128, 70}, {176, 164, 104}, {70, 90, 50}, 90, 3.0, true},       // mediterranean rocks and scrub
    {{16, 84, 22}, {52, 128, 40}, {20, 70, 18}, 150, 5.5, false},         // tropical forest
    {{46, 100, 40}, {96, 140, 64}, {30, 76, 30}, 70, 4.5, true},          // temperate fields and woods
    {{82, 112, 56}, {150, 150, 110}, {120, 96, 80}, 60, 3.5, true},       // steppe, farmland and villages
    {{96, 92, 84}, {150, 144, 130}, {70, 66, 60}, 70, 4.0, false},        // rocky highlands
};

QImage GroundTexture(int set) {
    const Ground& gr = kGrounds[set];
    const int size = 252;
    QImage img(size, size, QImage::Format_RGB32);
    // The seed depends on the set, so sets 0 and 3, which have equal entries in the table, still
    // get different textures.
    const std::uint32_t seed = 500u + set;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double n = TiledFbm(x, y, size, seed, 5);
            if (gr.fields) {
                // Picks one of six patch shades, three across by two down, and the row of 63
                // pixels shifts the columns so that the fields are staggered. At (100, 70) this
                // gives fx = (2 + 1) % 3 = 0 and fy = 1. The shade counts for 40 percent, so the
                // fine noise remains visible inside each field.
                const int fx = (x / 42 + (y / 63)) % 3, fy = (y / 36) % 2;
                n = 0.6 * n + 0.4 * Noise01(seed, fx, fy);
            }
            img.setPixel(x, y, Mix(gr.low, gr.high, std::clamp(n * 1.4 - 0.2, 0.0, 1.0)).rgb());
        }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < gr.features; ++i) {
        const double fx = Noise01(seed, i, 7) * size, fy = Noise01(seed, i, 8) * size;
        const double r = gr.featureR * (0.7 + 0.6 * Noise01(seed, i, 9));
        // As with the crests of the sea, nine copies one tile apart complete the features that
        // cross an edge, so that the tile repeats without cut crowns.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const QPointF c(fx + dx * size, fy + dy * size);
                // The margin of twice the radius covers the shadow too, which reaches r + 1.2. The
                // smallest radius is 3 x 0.7 = 2.1, where 4.2 still exceeds 3.3.
                if (c.x() < -r * 2 || c.x() > size + r * 2 || c.y() < -r * 2 || c.y() > size + r * 2)
                    continue;
                p.setPen(Qt::NoPen);
                // Shadow, body and highlight are painted in this order, each partly covering the
                // one before. The shadow is shifted down and right and the highlight up and left,
                // so the light seems to fall from the upper left.
                p.setBrush(Shade(gr.feature, 0.7));
                p.drawEllipse(c + QPointF(1.2, 1.2), r, r);
                p.setBrush(gr.feature);
                p.drawEllipse(c, r, r);
                p.setBrush(Shade(gr.feature, 1.25));
                p.drawEllipse(c - QPointF(r * 0.3, r * 0.3), r * 0.35, r * 0.35);
            }
    }
    p.end();
    return img;
}

void WriteTileSets(const Output& out) {
    // The index ties the file names to the ground table, so kJungleFiles and kGrounds must keep
    // the same order.
    for (int s = 0; s < 7; ++s) SaveBmp(GroundTexture(s), out.bmp(kJungleFiles[s]));
}

void WriteBlanks(const Output& out) {
    QImage cell(42, 42, QImage::Format_RGB32);
    cell.fill(Qt::white);
    SaveBmp(cell, out.bmp(kBlankCellFile));
    QImage strip(kLabelStripW, 42, QImage::Format_RGB32);
    strip.fill(Qt::white);
    SaveBmp(strip, out.bmp("0-blank.BMP"));
}

}  // namespace

// Each step builds its own pictures and passes nothing on to the next, so the steps do not depend
// on their order.
void WriteTerrainPictures(const Output& out) {
    WriteSea(out);
    WriteSymbols(out);
    WriteLand(out);
    WriteLandShade(out);
    WriteTextures(out);
    WriteTileSets(out);
    WriteBlanks(out);
}

}  // namespace kestrane::art
