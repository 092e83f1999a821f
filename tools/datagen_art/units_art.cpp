// Unit pictures: top-down ships, submarines, aircraft, batteries and radars in eight headings for
// both sides, the two-cell strips with their corner pieces, the generic hull corners, the small
// class icons, the large side views and the explosion frames.
#include <QPainterPath>
#include <QTransform>
#include <array>
#include <cmath>

#include "art.h"
#include "art_tools.h"
#include "ship_art.h"

namespace kestrane::art {
namespace {

// Concrete gun or radar pad: an octagon with a dark rim, sandbags round it, the side's colour in
// a corner tab.
void DrawPad(QPainter& p, double r, const SideColours& c) {
    // The vertices sit half a step off the axes, at 22.5, 67.5 degrees and so on, so the octagon
    // turns flat sides, not points, to the four cell edges.
    QPainterPath oct;
    for (int k = 0; k < 8; ++k) {
        const double a = (k + 0.5) * M_PI / 4;
        const QPointF pt(21 + r * std::cos(a), 21 + r * std::sin(a));
        if (k == 0)
            oct.moveTo(pt);
        else
            oct.lineTo(pt);
    }
    oct.closeSubpath();
    p.setPen(QPen(QColor(44, 42, 38), 1.2));
    p.setBrush(QColor(150, 146, 134));
    p.drawPath(oct);
    p.setPen(QPen(QColor(118, 112, 98), 0.8));
    p.setBrush(QColor(176, 170, 152));
    // The mapping runs from right to left: a point moves to the origin, shrinks to 72 per cent and
    // moves back. Without the two shifts the inner slab would slide towards the cell's top-left
    // corner.
    p.drawPath(QTransform().translate(21, 21).scale(0.72, 0.72).translate(-21, -21).map(oct));
    p.setPen(QPen(QColor(70, 60, 44), 0.7));
    p.setBrush(QColor(186, 166, 118));  // sandbags along the rim
    for (int k = 0; k < 16; ++k) {
        const double a = k * M_PI / 8;
        // Centres lie half a pixel outside the rim. For the largest pad, r = 15, a bag reaches
        // 15.5 + 1.7 = 17.2 from the centre, still inside the 21-pixel half cell.
        p.drawEllipse(QPointF(21 + (r + 0.5) * std::cos(a), 21 + (r + 0.5) * std::sin(a)), 1.7, 1.7);
    }
    p.setPen(QPen(c.outline, 0.8));
    p.setBrush(c.accent);
    p.drawRect(QRectF(21 - r * 0.72, 21 + r * 0.42, r * 0.38, r * 0.3));
}

// Draws the pad first in cell coordinates, then turns the painter about the cell centre for the
// guns and house. The pad and its colour tab therefore look the same in all eight headings. The
// caller passes one of the three battery kinds; the last branch of both choices is the heavy one.
void DrawBattery(QPainter& p, RowArt art, int heading, const SideColours& c) {
    p.setRenderHint(QPainter::Antialiasing, true);
    const int guns = art == RowArt::BatteryLight ? 1 : art == RowArt::Battery ? 2 : 3;
    const double r = art == RowArt::BatteryLight ? 11 : art == RowArt::Battery ? 13 : 15;
    DrawPad(p, r, c);
    p.save();
    p.translate(21, 21);
    // Angle 0 points right and y grows downwards, so headings step clockwise on the picture: 2
    // points down, 4 left and 6 up.
    p.rotate(45.0 * heading);
    // A barrel starts at 0.4 of the house size, so its tip lies at r + 4.5 + 0.1 * house. For r =
    // 15 the house is 6.9 and the tip reaches about 20.2, just inside the 21 pixels available. A
    // larger pad or a longer barrel would be cut off at the cell edge.
    const double house = r * 0.46, barrel = r + 4.5 - house * 0.3;
    p.setPen(QPen(QColor(20, 20, 22), 0.7));
    p.setBrush(QColor(64, 66, 70));
    for (int g = 0; g < guns; ++g) {
        // Spreads the barrels evenly about the axis, 2.8 apart: one gun at 0, two at -1.4 and 1.4,
        // three at -2.8, 0 and 2.8. The division must stay floating point, or two guns would sit
        // off centre.
        const double gy = (g - (guns - 1) / 2.0) * 2.8;
        p.drawRect(QRectF(house * 0.4, gy - 0.9, barrel, 1.8));
    }
    // Gun house in the side's colour, flat face towards the guns.
    QPainterPath gh;
    // The house goes over the barrels: its flat face is at 0.8 of the house size while the barrels
    // begin at 0.4, so their inner ends are hidden.
    gh.moveTo(house * 0.8, -house * 0.8);
    gh.lineTo(house * 0.8, house * 0.8);
    gh.cubicTo(-house * 0.3, house * 1.05, -house * 1.15, house * 0.7, -house * 1.15, 0);
    gh.cubicTo(-house * 1.15, -house * 0.7, -house * 0.3, -house * 1.05, house * 0.8, -house * 0.8);
    p.setPen(QPen(c.outline, 1.0));
    p.setBrush(c.turret);
    p.drawPath(gh);
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(c.turret, 1.35));
    p.drawEllipse(QPointF(-house * 0.3, -house * 0.3), house * 0.35, house * 0.3);
    p.restore();
}

// The antenna is not turned by heading. The kind chooses its shape, with 0 and 1 tested and
// anything else drawn as the long-range frame.
void DrawRadar(QPainter& p, int kind, const SideColours& c) {
    p.setRenderHint(QPainter::Antialiasing, true);
    DrawPad(p, 13, c);
    // Operations hut in the side's colour, then the antenna on its mast.
    p.setPen(QPen(c.outline, 0.9));
    p.setBrush(c.house);
    p.drawRect(QRectF(22, 22, 8, 6));
    p.setPen(QPen(QColor(30, 30, 32), 1.2));
    p.drawLine(QPointF(19, 21), QPointF(21, 19));
    const QColor metal(214, 218, 224);
    p.setPen(QPen(QColor(40, 40, 46), 0.9));
    p.setBrush(metal);
    if (kind == 0) {  // short range: one parabolic dish
        // Qt takes arc angles in sixteenths of a degree, anticlockwise from three o'clock, hence
        // the factor 16. The chord starts at 20 degrees and spans 220.
        p.drawChord(QRectF(11, 9, 18, 16), 20 * 16, 220 * 16);
        p.drawLine(QPointF(20, 17), QPointF(14, 12));
    } else if (kind == 1) {  // anti-submarine: small dish and the listening arcs
        p.drawEllipse(QPointF(19, 17), 5, 4);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(250, 214, 0), 1.3));
        // Both arc boxes are centred on (19, 17), the centre of the dish, so the arcs stay
        // concentric with it. Moving the dish means moving both boxes.
        p.drawArc(QRectF(8, 6, 22, 22), 60 * 16, 120 * 16);
        p.drawArc(QRectF(4, 2, 30, 30), 70 * 16, 100 * 16);
    } else {  // long range: mesh bedstead on a frame
        p.drawRect(QRectF(8, 11, 24, 9));
        p.setPen(QPen(QColor(90, 90, 96), 0.7));
        // Five bars at x = 12, 16, 20, 24 and 28 split the 24-pixel frame into six bays of 4.
        for (int i = 1; i < 6; ++i) p.drawLine(QPointF(8 + 4 * i, 11), QPointF(8 + 4 * i, 20));
        p.drawLine(QPointF(8, 15.5), QPointF(32, 15.5));
    }
}

// One single-cell unit picture.
QImage SingleUnitCell(RowArt art, int heading, int side) {
    const SideColours& c = SideColoursOf(side);
    QImage img = NewCanvas(42, 42);
    QPainter p(&img);
    if (art == RowArt::BatteryLight || art == RowArt::Battery || art == RowArt::BatteryHeavy) {
        DrawBattery(p, art, heading, c);
    } else if (art == RowArt::Radar) {
        // A radar row uses its heading column to choose the kind: columns 0 to 5 give kind 0,
        // column 6 gives 1 and column 7 gives 2.
        DrawRadar(p, std::max(0, heading - 5), c);
    } else {
        // Ships and planes are drawn about the origin facing right, so the shift to the cell
        // centre must come before the turn. Swapping the two would swing the picture round the
        // cell's corner.
        p.translate(21, 21);
        p.rotate(45.0 * heading);
        if (IsPlane(art)) {
            DrawPlaneTop(p, PlaneOf(art), c);
        } else {
            DrawShipTop(p, SingleShipOf(art), c);
        }
    }
    // The painter has to finish before the image is read for flattening.
    p.end();
    return FlattenOnWhite(img);
}

// A two-cell ship of block q in heading h, rendered over its 2 x 2 (or 2 x 1) square. Returns the
// 84 x 84 picture and fills the square's origin cell within the block for each quadrant.
QImage TwoCellSquare(int q, int heading, int side) {
    // The canvas is always two cells each way. A straight heading fills just a middle band of it,
    // while a diagonal one runs from corner to corner and can graze the other two quadrants.
    // PlaceOf tells which parts to cut out.
    QImage img = NewCanvas(84, 84);
    QPainter p(&img);
    // The square's centre is the shared corner or edge of the two halves.
    p.translate(42, 42);
    p.rotate(45.0 * heading);
    DrawShipTop(p, BlockShip(q), SideColoursOf(side));
    p.end();
    return FlattenOnWhite(img);
}

// Where the 84 x 84 square of heading h sits relative to the block cells, in cell units: the
// square's top-left cell. Straight headings use 2 x 1 or 1 x 2 squares centred in the picture.
struct SquarePlace {
    int col, row;    // block cell of the square's top-left quadrant
    // For a straight heading the ship lies in a 42-pixel band in the middle of the picture.
    // Heading 0 uses y from 21 to 62, so its cells are cut from offY 21. Diagonal headings use
    // whole quadrants and need no offset.
    int offX, offY;  // pixel offset of the block cell grid within the 84 x 84 picture
};
// The places tile a block of 12 columns by 2 rows without overlap: straight headings share columns
// 0 to 3 with two cells each, and diagonals take four cells each in columns 4 to 11. A changed
// entry would overwrite another heading's cells, and WriteHullCorners relies on the same layout.
SquarePlace PlaceOf(int heading) {
    switch (heading) {
        case 0:
            return {2, 0, 0, 21};  // rear (2,0) west of front (3,0)
        case 4:
            return {2, 1, 0, 21};  // front (2,1) west of rear (3,1)
        case 2:
            return {1, 0, 21, 0};  // rear (1,0) above front (1,1)
        case 6:
            return {0, 0, 21, 0};  // front (0,0) above rear (0,1)
        case 1:
            return {6, 0, 0, 0};
        case 3:
            return {8, 0, 0, 0};
        case 5:
            return {10, 0, 0, 0};
        // Heading 7 lands here, in columns 4 and 5.
        default:
            return {4, 0, 0, 0};
    }
}

QImage TwoCellStrip(int side) {
    QImage strip = NewSheet(kStripWidth, kStripHeight, true);
    for (int q = 0; q < kShipBlockCount; ++q) {
        for (int h = 0; h < 8; ++h) {
            const QImage sq = TwoCellSquare(q, h, side);
            const SquarePlace pl = PlaceOf(h);
            const bool straight = h % 2 == 0;
            // Headings 0 and 4 give 2 columns by 1 row, 2 and 6 give 1 by 2, and odd headings give
            // 2 by 2.
            const int cols = straight && (h == 0 || h == 4) ? 2 : straight ? 1 : 2;
            const int rows = straight && (h == 2 || h == 6) ? 2 : straight ? 1 : 2;
            for (int r = 0; r < rows; ++r)
                for (int cc = 0; cc < cols; ++cc) {
                    const CellRect dst = StripCellRect(q, {pl.col + cc, pl.row + r});
                    // Heading 4 as an example: its second cell, cc = 1, is cut from (42, 21) and
                    // goes to block cell (3, 1), which holds the rear half.
                    Blit(strip, sq.copy(pl.offX + 42 * cc, pl.offY + 42 * r, 42, 42), dst.x, dst.y);
                }
        }
    }
    // Separators are drawn after the cells have been copied, so that no copy can paint over them.
    QPainter p(&strip);
    p.setPen(kSeparator);
    // A line follows each pair of columns, just right of columns 1, 3, 5, 7, 9 and 11. It thus
    // never parts the two columns of a diagonal square.
    for (int pair = 0; pair < 6; ++pair)
        p.drawLine(StripColumnX(2 * pair + 1) + 42, 0, StripColumnX(2 * pair + 1) + 42, kStripHeight - 1);
    for (int q = 0; q < kShipBlockCount; ++q)
        p.drawLine(0, StripBlockY(q) + 84, kStripWidth - 1, StripBlockY(q) + 84);
    return strip;
}

void WriteUnitSheets(const Output& out) {
    const auto plan = BuildRowPlan();
    for (int side = 0; side < 2; ++side) {
        for (const UnitSheet& us : kUnitSheets) {
            const GridSheet g = UnitGrid(us, side == 1);
            QImage sheet = NewSheet(g.width(), g.height(), true);
            for (int r = 0; r < us.rows; ++r) {
                // The plan is numbered across the sheets, so a sheet's own row r is looked up at
                // its first row plus r.
                const RowArt art = plan[us.firstRow + r].art;
                // Skipped rows keep the sheet's blank fill but still take up their place, so the
                // cells of later rows don't move. Ships of two cells are drawn by TwoCellStrip
                // instead.
                if (art == RowArt::None || art == RowArt::StripFront || art == RowArt::StripRear) continue;
                for (int h = 0; h < 8; ++h) {
                    // Cells are numbered along the rows, eight headings to a row: row 2, heading 3
                    // is cell 19.
                    const CellRect cr = g.cell(r * 8 + h);
                    Blit(sheet, SingleUnitCell(art, h, side), cr.x, cr.y);
                }
            }
            DrawGridLines(sheet, g);
            SaveBmp(sheet, out.bmp(g.file));
        }
        SaveBmp(TwoCellStrip(side), out.bmp(kStripFiles[side]));
    }
}

// Generic corner pieces by hull kind (0 none, 1 battleship, 2 cruiser, 3 carrier), corner 1..4.
void WriteHullCorners(const Output& out) {
    const GridSheet& g = kHullCornerSheet;
    QImage sheet = NewSheet(g.width(), g.height(), true);
    // One strip block lends its ship to each hull kind, in kind order, so kind 0 also gets a drawn
    // piece, from block 12.
    const int blocks[4] = {12, 2, 7, 13};
    // Corners 1..4 lie in the grazed cells (index 4..7 of a block: NW, NE, SE, SW corners).
    for (int hull = 0; hull < 4; ++hull) {
        // Builds a throwaway strip of a single block with the same column layout as TwoCellStrip,
        // so that the shared corner table can be used on it unchanged. Straight headings are left
        // out because their ships don't graze further cells.
        const QImage strip = [&] {
            QImage s = NewSheet(kStripWidth, 85, true);
            for (int h : {1, 3, 5, 7}) {
                const QImage sq = TwoCellSquare(blocks[hull], h, 0);
                const SquarePlace pl = PlaceOf(h);
                for (int r = 0; r < 2; ++r)
                    for (int cc = 0; cc < 2; ++cc)
                        Blit(s, sq.copy(42 * cc, 42 * r, 42, 42), StripColumnX(pl.col + cc), 42 * r);
            }
            return s;
        }();
        for (int corner = 1; corner <= 4; ++corner) {
            // Corner numbers start at 1 and the corners begin at table entry 4, so corner 1 reads
            // entry 4 and corner 4 reads entry 7.
            const auto cell = CornerPieceCells[4 + corner - 1];
            QImage piece = strip.copy(StripColumnX(cell.col), 42 * cell.row, 42, 42);
            // Neutral grey: the generic piece stands for either side.
            for (int y = 0; y < 42; ++y)
                for (int x = 0; x < 42; ++x) {
                    const QRgb v = piece.pixel(x, y);
                    // Background pixels must keep their exact value; tinting them would turn the
                    // empty part of the piece into picture.
                    if (v == kWhite) continue;
                    // The average is held between 20 and 240, so a picture pixel can become
                    // neither black nor pure white, and the blue channel, 6 higher, ends at 246 at
                    // most. A pixel of (100, 120, 140) becomes (120, 120, 126).
                    const int grey = std::clamp((qRed(v) + qGreen(v) + qBlue(v)) / 3, 20, 240);
                    piece.setPixel(x, y, qRgb(grey, grey, grey + 6));
                }
            // Four corners to a hull kind: hull 2, corner 3 is cell 10.
            const CellRect cr = g.cell(hull * 4 + corner - 1);
            Blit(sheet, piece, cr.x, cr.y);
        }
    }
    DrawGridLines(sheet, g);
    SaveBmp(sheet, out.bmp(g.file));
}

// Small class icons: a tiny silhouette per icon index, on a panel colour by set.
struct IconArt {
    // Cell number in the icon sheet. WriteIcons places the icon by it, so the order of the table
    // rows doesn't matter.
    int index;
    char
        kind;  // 'T' transport, 'S' sub, 'E' escort, 'D' destroyer, 'C' cruiser, 'B' battleship,
               // 'A' carrier, 'F' fighter, 'N' naval plane, 'O' bomber, 'X' auxiliary, 'P' battery, 'R' radar
    int size;  // 1 light .. 3 heavy
};
// Entries that agree in kind and size give identical pictures: 2 and 25 are both a light 'A'.
const IconArt kIconArt[] = {
    {0, 'P', 2},  {1, 'A', 2},  {2, 'A', 1},  {3, 'B', 3},  {4, 'B', 2},  {5, 'B', 1},  {6, 'C', 3},
    {7, 'C', 2},  {8, 'C', 1},  {9, 'D', 3},  {10, 'D', 2}, {11, 'D', 1}, {12, 'S', 3}, {13, 'S', 2},
    {14, 'S', 1}, {15, 'E', 2}, {16, 'E', 1}, {17, 'S', 3}, {18, 'O', 2}, {19, 'N', 2}, {20, 'F', 1},
    {21, 'T', 3}, {22, 'T', 2}, {23, 'T', 1}, {24, 'A', 3}, {25, 'A', 1}, {26, 'A', 2}, {27, 'C', 1},
    {28, 'C', 1}, {29, 'E', 1}, {30, 'O', 3}, {31, 'N', 1}, {32, 'E', 1}, {33, 'X', 3}, {34, 'X', 2},
    {35, 'X', 1}, {36, 'D', 3}, {37, 'C', 3}, {38, 'B', 3}, {39, 'N', 3}, {40, 'F', 2}, {41, 'O', 3},
    {42, 'C', 2}, {43, 'A', 2}, {44, 'P', 1}, {45, 'R', 1}, {46, 'R', 2}, {47, 'R', 3},
};

// Draws with whole-pixel rectangles and without smoothing, as blended edges would blur a shape of
// 14 by 10 pixels. The set must be 0, 1 or 2, since it indexes both colour tables directly.
QImage IconCell(const IconArt& a, int set) {
    // Sets: 0 player, 1 player units that have acted (dimmed), 2 computer.
    const QColor bg[3] = {{16, 32, 104}, {70, 74, 86}, {128, 12, 12}};
    const QColor fg[3] = {{236, 236, 220}, {150, 150, 150}, {250, 230, 210}};
    QImage img(14, 10, QImage::Format_RGB32);
    img.fill(bg[set]);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(fg[set]);
    const int s = a.size;
    switch (a.kind) {
        case 'T':
        case 'X':
            p.drawRect(2, 4, 10, 3);
            // The upper block sits at x = 4 for 'T' and x = 9 for 'X'. Integer division makes it 2
            // pixels wide at size 1 and 3 at sizes 2 and 3.
            p.drawRect(3 + (a.kind == 'X' ? 6 : 1), 2, 2 + s / 2, 2);
            if (a.kind == 'X') p.drawRect(3, 3, 1, 1);
            break;
        case 'S':
            p.drawRect(2, 5, 10, 2);
            p.drawRect(6, 3, 2, 2);
            if (s == 3) p.drawRect(1, 6, 1, 1);
            break;
        case 'E':
        case 'D':
        case 'C':
        case 'B': {
            // Hull length tells these four apart: 7, 9, 11 or 12 pixels, starting at x = 3, 2, 1
            // and 1. The comparison used as a number below gives 'B' a third row of hull.
            const int len = a.kind == 'E' ? 7 : a.kind == 'D' ? 9 : a.kind == 'C' ? 11 : 12;
            const int x0 = (14 - len) / 2;
            p.drawRect(x0, 5, len, 2 + (a.kind == 'B'));
            p.drawRect(x0 + len / 2 - 1, 3, 3, 2);
            // One gun dot per size step, two pixels apart. A heavy cruiser starts at x0 = 1 and
            // gets dots at x = 2, 4 and 6.
            for (int i = 0; i < s; ++i) p.drawRect(x0 + 1 + i * 2, 4, 1, 1);
            break;
        }
        case 'A':
            p.drawRect(1, 4, 12, 2);
            p.drawRect(8, 2, 2, 2);
            p.drawRect(2, 6, 10 - (3 - s), 1);
            break;
        case 'F':
        case 'N':
        case 'O':
            p.drawRect(6, 1, 2, 8);
            // The fighter's wing is one pixel shorter at both ends: 10 pixels from x = 2 instead
            // of 12 from x = 1.
            p.drawRect(1 + (a.kind == 'F'), 3, 12 - 2 * (a.kind == 'F'), 2);
            p.drawRect(4, 7, 6, 1);
            if (a.kind == 'N') p.drawRect(3, 8, 8, 1);
            break;
        case 'P':
            p.drawEllipse(4, 2, 6, 6);
            p.drawRect(9, 4, 4, 2);
            break;
        default:  // radar
            p.drawRect(6, 4, 2, 5);
            p.drawArc(QRect(3, 0, 8, 8), 0, 180 * 16);
            p.drawRect(3 + s, 1, 8 - 2 * s + 2, 1);
            break;
    }
    // Size pips in the corner: 1..3.
    for (int i = 0; i < s; ++i) p.fillRect(12 - i * 2, 8, 1, 1, fg[set]);
    return img;
}

void WriteIcons(const Output& out) {
    for (int set = 0; set < 3; ++set) {
        const GridSheet& g = kIconSheets[set];
        QImage sheet = NewSheet(g.width(), g.height(), false);
        for (const IconArt& a : kIconArt) {
            const CellRect cr = g.cell(a.index);
            Blit(sheet, IconCell(a, set), cr.x, cr.y);
        }
        DrawGridLines(sheet, g);
        SaveBmp(sheet, out.bmp(g.file));
    }
}

// Large side views for the information panel, index by class picture index.
struct SideView {
    char kind;      // as IconArt
    double length;  // fraction of the 120 px cell
    // How turrets is read depends on the kind: gun turrets for surface warships, barrels for 'P',
    // antenna width for 'R' and engine circles for 'O'. Funnels are drawn for the ships that share
    // the default branch.
    int turrets, funnels;
    int tower;  // superstructure height
};
// The position in the table is the picture index, so inserting or reordering rows moves pictures
// to other classes. If the count were raised without a new row, the extra entry would be zeroed
// and its hull would have no length.
const SideView kSideViews[kSideViewCount] = {
    {'A', 0.95, 0, 1, 9},  {'A', 0.92, 0, 1, 8},  {'A', 0.8, 0, 1, 6},   {'S', 0.8, 1, 0, 5},
    {'S', 0.7, 1, 0, 5},   {'S', 0.58, 0, 0, 4},  {'C', 0.88, 4, 2, 10}, {'C', 0.84, 4, 2, 9},
    {'C', 0.78, 3, 2, 8},  {'D', 0.74, 3, 2, 7},  {'D', 0.68, 3, 2, 7},  {'D', 0.62, 2, 1, 6},
    {'F', 0.5, 1, 0, 0},   {'N', 0.6, 1, 0, 0},   {'O', 0.75, 2, 0, 0},  {'E', 0.55, 2, 1, 6},
    {'E', 0.48, 1, 1, 6},  {'E', 0.36, 1, 0, 4},  {'B', 0.96, 3, 1, 13}, {'B', 0.95, 4, 1, 12},
    {'B', 0.94, 3, 2, 11}, {'T', 0.85, 0, 1, 7},  {'T', 0.72, 0, 1, 7},  {'T', 0.6, 0, 1, 6},
    {'P', 0.5, 3, 0, 0},   {'P', 0.45, 2, 0, 0},  {'P', 0.4, 1, 0, 0},   {'A', 0.7, 0, 1, 5},
    {'C', 0.74, 2, 1, 8},  {'O', 0.82, 4, 0, 0},  {'D', 0.76, 4, 2, 7},  {'N', 0.7, 2, 0, 0},
    {'O', 0.9, 4, 0, 0},   {'A', 0.97, 0, 1, 9},  {'S', 0.86, 1, 0, 6},  {'C', 0.9, 5, 2, 10},
    {'F', 0.56, 2, 0, 0},  {'B', 0.97, 4, 1, 13}, {'T', 0.6, 0, 1, 6},   {'R', 0.5, 1, 0, 0},
    {'R', 0.5, 2, 0, 0},   {'R', 0.5, 3, 0, 0},
};

QImage SideViewCellImage(const SideView& v, int index) {
    QImage img(120, 33, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, 33);
    sky.setColorAt(0, QColor(120, 150, 178));
    sky.setColorAt(0.7, QColor(178, 196, 208));
    // Two stops a hundredth apart make a hard horizon instead of a fade. It falls at about 0.7 *
    // 33 = 23, matching the waterline used below; change the two together.
    sky.setColorAt(0.71, QColor(34, 64, 100));
    sky.setColorAt(1, QColor(18, 40, 70));
    p.fillRect(img.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor steel(74, 80, 90), dark(40, 44, 50);
    // The length is centred in the cell: 0.8 gives w = 96 and x0 = 12. Bows and noses point right.
    const double w = 120 * v.length, x0 = (120 - w) / 2, water = 23;
    p.setPen(QPen(dark, 0.8));
    p.setBrush(steel);
    // Draws with whatever pen and brush are current, so set those before calling. The hull reaches
    // 2 pixels below the waterline, and its right end slopes from deck to foot as a raked bow.
    auto hullProfile = [&](double freeboard, double sheer) {
        QPainterPath hp;
        hp.moveTo(x0, water - freeboard);
        hp.lineTo(x0 + w - 2, water - freeboard - sheer);
        hp.lineTo(x0 + w - 8, water + 2);
        hp.lineTo(x0 + 3, water + 2);
        hp.closeSubpath();
        p.drawPath(hp);
    };
    switch (v.kind) {
        case 'S':
            p.drawRoundedRect(QRectF(x0, water - 3, w, 6), 3, 3);
            p.drawRect(QRectF(x0 + w * 0.45, water - 3 - v.tower, w * 0.1, v.tower));
            p.drawLine(QPointF(x0 + w * 0.5, water - 3 - v.tower),
                       QPointF(x0 + w * 0.5, water - 7 - v.tower));
            break;
        case 'F':
        case 'N':
        case 'O': {
            const double y = 13;
            p.drawRoundedRect(QRectF(x0, y - 2.5, w, 5), 2.5, 2.5);
            p.drawRect(QRectF(x0 + 1, y - 8, 4, 6));
            p.setBrush(Shade(steel, 0.8));
            p.drawRect(QRectF(x0 + w * 0.45, y - 1, w * 0.18, 2.5));
            p.setBrush(QColor(150, 190, 220));
            p.drawEllipse(QPointF(x0 + w * 0.8, y - 2), 3, 1.6);
            if (v.kind == 'N') {
                p.setBrush(steel);
                p.drawRect(QRectF(x0 + w * 0.3, y + 6, w * 0.5, 2));
                p.drawLine(QPointF(x0 + w * 0.45, y + 2), QPointF(x0 + w * 0.45, y + 6));
            }
            for (int e = 0; e < v.turrets && v.kind == 'O'; ++e)
                p.drawEllipse(QPointF(x0 + w * 0.52, y + 1.5 + e * 0.1), 2.2, 2.2);
            p.setPen(QPen(dark, 1));
            p.drawLine(QPointF(x0 + w, y - 5), QPointF(x0 + w, y + 5));
            break;
        }
        case 'P':
        case 'R': {
            p.setBrush(QColor(120, 112, 90));
            QPainterPath ground;
            ground.moveTo(10, 33);
            ground.lineTo(30, 20);
            ground.lineTo(90, 20);
            ground.lineTo(110, 33);
            p.drawPath(ground);
            p.setBrush(QColor(130, 130, 126));
            p.drawRect(QRectF(42, 14, 36, 7));
            p.setBrush(steel);
            if (v.kind == 'P') {
                for (int g = 0; g < v.turrets; ++g)
                    p.drawRect(QRectF(74, 13 + g * 2.2 - v.turrets, 26 + 4 * v.turrets, 1.6));
                p.drawRoundedRect(QRectF(48, 8, 26, 8), 3, 3);
            } else {
                p.drawRect(QRectF(58, 2, 3, 13));
                p.setBrush(QColor(200, 204, 210));
                // The span is 13, 18 or 23 pixels for 1, 2 or 3, centred on 59.5, the middle of
                // the mast.
                const double span = 8 + 5 * v.turrets;
                p.drawRect(QRectF(59.5 - span / 2, 2, span, 4));
            }
            break;
        }
        case 'A':
            hullProfile(5, 1);
            p.setBrush(Shade(steel, 1.2));
            // The deck's underside meets the hull top at the stern, 5 above the water, and
            // overhangs the stern by 2 pixels. The island and mast below are measured from the
            // deck's top, 8 above the water.
            p.drawRect(QRectF(x0 - 2, water - 8, w + 2, 3));
            p.setBrush(steel);
            p.drawRect(QRectF(x0 + w * 0.62, water - 8 - v.tower, w * 0.1, v.tower));
            p.drawLine(QPointF(x0 + w * 0.67, water - 8 - v.tower),
                       QPointF(x0 + w * 0.67, water - 12 - v.tower));
            break;
        default: {
            const double fb = v.kind == 'T' ? 6 : v.kind == 'B' ? 5 : 4;
            hullProfile(fb, v.kind == 'T' ? 0.5 : 2);
            p.setBrush(Shade(steel, 1.1));
            // A transport's superstructure stands well aft, at 12 per cent of the length, which
            // leaves room for its two masts. On the others it starts at 38 per cent, leaving deck
            // for turrets at both ends.
            const double sx = v.kind == 'T' ? x0 + w * 0.12 : x0 + w * 0.38;
            const double sw = v.kind == 'T' ? w * 0.2 : w * 0.24;
            // The tower height is split into a wide lower block of 60 per cent and a narrow upper
            // one of 40, so 10 gives 6 + 4.
            p.drawRect(QRectF(sx, water - fb - v.tower * 0.6, sw, v.tower * 0.6));
            p.drawRect(QRectF(sx + sw * 0.3, water - fb - v.tower, sw * 0.3, v.tower * 0.4));
            p.setBrush(dark);
            for (int f = 0; f < v.funnels; ++f)
                p.drawRect(
                    QRectF(sx + sw * (0.55 + 0.25 * f), water - fb - v.tower * 0.85, 3, v.tower * 0.3));
            p.drawLine(QPointF(sx + sw * 0.45, water - fb - v.tower),
                       QPointF(sx + sw * 0.45, water - fb - v.tower - 5));
            for (int t = 0; t < v.turrets; ++t) {
                // The forward group takes the odd turret: 3 splits into 2 and 1, 5 into 3 and 2.
                // The counter k restarts for the after group, so both are spaced outwards from the
                // superstructure.
                const bool fore = t < (v.turrets + 1) / 2;
                const int k = fore ? t : t - (v.turrets + 1) / 2;
                // Turrets are 7 wide and 9 apart, leaving a gap of 2. With length 0.88 and four
                // turrets, the forward pair starts at about x = 75.7 and 84.7, the after pair at
                // 38.3 and 29.3.
                const double tx = fore ? sx + sw + 3 + k * 9 : sx - 9 - k * 9;
                p.setBrush(steel);
                p.drawRoundedRect(QRectF(tx, water - fb - 3.5, 7, 3.5), 1, 1);
                // Barrels point away from the superstructure and overlap the turret by a pixel, so
                // no gap shows.
                p.drawRect(QRectF(fore ? tx + 6 : tx - 5, water - fb - 2.8, 6, 1.1));
            }
            if (v.kind == 'T') {
                p.setPen(QPen(dark, 0.8));
                for (int m = 0; m < 2; ++m)
                    p.drawLine(QPointF(x0 + w * (0.55 + 0.2 * m), water - fb),
                               QPointF(x0 + w * (0.55 + 0.2 * m), water - fb - 9));
            }
            break;
        }
    }
    // Wake line.
    p.setPen(QPen(QColor(200, 214, 226), 1));
    p.drawLine(QPointF(x0 - 6, water + 3), QPointF(x0 + 4, water + 3));
    Q_UNUSED(index);
    p.end();
    // Smoothing and the gradient blend new shades, so the colour pass has to come last, on
    // finished pixels.
    AvoidKeyColours(img, false, false);
    return img;
}

void WriteSideViews(const Output& out) {
    QImage sheet = NewSheet(kSideViewWidth, kSideViewHeight, false);
    for (int i = 0; i < kSideViewCount; ++i) {
        const CellRect cr = SideViewCell(i);
        Blit(sheet, SideViewCellImage(kSideViews[i], i), cr.x, cr.y);
    }
    SaveBmp(sheet, out.bmp(kSideViewFile));
}

// Explosion frames: 0..4 a hit growing and fading, 4..8 a sinking, 9..14 spares (splashes, fire).
QImage ExplosionFrame(int f) {
    QImage img = NewCanvas(42, 42);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    // Draws a ragged disc from 14 spokes, each between 0.75 and 1.10 of r for noise from 0 to 1.
    // The index wraps at the last point, which repeats the first so that the outline closes
    // without a step. It replaces the painter's brush and relies on the pen being off.
    auto blob = [&](double r, const QColor& c, std::uint32_t seed) {
        QPainterPath path;
        const int n = 14;
        for (int i = 0; i <= n; ++i) {
            const double a = 2 * M_PI * i / n;
            const double rr = r * (0.75 + 0.35 * Noise01(seed, static_cast<std::uint32_t>(i % n)));
            const QPointF pt(21 + rr * std::cos(a), 21 + rr * std::sin(a));
            if (i == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        p.setBrush(c);
        p.drawPath(path);
    };
    // Frame 4 belongs to this branch, with the sinking starting at 5. The radius runs 6, 9.5, 13,
    // 16.5, 20, and the layers go from largest to smallest so that the bright core stays on top.
    if (f <= 4) {
        const double r = 6 + f * 3.5;
        blob(r + 3, QColor(70, 60, 56), 11u + f);
        blob(r, QColor(230, 90, 20), 21u + f);
        blob(r * 0.65, QColor(255, 190, 40), 31u + f);
        blob(r * 0.3, QColor(255, 250, 200), 41u + f);
    } else if (f <= 8) {
        // For k from 1 to 4 the hull shrinks from 13.5 by 5 to 6 by 2, while the spray ring widens
        // from 12.5 by 8.5 to 20 by 16.
        const int k = f - 4;  // the hull slides under: smoke, spray rings, debris
        p.setBrush(QColor(50, 60, 70));
        p.drawEllipse(QPointF(21, 21), 16 - 2.5 * k, 6 - k);
        p.setPen(QPen(QColor(225, 235, 245), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(21, 21), 10 + 2.5 * k, 6 + 2.5 * k);
        // The ring needed a pen; it is switched off again so the smoke and debris get no outline.
        p.setPen(Qt::NoPen);
        blob(9 - k, QColor(90, 86, 82), 51u + k);
        for (int d = 0; d < 6; ++d) {
            p.setBrush(QColor(60, 50, 40));
            p.drawRect(QRectF(8 + 26 * Noise01(61u + k, d), 8 + 26 * Noise01(71u + k, d), 2, 2));
        }
    } else if (f <= 11) {
        // The splash grows through radii 5, 8 and 11, its centre through 2, 3 and 4.
        const int k = f - 9;  // splash of a miss
        p.setBrush(QColor(232, 240, 248));
        blob(5 + 3 * k, QColor(225, 236, 246), 81u + k);
        p.setBrush(QColor(160, 190, 215));
        p.drawEllipse(QPointF(21, 21), 2 + k, 2 + k);
    } else {
        // The smoke keeps its radius of 12 while the flame shrinks through 7, 6 and 5, and new
        // seeds change the shapes from frame to frame.
        const int k = f - 12;  // burning wreck
        blob(12, QColor(60, 56, 52), 91u + k);
        blob(7 - k, QColor(240, 110, 20), 95u + k);
        blob(3, QColor(255, 220, 80), 99u + k);
    }
    p.end();
    return FlattenOnWhite(img);
}

void WriteExplosions(const Output& out) {
    const GridSheet& g = kExplosionSheet;
    QImage sheet = NewSheet(g.width(), g.height(), true);
    for (int i = 0; i < g.count(); ++i) {
        const CellRect cr = g.cell(i);
        Blit(sheet, ExplosionFrame(i), cr.x, cr.y);
    }
    DrawGridLines(sheet, g);
    SaveBmp(sheet, out.bmp(g.file));
}

}  // namespace

// Each step builds its own sheets and passes nothing on to the next, so a step can be run alone
// while its art is being changed.
void WriteUnitPictures(const Output& out) {
    WriteUnitSheets(out);
    WriteHullCorners(out);
    WriteIcons(out);
    WriteSideViews(out);
    WriteExplosions(out);
}

}  // namespace kestrane::art
