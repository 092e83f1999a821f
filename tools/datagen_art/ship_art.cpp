// Top-down ships and aircraft (see ship_art.h): hull shapes by kind, decks, houses, funnels,
// turrets and markings; aircraft with wing shapes and engines by class. Only paths and fills, so
// the same call gives the same pixels on every run.
#include "ship_art.h"

#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "art_tools.h"

namespace kestrane::art {
namespace {

// Index 0 is the player and 1 the computer, the order SideColoursOf relies on. The rows are filled
// by position, so they must keep the field order of SideColours. The sixth colour also carries
// meaning: DrawCarrier and DrawPlaneTop compare its red and blue parts to choose the shape of the
// side's mark, so a new player accent must stay bluer than red and a computer accent redder than
// blue.
const SideColours kSides[2] = {
    // Player: light navy-grey steel, navy lines, blue marks.
    {{150, 166, 198},
     {194, 204, 224},
     {128, 144, 178},
     {100, 114, 150},
     {0, 0, 110},
     {30, 60, 200},
     {66, 80, 118},
     {140, 156, 198}},
    // Computer: brick-red steel, dark red lines, red marks.
    {{192, 112, 96},
     {224, 174, 156},
     {166, 94, 80},
     {134, 68, 58},
     {100, 0, 0},
     {230, 30, 20},
     {118, 52, 44},
     {198, 106, 86}},
};

// Funnel tops and glazing look the same on both sides; the side is told by the paint, outline and
// accent alone.
const QColor kFunnel(38, 38, 42);
const QColor kGlass(52, 72, 104);

// A hull outline symmetric about the centre line, from its upper (port) half running bow to stern.
QPainterPath Mirror(const QPainterPath& upper) {
    // The half outline must start at the bow and end at the stern on the centre line. Its
    // reflection is reversed so that it runs stern to bow and carries on where the first half
    // stopped; unreversed, connectPath would draw a line from stern back to bow through the hull.
    QPainterPath path = upper;
    path.connectPath(QTransform::fromScale(1, -1).map(upper).toReversed());
    path.closeSubpath();
    return path;
}

// Here h is half the length and b half the beam, with the ship's centre at the origin, the bow at
// +h and port at negative y. Each case traces the port side only and returns to y = 0 at the
// stern, as Mirror expects. All control points are fractions of h and b, so one shape serves every
// size of its kind.
QPainterPath HullPath(ShipKind k, double h, double b) {
    QPainterPath u;
    u.moveTo(h, 0);
    switch (k) {
        case ShipKind::Transport:
        case ShipKind::Tanker:  // short pointed bow, parallel sides, square counter stern
            u.cubicTo(h * 0.86, -b * 0.32, h * 0.74, -b, h * 0.52, -b);
            u.lineTo(-h * 0.88, -b);
            u.quadTo(-h, -b, -h, -b * 0.6);
            u.lineTo(-h, 0);
            break;
        case ShipKind::Submarine:  // spindle
            u.cubicTo(h * 0.8, -b * 0.75, h * 0.45, -b, h * 0.2, -b);
            u.lineTo(-h * 0.3, -b);
            u.cubicTo(-h * 0.7, -b, -h * 0.92, -b * 0.45, -h, 0);
            break;
        case ShipKind::Battleship:  // full bow, broad beam, round stern
            u.cubicTo(h * 0.86, -b * 0.55, h * 0.62, -b, h * 0.3, -b);
            u.lineTo(-h * 0.62, -b);
            u.cubicTo(-h * 0.9, -b, -h, -b * 0.72, -h, -b * 0.3);
            u.lineTo(-h, 0);
            break;
        case ShipKind::Boat:  // sharp bow, square transom
            u.cubicTo(h * 0.7, -b * 0.6, h * 0.35, -b, 0, -b);
            u.lineTo(-h, -b * 0.86);
            u.lineTo(-h, 0);
            break;
        // Carriers reach this shape too, because DrawShipTop asks for a destroyer hull under the
        // flight deck.
        default:  // destroyers, escorts, cruisers, carrier hulls: fine bow, transom stern
            u.cubicTo(h * 0.8, -b * 0.45, h * 0.5, -b, h * 0.18, -b);
            u.lineTo(-h * 0.62, -b);
            u.cubicTo(-h * 0.86, -b, -h, -b * 0.82, -h, -b * 0.55);
            u.lineTo(-h, 0);
            break;
    }
    return Mirror(u);
}

// Shrinks the outline about the ship's centre so that bow, stern and widest beam each move in by
// the given amount. It is a scaling, not a true parallel offset: with h 20, b 5.25 and an inset of
// 1.4 the factors are 0.93 and 0.73. Both h and b must be larger than the inset, or the shape
// collapses or turns over.
QPainterPath Inset(const QPainterPath& hull, double h, double b, double by) {
    return QTransform::fromScale((h - by) / h, (b - by) / b).map(hull);
}

// The position is a fraction of half the length, and its sign also aims the guns: zero or more
// points them to the bow, less than zero to the stern. The barrels are drawn first and start at
// the turret's centre, so the gun house painted afterwards hides their inner ends. At size 5 a
// barrel is 9.5 long, of which the house covers 3.5.
void DrawTurret(QPainter& p, double h, const Turret& t, const SideColours& c) {
    const double x = t.at * h;
    const double dir = t.at >= 0 ? 1 : -1;
    const double barrel = t.size * 1.9;
    const double spread = t.size * (t.guns == 3 ? 0.55 : 0.7);
    p.setPen(QPen(c.outline, 0.7));
    p.setBrush(Shade(c.turret, 0.7));
    for (int g = 0; g < t.guns; ++g) {
        // Spaces the barrels evenly about the centre line. Three guns at size 5 have a spread of
        // 2.75 and lie at -2.75, 0 and 2.75; two lie half a spread to each side, and a single gun
        // lies at 0.
        const double gy = (g - (t.guns - 1) / 2.0) * spread;
        // The floor keeps thin barrels visible: size 2.6 would give 0.68 and is raised to 0.9.
        const double w = std::max(0.9, t.size * 0.26);
        // The rectangle needs a positive width, so for guns that point aft the left edge is the
        // muzzle and not the turret's centre.
        p.drawRect(QRectF(dir > 0 ? x : x - barrel, gy - w / 2, barrel, w));
    }
    // Gun house: flat-faced towards the guns, rounded behind.
    QPainterPath house;
    const double r = t.size;
    house.moveTo(x + dir * r * 0.7, -r * 0.82);
    house.lineTo(x + dir * r * 0.7, r * 0.82);
    house.cubicTo(x - dir * r * 0.3, r * 1.02, x - dir * r * 1.1, r * 0.7, x - dir * r * 1.1, 0);
    house.cubicTo(x - dir * r * 1.1, -r * 0.7, x - dir * r * 0.3, -r * 1.02, x + dir * r * 0.7, -r * 0.82);
    p.setBrush(c.turret);
    p.drawPath(house);
    // The smallest cruiser turrets, at 3.2 and below, stay plain, while those of 3.5 just qualify.
    if (r >= 3.5) {  // roof highlight on the big guns
        p.setPen(Qt::NoPen);
        p.setBrush(Shade(c.turret, 1.35));
        p.drawEllipse(QPointF(x - dir * r * 0.25, -r * 0.25), r * 0.35, r * 0.3);
    }
}

// With the band the rim is drawn in the side's accent, which is how transports and tankers show
// their colours on the funnel; warships and carriers pass false and get a plain dark rim.
void DrawFunnel(QPainter& p, double x, double rx, double ry, const SideColours& c, bool band) {
    p.setPen(QPen(band ? c.accent : Shade(c.house, 0.55), band ? 1.2 : 0.8));
    p.setBrush(kFunnel);
    p.drawEllipse(QPointF(x, 0), rx, ry);
}

// Draws the superstructure between two fractions of half the length, so houseFront must be greater
// than houseBack. Its width follows the kind, and the bridge overlaps the fore end rather than
// adding to the length. The funnels are placed in what remains abaft the bridge.
void DrawHouse(QPainter& p, const ShipSpec& s, const SideColours& c, double h, double b) {
    const double front = s.houseFront * h, back = s.houseBack * h;
    const double wide = s.kind == ShipKind::Battleship ? 0.62 : s.kind == ShipKind::Cruiser ? 0.58 : 0.55;
    p.setPen(QPen(c.outline, 0.8));
    p.setBrush(c.house);
    p.drawRoundedRect(QRectF(back, -b * wide, front - back, 2 * b * wide), 1.5, 1.5);
    // Bridge at the fore end, a shade lighter and a little wider.
    const double bl = std::max(2.5, (front - back) * 0.22);
    // The bridge takes 22 percent of the house but at least 2.5. A destroyer with h 20 has a house
    // from -4.4 to 6, 10.4 long, which would give 2.29, so the floor applies.
    p.setBrush(Shade(c.house, 1.25));
    p.drawRoundedRect(QRectF(front - bl, -b * (wide + 0.1), bl, 2 * b * (wide + 0.1)), 1.2, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(c.outline, 1.0));
    p.drawEllipse(QPointF(front - bl * 1.4, 0), 0.9, 0.9);  // mast
    for (int f = 0; f < s.funnels; ++f) {
        // A lone funnel stands at 0.45 of the free length, two stand at 0.28 and 0.70. For the
        // destroyer the free length is 7.9, so they fall at about -2.2 and 1.1. The step suits two
        // at most: a third would land at 1.12, beyond the after edge of the bridge.
        const double fx = back + (front - back - bl) * (s.funnels == 1 ? 0.45 : 0.28 + 0.42 * f);
        DrawFunnel(p, fx, std::max(1.8, b * 0.3), std::max(1.4, b * 0.24), c, false);
    }
}

// Paints from the deck upwards, since each later shape covers the earlier ones: deck, side mark,
// boat tubes, house, tube bank, light guns, turrets and stern rails. The caller has already filled
// the hull, and the inset deck leaves a rim of it showing as the ship's side.
void DrawWarship(QPainter& p, const ShipSpec& s, const SideColours& c, double h, double b,
                 const QPainterPath& hull) {
    p.setPen(Qt::NoPen);
    p.setBrush(c.deck);
    p.drawPath(Inset(hull, h, b, 1.4));
    // The side's mark on the forecastle.
    p.setBrush(c.accent);
    p.drawRect(QRectF(h * 0.8 - 1.2, -b * 0.32, 2.4, b * 0.64));
    // A boat carries one tube along each side. They come before the house, which then overlaps
    // their inner edges; drawn later they would lie on top of it.
    if (s.kind == ShipKind::Boat && s.torpedoes) {
        p.setPen(QPen(c.outline, 0.6));
        p.setBrush(Shade(c.turret, 0.8));
        for (int side : {-1, 1}) p.drawRect(QRectF(-h * 0.55, side * b * 0.62 - 0.8, h * 0.6, 1.6));
    }
    DrawHouse(p, s, c, h, b);
    if (s.torpedoes && s.kind != ShipKind::Boat) {
        // Larger ships have a single bank across the deck, 2.6 behind the house. On the destroyer
        // it spans -9.2 to -7.0, and the turret at -11.2 is painted later, over its after edge.
        const double tx = s.houseBack * h - 2.6;
        p.setPen(QPen(c.outline, 0.6));
        p.setBrush(Shade(c.turret, 0.8));
        p.drawRect(QRectF(tx - 2.2, -b * 0.42, 2.2, b * 0.84));
    }
    p.setPen(QPen(c.outline, 0.6));
    p.setBrush(Shade(c.turret, 0.85));
    for (int a = 0; a < s.aaMounts; ++a) {
        const double span = (s.houseFront - s.houseBack) * h;
        // Splits the length of the house into equal parts and puts a pair of guns at the middle of
        // each, so the count is of pairs. The fleet battleship's house runs from -12 to 10; four
        // mounts give parts of 5.5 and pairs at -9.25, -3.75, 1.75 and 7.25. With no mounts the
        // loop is skipped and nothing is divided.
        const double ax = s.houseBack * h + span * (a + 0.5) / s.aaMounts;
        const double r = s.kind == ShipKind::Battleship ? 1.9 : 1.3;
        for (int side : {-1, 1}) p.drawEllipse(QPointF(ax, side * b * 0.78), r, r);
    }
    // List order is paint order. On the fleet battleship the turret at 0.4 stands at 16 and its
    // barrels reach 25.9, across the house of the turret centred on 24; listing the inner one
    // first would hide its muzzles.
    for (const Turret& t : s.turrets) DrawTurret(p, h, t, c);
    // The rails start and end at fixed distances from the stern, so they keep the same length on
    // every hull.
    if (s.asw) {
        p.setPen(QPen(QColor(34, 34, 36), 1.0));
        for (int side : {-1, 1})
            p.drawLine(QPointF(-h + 1.6, side * b * 0.5), QPointF(-h + 5.0, side * b * 0.5));
    }
}

// Lays out a cargo ship around its house: only the house limits are read from the spec, and
// turrets, funnel count and weapon flags have no effect here. The house and its bridge strip are
// painted after the hatches and posts.
void DrawTransport(QPainter& p, const ShipSpec& s, const SideColours& c, double h, double b,
                   const QPainterPath& hull) {
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(c.deck, 0.95));
    p.drawPath(Inset(hull, h, b, 1.4));
    const double houseF = s.houseFront * h, houseB = s.houseBack * h;
    // Cargo hatches: dark holds with a light coaming, three forward of the house and one aft.
    const double hl = h * 0.24, hw = b * 1.25;
    // The first two hatches are tied to the hull, the last two to the ends of the house, so moving
    // the house moves them with it. With h 20 a hatch is 4.8 long; the one before the house at 0.8
    // is centred on 3.78 and starts at 1.38, just clear of it.
    const double at[4] = {h * 0.66, h * 0.38, houseF + hl * 0.62, houseB - hl * 0.72};
    for (double x : at) {
        p.setPen(QPen(Shade(c.deck, 1.25), 1.0));
        p.setBrush(Shade(c.hull, 0.42));
        p.drawRect(QRectF(x - hl / 2, -hw / 2, hl, hw));
        p.setPen(QPen(Shade(c.hull, 0.7), 0.6));
        p.drawLine(QPointF(x, -hw / 2 + 0.8), QPointF(x, hw / 2 - 0.8));
    }
    p.setPen(Qt::NoPen);  // derrick posts between the hatches
    p.setBrush(QColor(34, 34, 36));
    for (double x : {(at[0] + at[1]) / 2, (at[1] + at[2]) / 2})
        for (int side : {-1, 1}) p.drawEllipse(QPointF(x, side * b * 0.45), 0.9, 0.9);
    p.setPen(QPen(c.outline, 0.8));
    p.setBrush(Shade(c.house, 1.45));
    p.drawRoundedRect(QRectF(houseB, -b * 0.72, houseF - houseB, b * 1.44), 1.2, 1.2);
    p.setBrush(Shade(c.house, 1.15));
    p.drawRect(QRectF(houseF - 2.4, -b * 0.8, 2.4, b * 1.6));
    DrawFunnel(p, houseB + (houseF - houseB) * 0.38, b * 0.26, b * 0.26, c, true);
    p.setPen(Qt::NoPen);
    p.setBrush(c.accent);
    p.drawRect(QRectF(-h + 1.6, -b * 0.3, 2, b * 0.6));
}

// Takes no spec because every position is a fixed fraction of h and b; house or funnel values set
// for a tanker would not change the picture. The pipes and lids are laid first, and the bridge
// house then covers the stretch it stands on, so the pipe run appears to pass beneath it.
void DrawTanker(QPainter& p, const SideColours& c, double h, double b, const QPainterPath& hull) {
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(c.deck, 0.9));
    p.drawPath(Inset(hull, h, b, 1.4));
    // Tank lids and the fore-and-aft pipe run with its catwalk.
    p.setPen(QPen(Shade(c.hull, 0.5), 0.8));
    for (int side : {-1, 1}) p.drawLine(QPointF(-h * 0.6, side * b * 0.3), QPointF(h * 0.78, side * b * 0.3));
    p.setPen(QPen(Shade(c.deck, 1.3), 1.2));
    p.drawLine(QPointF(-h * 0.6, 0), QPointF(h * 0.78, 0));
    p.setPen(QPen(Shade(c.hull, 0.5), 0.6));
    p.setBrush(Shade(c.hull, 0.8));
    // Four pairs of lids at -0.45, -0.15, 0.15 and 0.45 of half the length. The pair at 0.15 lies
    // under the edges of the bridge house, which starts at 0.1 and is as wide as the lids'
    // centres.
    for (int i = 0; i < 4; ++i)
        for (int side : {-1, 1}) p.drawEllipse(QPointF(-h * 0.45 + i * h * 0.3, side * b * 0.62), 1.3, 1.3);
    // Bridge house amidships forward, engine house and funnel aft.
    p.setPen(QPen(c.outline, 0.8));
    p.setBrush(Shade(c.house, 1.45));
    p.drawRoundedRect(QRectF(h * 0.1, -b * 0.62, h * 0.22, b * 1.24), 1, 1);
    p.drawRoundedRect(QRectF(-h * 0.94, -b * 0.72, h * 0.3, b * 1.44), 1.2, 1.2);
    DrawFunnel(p, -h * 0.8, b * 0.24, b * 0.24, c, true);
    p.setPen(Qt::NoPen);
    p.setBrush(c.accent);
    p.drawRect(QRectF(h * 0.84 - 1, -b * 0.3, 2, b * 0.6));
}

// Like the tanker, it is drawn from h and b alone, so submarine types differ only in size. The
// caller fills the hull in the submarine colour, and casing and tower are lighter shades of that
// same colour, which keeps them visible on it.
void DrawSubmarine(QPainter& p, const SideColours& c, double h, double b) {
    // Deck casing, conning tower with periscopes, deck gun forward of the tower.
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(c.sub, 1.35));
    // The corner radius is half the casing's width, which turns both ends into half circles.
    p.drawRoundedRect(QRectF(-h * 0.62, -b * 0.38, h * 1.35, b * 0.76), b * 0.38, b * 0.38);
    p.setPen(QPen(c.outline, 0.8));
    p.setBrush(Shade(c.sub, 1.7));
    p.drawRoundedRect(QRectF(-h * 0.12, -b * 0.62, h * 0.34, b * 1.24), b * 0.5, b * 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 24, 26));  // periscope standards and the deck gun
    p.drawEllipse(QPointF(h * 0.08, 0), 0.9, 0.9);
    p.drawEllipse(QPointF(h * 0.36, 0), 1.1, 1.1);
    p.setBrush(c.accent);  // the side's band across the fore casing
    p.drawRect(QRectF(h * 0.55, -b * 0.38, 1.8, b * 0.76));
}

// Expects the hull to be painted already, at 0.8 of the beam. The deck spans the whole beam but
// stops at 0.93 of half the length, so the tip of the bow stays visible ahead of it. Markings,
// aircraft and island follow in that order, each over the last.
void DrawCarrier(QPainter& p, const ShipSpec& s, const SideColours& c, double h, double b) {
    // Flight deck over a narrower hull: square aft, tapered forward.
    QPainterPath deck;
    deck.moveTo(-h * 0.97, -b);
    deck.lineTo(h * 0.66, -b);
    deck.lineTo(h * 0.93, -b * 0.42);
    deck.lineTo(h * 0.93, b * 0.42);
    deck.lineTo(h * 0.66, b);
    deck.lineTo(-h * 0.97, b);
    deck.closeSubpath();
    p.setPen(QPen(c.outline, 1.1));
    p.setBrush(Shade(c.deck, 0.8));
    p.drawPath(deck);
    // Lifts, then the centre line over them.
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(c.deck, 0.62));
    for (double x : {h * 0.4, -h * 0.12}) p.drawRect(QRectF(x - b * 0.32, -b * 0.32, b * 0.64, b * 0.64));
    p.setPen(QPen(QColor(236, 236, 228), 0.9, Qt::DashLine));
    p.drawLine(QPointF(-h * 0.88, 0), QPointF(h * 0.8, 0));
    p.setPen(QPen(QColor(236, 236, 228), 1.0));
    p.drawLine(QPointF(-h * 0.93, -b * 0.8), QPointF(-h * 0.93, b * 0.8));
    // The side's deck mark forward: a square for the player, a disc for the computer.
    p.setPen(Qt::NoPen);
    p.setBrush(c.accent);
    const double m = b * 0.55;
    // Tells the sides apart by colour, not by an index: the player's accent is 30 red against 200
    // blue and gets the square, the computer's is 230 against 20 and gets the disc.
    if (c.accent.red() > c.accent.blue())
        p.drawEllipse(QPointF(h * 0.7, 0), m * 0.55, m * 0.55);
    else
        p.drawRect(QRectF(h * 0.7 - m * 0.5, -m * 0.5, m, m));
    // Aircraft ranged aft.
    for (int i = 0; i < s.parkedPlanes; ++i) {
        // Saving and restoring keeps the shift, the 0.4 scale and the pen and brush that
        // DrawPlaneTop leaves behind from reaching the next aircraft and the island.
        p.save();
        // Fills the deck in pairs from the stern: the whole-number halving gives the column, the
        // remainder the side. With h 42 and b 9.5, aircraft 0 and 1 stand at x -33.6 and y -4.18
        // and 4.18, and aircraft 2 starts the next column at -26.76.
        p.translate(-h * 0.8 + (i / 2) * b * 0.72, (i % 2 ? 1 : -1) * b * 0.44);
        p.scale(0.4, 0.4);
        DrawPlaneTop(p, {24, 20, 1, WingShape::Tapered, false, false}, c);
        p.restore();
    }
    // Island on the starboard edge with its funnel.
    const double ix = s.island * h, il = h * 0.26;
    p.setPen(QPen(c.outline, 0.9));
    p.setBrush(c.house);
    // Positive y is starboard with the bow to the right. The island runs from 0.5 to 1.06 of the
    // half beam, so it overhangs the deck edge slightly.
    p.drawRoundedRect(QRectF(ix - il / 2, b * 0.5, il, b * 0.56), 1, 1);
    DrawFunnel(p, ix - il * 0.12, il * 0.16, b * 0.13, c, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(c.house, 1.3));
    p.drawRect(QRectF(ix + il * 0.18, b * 0.58, il * 0.22, b * 0.4));
}

}  // namespace

// The side is used directly as an index and must be 0 or 1. The reference points into the constant
// table and stays valid for the whole run.
const SideColours& SideColoursOf(int side) {
    return kSides[side];
}

// Gives the ship that stands alone for a row type. Fields not named keep the defaults of ShipSpec,
// and the named ones must follow its declaration order. Any value without a case, aircraft
// included, ends up as the fleet destroyer, so callers need IsPlane to tell aircraft apart first.
ShipSpec SingleShipOf(RowArt art) {
    using K = ShipKind;
    switch (art) {
        case RowArt::Transport:
            return {.kind = K::Transport, .length = 40, .beam = 15, .houseFront = 0.04, .houseBack = -0.3};
        case RowArt::Auxiliary:
            return {.kind = K::Tanker, .length = 40, .beam = 13};
        // The three submarine types step up by 4 in length and 1 in beam, the only values that
        // their drawing reads.
        case RowArt::SubLight:
            return {.kind = K::Submarine, .length = 31, .beam = 7};
        case RowArt::Submarine:
            return {.kind = K::Submarine, .length = 35, .beam = 8};
        case RowArt::SubFleet:
            return {.kind = K::Submarine, .length = 39, .beam = 9};
        case RowArt::Corvette:
            return {.kind = K::Escort,
                    .length = 31,
                    .beam = 11,
                    .turrets = {{0.56, 2.7, 1}, {-0.66, 2.4, 1}},
                    .houseFront = 0.34,
                    .houseBack = -0.2,
                    .asw = true};
        case RowArt::PatrolBoat:
            return {.kind = K::Boat,
                    .length = 25,
                    .beam = 8.5,
                    .turrets = {{0.52, 2.1, 1}},
                    .funnels = 0,
                    .houseFront = 0.26,
                    .houseBack = -0.1,
                    .torpedoes = true};
        case RowArt::Destroyer:
            return {.kind = K::Destroyer,
                    .length = 40,
                    .beam = 10.5,
                    .turrets = {{0.64, 2.6, 1}, {0.44, 2.6, 1}, {-0.56, 2.6, 1}, {-0.76, 2.6, 1}},
                    .funnels = 2,
                    .houseFront = 0.3,
                    .houseBack = -0.22,
                    .asw = true,
                    .torpedoes = true};
        default:  // fleet destroyer: twin mounts, heavier
            return {.kind = K::Destroyer,
                    .length = 40,
                    .beam = 11.5,
                    .turrets = {{0.63, 2.9, 2}, {0.41, 2.9, 2}, {-0.64, 2.9, 2}},
                    .funnels = 2,
                    .houseFront = 0.28,
                    .houseBack = -0.26,
                    .asw = true,
                    .aaMounts = 1,
                    .torpedoes = true};
    }
}

// Gives the large ship for a block number. Turret positions are fractions of half the length,
// positive forward, followed by size and number of guns. Numbers outside 0 to 16, negative ones
// too, fall through to the escort carrier.
ShipSpec BlockShip(int q) {
    using K = ShipKind;
    switch (q) {
        case 0:  // fleet battleship
            return {.kind = K::Battleship,
                    .length = 80,
                    .beam = 18,
                    .turrets = {{0.6, 5.0, 3}, {0.4, 5.2, 3}, {-0.52, 5.2, 3}},
                    .houseFront = 0.25,
                    .houseBack = -0.3,
                    .aaMounts = 4};
        case 1:  // heavy battleship
            return {.kind = K::Battleship,
                    .length = 82,
                    .beam = 19.5,
                    .turrets = {{0.6, 5.8, 3}, {0.38, 6.0, 3}, {-0.54, 6.0, 3}},
                    .houseFront = 0.2,
                    .houseBack = -0.32,
                    .aaMounts = 3};
        case 2:  // battleship
            return {.kind = K::Battleship,
                    .length = 78,
                    .beam = 17,
                    .turrets = {{0.65, 4.6, 2}, {0.46, 4.6, 2}, {-0.48, 4.6, 2}, {-0.66, 4.6, 2}},
                    .funnels = 2,
                    .houseFront = 0.28,
                    .houseBack = -0.3,
                    .aaMounts = 3};
        case 3:  // battlecruiser: long and narrower
            return {.kind = K::Battleship,
                    .length = 82,
                    .beam = 15,
                    .turrets = {{0.62, 4.4, 2}, {0.44, 4.4, 2}, {-0.58, 4.4, 2}},
                    .funnels = 2,
                    .houseFront = 0.28,
                    .houseBack = -0.32,
                    .aaMounts = 2};
        // Carriers set only size, aircraft and island position, since DrawCarrier reads nothing
        // else from the spec. Even aircraft counts keep the ranged pairs complete.
        case 4:
        case 12:  // fleet and heavy carriers
            return {.kind = K::Carrier, .length = 84, .beam = 19, .parkedPlanes = 6, .island = 0.12};
        case 5:  // fleet cruiser
            return {.kind = K::Cruiser,
                    .length = 78,
                    .beam = 13,
                    .turrets = {{0.64, 3.6, 3}, {0.46, 3.6, 3}, {-0.5, 3.6, 3}, {-0.68, 3.6, 3}},
                    .funnels = 2,
                    .houseFront = 0.3,
                    .houseBack = -0.3,
                    .aaMounts = 3};
        case 6:  // heavy cruiser
            return {.kind = K::Cruiser,
                    .length = 78,
                    .beam = 14,
                    .turrets = {{0.62, 4.0, 3}, {0.43, 4.0, 3}, {-0.58, 4.0, 3}},
                    .funnels = 2,
                    .houseFront = 0.27,
                    .houseBack = -0.32,
                    .aaMounts = 2};
        case 7:  // cruiser
            return {.kind = K::Cruiser,
                    .length = 76,
                    .beam = 13,
                    .turrets = {{0.64, 3.5, 2}, {0.47, 3.5, 2}, {-0.5, 3.5, 2}, {-0.67, 3.5, 2}},
                    .funnels = 2,
                    .houseFront = 0.32,
                    .houseBack = -0.3,
                    .aaMounts = 2};
        case 8:  // light cruiser
            return {.kind = K::Cruiser,
                    .length = 72,
                    .beam = 12,
                    .turrets = {{0.63, 3.2, 2}, {0.46, 3.2, 2}, {-0.62, 3.2, 2}},
                    .funnels = 2,
                    .houseFront = 0.3,
                    .houseBack = -0.3};
        case 9:  // heavy anti-submarine cruiser
            return {.kind = K::Cruiser,
                    .length = 74,
                    .beam = 13,
                    .turrets = {{0.6, 3.6, 3}, {0.42, 3.6, 3}, {-0.5, 3.6, 3}},
                    .funnels = 2,
                    .houseFront = 0.26,
                    .houseBack = -0.3,
                    .asw = true,
                    .aaMounts = 2};
        case 10:  // anti-submarine cruiser
            return {.kind = K::Cruiser,
                    .length = 70,
                    .beam = 12,
                    .turrets = {{0.6, 3.4, 2}, {-0.52, 3.4, 2}},
                    .funnels = 2,
                    .houseFront = 0.34,
                    .houseBack = -0.3,
                    .asw = true,
                    .torpedoes = true};
        case 11:  // escort cruiser
            return {.kind = K::Cruiser,
                    .length = 66,
                    .beam = 11.5,
                    .turrets = {{0.6, 3.0, 2}, {0.42, 3.0, 1}, {-0.6, 3.0, 2}},
                    .funnels = 1,
                    .houseFront = 0.3,
                    .houseBack = -0.28,
                    .aaMounts = 2};
        case 13:
            return {.kind = K::Carrier, .length = 82, .beam = 18, .parkedPlanes = 6, .island = 0.15};
        case 14:
            return {.kind = K::Carrier, .length = 72, .beam = 15, .parkedPlanes = 4, .island = 0.1};
        case 15:
            return {.kind = K::Carrier, .length = 80, .beam = 15, .parkedPlanes = 4, .island = 0.2};
        case 16:
            return {.kind = K::Carrier, .length = 70, .beam = 14, .parkedPlanes = 4, .island = 0.15};
        default:
            return {.kind = K::Carrier,
                    .length = 62,
                    .beam = 13,
                    .parkedPlanes = 2,
                    .island = 0.25};  // escort carrier
    }
}

// Draws the ship about the painter's origin with the bow towards +x, so the caller sets position
// and heading by transforming the painter first. The hull comes first and the routine for the kind
// builds on it. Pen, brush and the antialiasing hint are left changed; a caller that needs the old
// ones must save them.
void DrawShipTop(QPainter& p, const ShipSpec& s, const SideColours& c) {
    const double h = s.length / 2, b = s.beam / 2;
    p.setRenderHint(QPainter::Antialiasing, true);
    if (s.kind == ShipKind::Carrier) {
        // The hull is narrower than the flight deck: a beam of 19 gives a half beam of 9.5 for the
        // deck and 7.6 for the hull.
        const QPainterPath hull = HullPath(ShipKind::Destroyer, h, b * 0.8);
        p.setPen(QPen(c.outline, 1.2));
        p.setBrush(c.hull);
        p.drawPath(hull);
        DrawCarrier(p, s, c, h, b);
        return;
    }
    const QPainterPath hull = HullPath(s.kind, h, b);
    p.setPen(QPen(c.outline, 1.3));
    p.setBrush(s.kind == ShipKind::Submarine ? c.sub : c.hull);
    p.drawPath(hull);
    switch (s.kind) {
        case ShipKind::Transport:
            DrawTransport(p, s, c, h, b, hull);
            break;
        case ShipKind::Tanker:
            DrawTanker(p, c, h, b, hull);
            break;
        case ShipKind::Submarine:
            DrawSubmarine(p, c, h, b);
            break;
        // Battleships, cruisers, destroyers, escorts and boats share one routine and differ
        // through their specs and a few checks on the kind.
        default:
            DrawWarship(p, s, c, h, b, hull);
            break;
    }
}

// A new aircraft type must be added here as well as in PlaneOf, because SingleShipOf would
// otherwise accept it and return a destroyer.
bool IsPlane(RowArt a) {
    return a == RowArt::Fighter || a == RowArt::FighterLong || a == RowArt::NavalPlane ||
           a == RowArt::NavalLong || a == RowArt::Bomber || a == RowArt::BomberHeavy ||
           a == RowArt::BomberStrategic;
}

// Meant for values that pass IsPlane; anything without a case, a ship type included, yields the
// strategic bomber.
PlaneSpec PlaneOf(RowArt art) {
    using W = WingShape;
    switch (art) {
        case RowArt::Fighter:
            return {27, 23, 1, W::Tapered, false, false};
        case RowArt::FighterLong:
            return {30, 24, 2, W::Tapered, false, true};
        case RowArt::NavalPlane:
            return {31, 25, 1, W::Broad, false, false};
        case RowArt::NavalLong:
            return {37, 27, 2, W::Straight, true, false};
        case RowArt::Bomber:
            return {34, 28, 2, W::Straight, false, true};
        case RowArt::BomberHeavy:
            return {38, 30, 4, W::Straight, false, true};
        default:
            return {40, 32, 4, W::Tapered, false, false};  // strategic bomber
    }
}

// Draws an aircraft about the painter's origin with the nose towards +x. Wings and tail go down
// first in one piece each, then nacelles, and the fuselage covers their joins along the centre
// line; glazing and wing marks come last. Like DrawShipTop it does not restore the painter's
// state.
void DrawPlaneTop(QPainter& p, const PlaneSpec& s, const SideColours& c) {
    p.setRenderHint(QPainter::Antialiasing, true);
    const double hl = s.length / 2, S = s.span / 2;
    // Wing shape sets the root chord as a share of length, the tip as a share of the root, and the
    // sweep. Broad wings are deep and unswept, straight ones slim with a slight sweep, tapered
    // ones narrow to 0.42 of the root.
    const double root = s.length * (s.wing == WingShape::Broad      ? 0.36
                                    : s.wing == WingShape::Straight ? 0.27
                                                                    : 0.32);
    const double tip = root * (s.wing == WingShape::Broad      ? 0.8
                               : s.wing == WingShape::Straight ? 0.58
                                                               : 0.42);
    const double wx = s.engines == 1 ? hl * 0.3 : hl * 0.16;  // centre of the root chord
    const double sweep = s.wing == WingShape::Tapered    ? root * 0.45
                         : s.wing == WingShape::Straight ? root * 0.12
                                                         : 0.0;
    const QColor wingC = Shade(c.plane, 1.12);
    p.setPen(QPen(c.outline, 0.9));
    // Wings, one piece through the fuselage.
    QPainterPath wing;
    // Moves the tip's leading edge back by the sweep plus 0.3 of the taper. For a single-engined
    // tapered type of length 20 the root runs from 6.2 to -0.2 and the tip from 2.21 to -0.48, so
    // nearly all the slant is on the leading edge and the trailing edge stays almost straight.
    const double leadTip = wx + root / 2 - sweep - (root - tip) * 0.3, trailTip = leadTip - tip;
    // The tip corners stop this far short of the half span and a curve joins them. The curve peaks
    // exactly at the half span for broad wings and 0.4 inside it for the others, so broad tips
    // look squarer.
    const double round = s.wing == WingShape::Broad ? 0.4 : 1.2;
    wing.moveTo(wx + root / 2, 0);
    wing.lineTo(leadTip, -S + round);
    wing.quadTo(leadTip - tip * 0.5, -S - 0.4, trailTip, -S + round);
    wing.lineTo(wx - root / 2, 0);
    wing.lineTo(trailTip, S - round);
    wing.quadTo(leadTip - tip * 0.5, S + 0.4, leadTip, S - round);
    wing.closeSubpath();
    p.setBrush(wingC);
    p.drawPath(wing);
    // Tailplane and, on twin-tailed types, the fins at its tips.
    const double ts = s.span * (s.engines >= 2 ? 0.34 : 0.38) / 2, tc = root * 0.48, tx = -hl + tc * 0.55;
    QPainterPath tail;
    tail.moveTo(tx + tc * 0.5, 0);
    tail.lineTo(tx + tc * 0.2, -ts);
    tail.lineTo(tx - tc * 0.5, -ts);
    tail.lineTo(tx - tc * 0.5, ts);
    tail.lineTo(tx + tc * 0.2, ts);
    tail.closeSubpath();
    p.drawPath(tail);
    if (s.twinTail) {
        p.setBrush(Shade(c.plane, 0.7));
        for (int side : {-1, 1}) p.drawRect(QRectF(tx - tc * 0.6, side * ts - 0.8, tc * 0.9, 1.6));
    }
    // Engine nacelles with propeller discs.
    const double nacY2[1] = {0.36}, nacY4[2] = {0.26, 0.52};
    const double* ny = s.engines == 4 ? nacY4 : nacY2;
    // Only two or four engines have nacelles, at 0.36 or at 0.26 and 0.52 of the half span on each
    // side. Any other count gives no pairs, so the offsets are not read.
    const int pairs = s.engines == 4 ? 2 : s.engines == 2 ? 1 : 0;
    for (int k = 0; k < pairs; ++k)
        for (int side : {-1, 1}) {
            const double y = side * S * ny[k];
            p.setPen(QPen(c.outline, 0.7));
            p.setBrush(Shade(c.plane, 0.78));
            p.drawRoundedRect(QRectF(wx - root * 0.35, y - 1.5, root * 0.98, 3.0), 1.4, 1.4);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 40, 44));
            p.drawEllipse(QPointF(wx + root * 0.58, y), 0.9, 1.2);
        }
    // Fuselage: rounded nose, tapering to the tail.
    const double fw = std::max(2.2, s.length * (s.engines >= 2 ? 0.085 : 0.1));
    QPainterPath body;
    body.moveTo(hl, 0);
    body.cubicTo(hl, -fw * 1.1, hl * 0.7, -fw, wx, -fw);
    body.cubicTo(-hl * 0.4, -fw, -hl * 0.8, -fw * 0.5, -hl, -fw * 0.35);
    body.lineTo(-hl, fw * 0.35);
    body.cubicTo(-hl * 0.8, fw * 0.5, -hl * 0.4, fw, wx, fw);
    body.cubicTo(hl * 0.6, fw, hl, fw, hl, 0);
    p.setPen(QPen(c.outline, 0.9));
    p.setBrush(c.plane);
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    if (s.engines == 1) {
        p.setBrush(QColor(40, 40, 44));  // cowling and propeller
        p.drawEllipse(QPointF(hl - 1.2, 0), 1.4, fw * 0.9);
        p.setPen(QPen(QColor(214, 214, 210), 0.9));
        // The propeller lies 0.6 ahead of the nose, so the drawing is slightly longer than the
        // spec's length and needs that margin.
        p.drawLine(QPointF(hl + 0.6, -S * 0.26), QPointF(hl + 0.6, S * 0.26));
        p.setPen(Qt::NoPen);
        p.setBrush(kGlass);
        const double canopy = s.wing == WingShape::Broad ? 3.4 : 1.9;  // naval types: long glasshouse
        // The long canopy is moved aft by 0.75, so that its extra length goes mostly behind the
        // pilot and less towards the nose.
        p.drawEllipse(QPointF(wx - root * 0.3 - (canopy - 1.9) * 0.5, 0), canopy, fw * 0.5);
    } else {
        p.setBrush(kGlass);  // glazed nose and cockpit
        p.drawEllipse(QPointF(hl - 1.4, 0), 1.8, fw * 0.6);
        p.drawEllipse(QPointF(hl * 0.5, 0), 1.6, fw * 0.5);
    }
    if (s.floats) {
        p.setPen(QPen(c.outline, 0.6));
        p.setBrush(QColor(214, 214, 206));
        for (int side : {-1, 1}) p.drawEllipse(QPointF(wx - root * 0.2, side * S * 0.82), 2.4, 1.0);
    }
    // National marks on the wings: a navy disc with a white centre, or a red disc.
    for (int side : {-1, 1}) {
        // On tapered wings the mark is moved aft with the sweep, since the outer panel lies
        // further back there than the root does.
        const QPointF m(wx - root * 0.1 - (s.wing == WingShape::Tapered ? sweep * 0.6 : 0), side * S * 0.64);
        const double r = std::max(1.5, S * 0.11);
        p.setPen(QPen(QColor(240, 240, 236), 0.7));
        p.setBrush(c.accent);
        p.drawEllipse(m, r, r);
        // Uses the same colour comparison as the carrier's deck mark, so aircraft and ships of a
        // side agree: the bluer accent gets the white centre, the redder one stays a plain disc.
        if (c.accent.blue() > c.accent.red()) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(240, 240, 236));
            p.drawEllipse(m, r * 0.4, r * 0.4);
        }
    }
}

}  // namespace kestrane::art
