// Top-down ships and aircraft of the map pictures. Drawn in unit coordinates: the centre at the
// origin, the bow (or nose) towards +x, starboard towards +y; the caller rotates to the heading.
#pragma once

#include <QColor>
#include <QPainter>
#include <vector>

#include "picture_layout.h"

namespace kestrane::art {

// One side's paint: the player's ships are navy-grey with navy lines, the computer's brick red.
struct SideColours {
    QColor hull, deck, house, turret, outline, accent, sub, plane;
};
const SideColours& SideColoursOf(int side);  // 0 player, 1 computer

enum class ShipKind { Transport, Tanker, Submarine, Boat, Escort, Destroyer, Cruiser, Battleship, Carrier };

struct Turret {
    double at;    // position along the hull, -1 stern .. +1 bow
    double size;  // radius in pixels
    int guns;
};

struct ShipSpec {
    ShipKind kind;
    double length, beam;
    std::vector<Turret> turrets = {};
    int funnels = 1;
    double houseFront = 0.25, houseBack = -0.2;  // superstructure along the hull, -1 .. +1
    bool asw = false;                            // depth-charge rails on the stern
    int aaMounts = 0;                            // light mounts on each beam
    bool torpedoes = false;                      // torpedo tubes on the centre line
    int parkedPlanes = 0;                        // carriers: aircraft ranged aft
    double island = 0.1;                         // carriers: island position along the deck
};

ShipSpec SingleShipOf(RowArt art);  // single-cell ship rows
ShipSpec BlockShip(int block);      // two-cell ships by strip block
void DrawShipTop(QPainter& p, const ShipSpec& s, const SideColours& c);

enum class WingShape { Tapered, Straight, Broad };
struct PlaneSpec {
    double span, length;
    int engines;  // 1 in the nose, 2 or 4 in wing nacelles
    WingShape wing;
    bool floats;  // float plane or flying boat
    bool twinTail;
};
bool IsPlane(RowArt art);
PlaneSpec PlaneOf(RowArt art);
void DrawPlaneTop(QPainter& p, const PlaneSpec& s, const SideColours& c);

}  // namespace kestrane::art
