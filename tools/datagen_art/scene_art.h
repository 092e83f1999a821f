// Painted grounds of the screen pictures: sea scenes with ship silhouettes on the horizon, charts,
// paper, steel, plotting tables and plan drawings, and the plaques that keep text readable.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <cstdint>
#include <vector>

namespace kestrane::art {

struct Palette {
    QColor skyTop, skyLow, seaTop, seaLow, silhouette;
};
extern const Palette kDay, kDusk, kStorm, kNight, kTropic, kFog, kDawn, kNorth;

enum class Silhouette { Destroyer, Battleship, Carrier, Merchant, Cruiser };
struct ShipAt {
    double x;      // bow position
    double water;  // waterline y
    double length;
    Silhouette kind;
    int dir = 1;  // +1 bow to the right, -1 to the left
};
struct PlaneAt {
    double x, y, span;
};

struct SceneSpec {
    Palette pal;
    std::uint32_t seed;
    double horizon;                  // fraction of the height
    std::vector<ShipAt> ships = {};  // positions as fractions of width / of the sea below the horizon
    std::vector<PlaneAt> planes = {};
    int fires = 0;       // smoke columns over the water
    bool coast = false;  // a headland on the horizon
};
// Ship and plane positions in a spec are fractions: x of the width, water of the sea's depth
// below the horizon, length of the width; planes x, y of the width and sky height, span of width.
QImage SeaScene(int w, int h, const SceneSpec& s);
// A scene with a few ships placed from the seed (mission pictures).
SceneSpec RandomScene(const Palette& pal, std::uint32_t seed);

QImage Paper(int w, int h, const QColor& tint, std::uint32_t seed);
QImage Chart(int w, int h, const QColor& paper, const QColor& ink, std::uint32_t seed, bool shore = true);
QImage SteelPanel(int w, int h, const QColor& base, std::uint32_t seed, bool rivets = true);
// Outline drawings of ships (side elevation over a plan) in one ink, as on a naval architect's sheet.
void PlanDrawing(QPainter& p, QRectF box, Silhouette kind, const QColor& ink);
void ShipSideView(QPainter& p, const ShipAt& s, const QColor& col);

// A panel behind text: a fill of the given opacity with a light and a dark bevel line.
void Plaque(QImage& img, QRectF r, const QColor& fill, int alpha, const QColor& rim);
void Rule(QImage& img, double y, double x0, double x1, const QColor& c, double width = 2);
void Darken(QImage& img, QRectF r, int alpha);
void Vignette(QImage& img, int alpha);
void ShadowText(QPainter& p, QRectF r, int flags, const QString& text, const QColor& col, int off = 2);
QFont Font(int px, bool bold, const char* family = "Arial");

}  // namespace kestrane::art
