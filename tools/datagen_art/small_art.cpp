// Small pictures: national flags (large and on port cells), hit marks, technology marks, rank
// insignia, medals and the scratch bitmap used to cut them.
#include <QPainterPath>
#include <cmath>

#include "art.h"
#include "art_tools.h"

namespace kestrane::art {
namespace {

// Builds a five-pointed star from ten points that alternate between the tip radius r and an inner
// radius of 0.42 r, then fills it without an outline. It leaves the painter with no pen and with
// col as its brush, so a caller that draws on afterwards has to set its own.
void DrawStar(QPainter& p, QPointF c, double r, const QColor& col) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Points are 36 degrees apart, starting at -90, which is straight up because y grows
        // downwards. With r = 10 the first point lies 10 above the centre and the second, at -54
        // degrees, 4.2 from it.
        const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.42 : r;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPath(star);
}

// Layers the flag from back to front inside r: white diagonals, narrower red diagonals, white
// upright cross, red upright cross. The order matters, since each later stroke has to cover the
// middle of the one before. All widths derive from the height of r, so the same code serves a full
// flag and a canton.
void DrawUnionJack(QPainter& p, QRectF r) {
    const QColor blue(1, 33, 105), red(200, 16, 46), white(250, 250, 250);
    p.fillRect(r, blue);
    p.save();
    // Wide strokes run past the corners and edges of r. The clip stops them from spilling into the
    // rest of the flag when r is only a canton, and the restore at the end lifts it again for the
    // caller.
    p.setClipRect(r);
    const double w = r.height() / 5;
    p.setPen(QPen(white, w));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(QPen(red, w / 2.5));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    // For a height of 50, w is 10: this white cross is 17 wide and the red one 10, which leaves
    // 3.5 of white on either side.
    p.setPen(QPen(white, w * 1.7));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    p.setPen(QPen(red, w));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    p.restore();
}

// Nation 1..8: USA, Germany (ensign colours with the cross), Britain, Japan, Canada, Australia,
// New Zealand, Italy.
QImage Flag(int nation, int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r(0, 0, w, h);
    const QColor white(250, 250, 250), red(200, 16, 46);
    switch (nation) {
        case 1: {
            // Neighbouring stripes meet at fractional heights, so each is made half a pixel taller
            // to leave no seam. The next stripe paints over the excess, and the image edge cuts
            // off the last one.
            for (int i = 0; i < 13; ++i)
                p.fillRect(QRectF(0, i * h / 13.0, w, h / 13.0 + 0.5), i % 2 ? white : QColor(178, 34, 52));
            // The canton is seven thirteenths high, so its lower edge falls exactly on the
            // boundary between the seventh and eighth stripes.
            const QRectF canton(0, 0, w * 0.42, h * 7 / 13.0);
            p.fillRect(canton, QColor(60, 59, 110));
            // Stars sit in the centres of a grid of five by four equal cells. The canton starts at
            // the origin, so no offset is added, and the radius is kept to at least one pixel on
            // tiny flags.
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 5; ++x)
                    DrawStar(p, QPointF(canton.width() * (x + 0.5) / 5, canton.height() * (y + 0.5) / 4),
                             std::max(1.0, h / 28.0), white);
            break;
        }
        case 2:
            p.fillRect(QRectF(0, 0, w, h / 3.0), QColor(20, 20, 20));
            p.fillRect(QRectF(0, h / 3.0, w, h / 3.0 + 0.5), white);
            p.fillRect(QRectF(0, 2 * h / 3.0, w, h / 3.0 + 1), QColor(220, 20, 20));
            p.setPen(QPen(white, std::max(1.0, h / 12.0)));
            p.setBrush(QColor(20, 20, 20));
            {
                const double s = h * 0.36;
                const QPointF c(w / 2.0, h / 2.0);
                p.drawRect(QRectF(c.x() - s / 2, c.y() - s / 6, s, s / 3));
                p.drawRect(QRectF(c.x() - s / 6, c.y() - s / 2, s / 3, s));
                // The upright bar's white outline has just been drawn across the horizontal bar.
                // Filling the horizontal bar again without a pen removes those lines, so the two
                // bars read as one cross.
                p.setPen(Qt::NoPen);
                p.drawRect(QRectF(c.x() - s / 2, c.y() - s / 6, s, s / 3));
            }
            break;
        case 3:
            DrawUnionJack(p, r);
            break;
        case 4:
            p.fillRect(r, white);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(188, 0, 45));
            p.drawEllipse(QPointF(w / 2.0, h / 2.0), h * 0.3, h * 0.3);
            break;
        case 5:
            p.fillRect(r, red);
            DrawUnionJack(p, QRectF(0, 0, w / 2.0, h / 2.0));
            p.setPen(QPen(QColor(240, 220, 120), 0.8));
            p.setBrush(QColor(240, 240, 230));
            p.drawRect(QRectF(w * 0.68, h * 0.32, w * 0.14, h * 0.36));
            break;
        case 6:
        case 7: {
            p.fillRect(r, QColor(1, 33, 105));
            DrawUnionJack(p, QRectF(0, 0, w / 2.0, h / 2.0));
            const QColor starC = nation == 6 ? white : red;
            const QPointF pos[4] = {{0.75, 0.25}, {0.64, 0.5}, {0.86, 0.45}, {0.75, 0.8}};
            for (const QPointF& s : pos) {
                // The red stars get a white rim by drawing a larger white star first. At h = 60
                // the radii are 6.6 and 5.3.
                if (nation == 7) DrawStar(p, QPointF(w * s.x(), h * s.y()), h / 10.0 + 0.6, white);
                DrawStar(p, QPointF(w * s.x(), h * s.y()), h / 12.0 + 0.3, starC);
            }
            if (nation == 6) DrawStar(p, QPointF(w * 0.25, h * 0.76), h / 8.0, white);
            break;
        }
        // Nation 8 lands here, and so does any number outside 1 to 7; there is no range check.
        default:
            p.fillRect(QRectF(0, 0, w / 3.0, h), QColor(0, 140, 69));
            p.fillRect(QRectF(w / 3.0, 0, w / 3.0 + 0.5, h), white);
            p.fillRect(QRectF(2 * w / 3.0, 0, w / 3.0 + 1, h), QColor(206, 43, 55));
            p.fillRect(QRectF(w / 2.0 - w * 0.06, h * 0.3, w * 0.12, h * 0.4), QColor(206, 43, 55));
            p.fillRect(QRectF(w / 2.0 - w * 0.015, h * 0.33, w * 0.03, h * 0.34), white);
            p.fillRect(QRectF(w / 2.0 - w * 0.05, h * 0.46, w * 0.1, h * 0.06), white);
            break;
    }
    // With antialiasing off, the one-pixel frame falls on whole pixels instead of blurring over
    // two.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(30, 30, 30));
    // The cases above leave differing brushes behind. Without this reset the frame rectangle would
    // be filled and would hide the flag.
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, h - 1);
    p.end();
    AvoidKeyColours(img, false, false);
    return img;
}

void WriteFlags(const Output& out) {
    for (const GridSheet* g : {&kFlagSheet, &kSmallFlagSheet}) {
        QImage sheet = NewSheet(g->width(), g->height(), false);
        for (int n = 1; n <= kNationCount; ++n) {
            // Nations count from 1 but sheet cells from 0.
            const CellRect cr = g->cell(n - 1);
            QImage flag = Flag(n, g->cellW, g->cellH);
            if (g == &kSmallFlagSheet) {  // a dark edge keeps the small flag crisp over sea and quay
                // This painter lives only inside the braces, so it has finished with the flag
                // before the flag is copied to the sheet.
                QPainter p(&flag);
                p.setPen(QColor(24, 24, 28));
                p.drawRect(0, 0, g->cellW - 1, g->cellH - 1);
            }
            Blit(sheet, flag, cr.x, cr.y);
        }
        DrawGridLines(sheet, *g);
        SaveBmp(sheet, out.bmp(g->file));
    }
}

// Hit marks: intact, light, heavy and critical damage.
void WriteDamageMarks(const Output& out) {
    const GridSheet& g = kDamageSheet;
    QImage sheet = NewSheet(g.width(), g.height(), false);
    const QColor fills[4] = {{40, 160, 60}, {230, 200, 30}, {240, 120, 20}, {210, 20, 20}};
    for (int i = 0; i < 4; ++i) {
        QImage cell(17, 17, QImage::Format_RGB32);
        cell.fill(QColor(28, 30, 36));
        QPainter p(&cell);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(10, 10, 10), 1));
        p.setBrush(fills[i]);
        if (i == 0)
            p.drawEllipse(QRectF(3, 3, 11, 11));
        else {
            QPainterPath burst;
            for (int k = 0; k < 16; ++k) {
                // Sixteen points give eight spikes, with the inner radius fixed at 3. The outer
                // radius grows with the damage: 5.9, 6.7 and 7.5 for i = 1, 2 and 3. The largest
                // reaches from 1 to 16 in the 17-pixel cell.
                const double a = k * M_PI / 8, rr = k % 2 ? 3.0 : 7.5 - (3 - i) * 0.8;
                const QPointF pt(8.5 + rr * std::cos(a), 8.5 + rr * std::sin(a));
                if (k == 0)
                    burst.moveTo(pt);
                else
                    burst.lineTo(pt);
            }
            burst.closeSubpath();
            p.drawPath(burst);
        }
        p.end();
        const CellRect cr = g.cell(i);
        Blit(sheet, cell, cr.x, cr.y);
    }
    DrawGridLines(sheet, g);
    SaveBmp(sheet, out.bmp(g.file));
}

// Technology marks by kind: armour, fire, speed, radar, extra.
void WriteTechMarks(const Output& out) {
    const GridSheet& g = kTechSheet;
    QImage sheet = NewSheet(g.width(), g.height(), false);
    // The order of these backgrounds must match the cases of the switch below, as both are picked
    // by i.
    const QColor bg[5] = {{90, 96, 110}, {150, 40, 20}, {20, 110, 60}, {20, 70, 150}, {110, 80, 20}};
    for (int i = 0; i < 5; ++i) {
        QImage cell(13, 15, QImage::Format_RGB32);
        cell.fill(bg[i]);
        QPainter p(&cell);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(250, 240, 200), 1.2));
        p.setBrush(QColor(250, 240, 200));
        switch (i) {
            case 0: {  // shield
                QPainterPath s;
                s.moveTo(2.5, 3);
                s.lineTo(10.5, 3);
                s.lineTo(10.5, 8);
                s.quadTo(10.5, 11, 6.5, 13);
                s.quadTo(2.5, 11, 2.5, 8);
                s.closeSubpath();
                p.drawPath(s);
                break;
            }
            case 1:  // shell
                p.drawRoundedRect(QRectF(4.5, 3, 4, 10), 2, 2);
                break;
            case 2:  // chevrons
                p.setBrush(Qt::NoBrush);
                p.drawPolyline(QPolygonF({QPointF(3, 4), QPointF(7, 7.5), QPointF(3, 11)}));
                p.drawPolyline(QPolygonF({QPointF(7, 4), QPointF(11, 7.5), QPointF(7, 11)}));
                break;
            case 3:  // radar arcs
                p.setBrush(Qt::NoBrush);
                // Qt counts arc angles in sixteenths of a degree, so this runs from 45 to 135
                // degrees, the upper quarter. Both arc rectangles are centred on (6.5, 8.5), which
                // keeps the arcs concentric.
                p.drawArc(QRectF(1, 3, 11, 11), 45 * 16, 90 * 16);
                p.drawArc(QRectF(3.5, 5.5, 6, 6), 45 * 16, 90 * 16);
                p.drawEllipse(QPointF(6.5, 10.5), 1, 1);
                break;
            default:  // plus
                p.drawRect(QRectF(5.5, 3, 2, 9));
                p.drawRect(QRectF(2, 6.5, 9, 2));
                break;
        }
        p.end();
        const CellRect cr = g.cell(i);
        Blit(sheet, cell, cr.x, cr.y);
    }
    DrawGridLines(sheet, g);
    SaveBmp(sheet, out.bmp(g.file));
}

// Rank insignia 0..7: sleeve stripes from ensign to admiral of the fleet.
void WriteInsignia(const Output& out) {
    QImage sheet(51, 130, QImage::Format_RGB32);
    sheet.fill(QColor(96, 96, 96));
    for (int i = 0; i < kInsigniaCount; ++i) {
        const CellRect cr = InsigniaCell(i);
        QImage cell(51, 15, QImage::Format_RGB32);
        cell.fill(QColor(16, 22, 52));
        QPainter p(&cell);
        const QColor gold(222, 180, 60);
        // Ranks repeat one to four narrow stripes, and from 4 upwards a broad band is put in
        // front. Rank 5 gets the band at x = 4 and narrow stripes at 19 and 26.
        const int stripes = 1 + i % 4;
        const bool broad = i >= 4;
        int x = 4;
        if (broad) {
            p.fillRect(x, 3, 12, 9, gold);
            x += 15;
        }
        for (int s = 0; s < stripes; ++s, x += 7) p.fillRect(x, 3, 4, 9, gold);
        p.setPen(gold);
        p.drawEllipse(43, 4, 5, 5);  // executive curl
        p.end();
        Blit(sheet, cell, cr.x, cr.y);
    }
    SaveBmp(sheet, out.bmp("MR_CIN.BMP"));
}

// Medals 0..5 on white (the medal lists are masked, white shows the screen).
void WriteMedals(const Output& out) {
    QImage sheet(220, 410, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    const QColor ribbons[6][2] = {{{180, 20, 30}, {250, 250, 250}}, {{20, 40, 140}, {240, 200, 40}},
                                  {{20, 110, 60}, {240, 240, 240}}, {{120, 20, 100}, {240, 200, 40}},
                                  {{200, 120, 20}, {20, 40, 140}},  {{40, 40, 40}, {200, 30, 30}}};
    const QColor metal[6] = {{170, 120, 60}, {190, 190, 200}, {220, 180, 50},
                             {220, 180, 50}, {190, 190, 200}, {230, 200, 90}};
    // The ribbon and metal tables hold six entries each, so kMedalCount must not exceed six unless
    // they grow too.
    for (int i = 0; i < kMedalCount; ++i) {
        const CellRect cr = MedalCell(i);
        QImage cell = NewCanvas(70, 100);
        QPainter p(&cell);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(30, 30, 30), 1));
        // Five bands of 8 pixels span x = 15 to 55, centred on 35 like the medal below. The first
        // colour takes the two edges and the middle.
        for (int s = 0; s < 5; ++s) {
            p.setBrush(ribbons[i][s % 2]);
            p.drawRect(QRectF(15 + s * 8, 2, 8, 40));
        }
        p.setBrush(Shade(metal[i], 0.8));
        p.drawRect(QRectF(28, 40, 14, 8));
        // Even medals are discs bearing an anchor, odd ones are crosses bearing a star.
        if (i % 2 == 0) {
            p.setBrush(metal[i]);
            p.drawEllipse(QPointF(35, 72), 22, 22);
            p.setBrush(Shade(metal[i], 0.85));
            p.drawEllipse(QPointF(35, 72), 15, 15);
            p.setPen(QPen(QColor(60, 40, 10), 2));
            p.drawLine(QPointF(35, 62), QPointF(35, 82));
            p.drawArc(QRectF(27, 70, 16, 12), 200 * 16, 140 * 16);
        } else {
            QPainterPath cross;
            const double c = 35, cy = 72, a = 22, b = 7;
            cross.addRect(QRectF(c - b, cy - a, 2 * b, 2 * a));
            cross.addRect(QRectF(c - a, cy - b, 2 * a, 2 * b));
            p.setBrush(metal[i]);
            // Merging the two bars gives a single outline. Unmerged, the default odd-even fill
            // would leave the square where they overlap empty.
            p.drawPath(cross.simplified());
            DrawStar(p, QPointF(c, cy), 8, Shade(metal[i], 0.7));
        }
        p.end();
        Blit(sheet, FlattenOnWhite(cell), cr.x, cr.y);
    }
    SaveBmp(sheet, out.bmp("MR_MED.BMP"));
    // The scratch bitmap has the size of one medal canvas. It needs the explicit fill because a
    // new QImage holds undefined pixels.
    QImage scratch(70, 100, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    SaveBmp(scratch, out.bmp("bmPOM1.BMP"));
}

}  // namespace

void WriteSmallPictures(const Output& out) {
    WriteFlags(out);
    WriteDamageMarks(out);
    WriteTechMarks(out);
    WriteInsignia(out);
    WriteMedals(out);
}

// Used by the screen pictures too.
QImage NationFlag(int nation, int w, int h) {
    // Flag is local to this source file, so other pictures reach it through this forwarder and get
    // the finished flag, frame included.
    return Flag(nation, w, h);
}

}  // namespace kestrane::art
