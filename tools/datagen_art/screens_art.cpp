// Screen pictures: menu, splash, backdrop, battle-screen column and plates, panel masks, message
// backgrounds, headquarters, level chart, selection and briefing backgrounds, purchase and
// technology backgrounds, victory and defeat, emblem and logo, mission pictures and portraits.
// Each ground follows the text the screen lays over it: light paper where the screen writes in
// black, navy or red, dark where it writes in yellow; pictures carry no text of their own where a
// screen puts its labels.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>
#include <map>

#include "art.h"
#include "art_tools.h"
#include "scene_art.h"

namespace kestrane::art {
namespace {

using S = Silhouette;

void Frame(QImage& img, const QColor& c, int width) {
    QPainter p(&img);
    p.setPen(QPen(c, width));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(width / 2.0, width / 2.0, img.width() - width, img.height() - width));
}

void Title(QImage& img, QRectF r, const QString& text, int px, const QColor& col,
           int flags = Qt::AlignLeft | Qt::AlignTop) {
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(Font(px, true));
    ShadowText(p, r, flags, text, col, std::max(1, px / 16));
}

void DrawOver(QImage& img, const QImage& part, int x, int y) {
    QPainter p(&img);
    p.drawImage(x, y, part);
}

// Paper ruled in map squares, plain enough to write on.
QImage SquaredPaper(int w, int h, const QColor& tint, const QColor& ink, std::uint32_t seed) {
    QImage img = Paper(w, h, tint, seed);
    QPainter p(&img);
    p.setPen(QPen(ink, 1));
    for (int x = 0; x < w; x += 42) p.drawLine(x, 0, x, h);
    for (int y = 0; y < h; y += 42) p.drawLine(0, y, w, y);
    return img;
}

// Faint plan drawings of a few ships in a box, as decoration on paper or blueprint.
void PlanRow(QImage& img, QRectF box, std::initializer_list<S> kinds, const QColor& ink) {
    QPainter p(&img);
    const int n = static_cast<int>(kinds.size());
    const double gap = 24, w = (box.width() - gap * (n - 1)) / n;
    int i = 0;
    for (S k : kinds) {
        PlanDrawing(p, QRectF(box.left() + i * (w + gap), box.top(), w, box.height()), k, ink);
        ++i;
    }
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
    // Fit the word to the plate's width, keeping its baseline.
    const QRectF b = text.boundingRect();
    const double fit = std::min(1.0, (w - 14) / b.width());
    text = QTransform::fromScale(fit, fit).map(text);
    const QRectF fb = text.boundingRect();
    text.translate((w - fb.width()) / 2 - fb.left(), 58);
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
    // The subtitle in cream over a navy shadow, readable on a dark or a light sky.
    p.setFont(Font(13, true));
    p.setPen(QColor(10, 20, 70));
    for (const QPointF& d : {QPointF(1, 1), QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1)})
        p.drawText(QRectF(0, 74, w, 16).translated(d), Qt::AlignCenter, "NAVAL WARFARE 1939 - 1945");
    p.setPen(QColor(238, 226, 186));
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
    const Palette pals[8] = {kDay, kDusk, kStorm, kNight, kTropic, kFog, kDawn, kNorth};
    int pal = static_cast<int>(seed % 8);
    if ((k == 'J' || k == 'U') && seed % 2) pal = 4;
    QImage img = SeaScene(kMissionPictureW, kMissionPictureH, RandomScene(pals[pal], seed));
    Vignette(img, 140);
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
QImage PanelMask(int w, int h, const QColor& tint, double top = 1.15, double bottom = 0.6) {
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, Shade(tint, top));
    g.setColorAt(1, Shade(tint, bottom));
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
    // 0 notice, 1 air deployment, 2 liberated port, 3 conquered port. The lines run from the top
    // down to y 170 in red and navy over the whole width, so the paper is plain there and the one
    // faint mark of the kind sits in the lower right corner. The air deployment's lines are yellow:
    // its paper is a dark night blue. The frame stays thin, clear of the title at y 1.
    const QColor paper[4] = {{232, 226, 204}, {34, 46, 78}, {220, 230, 216}, {236, 218, 206}};
    const bool dark = kind == 1;
    QImage img = Paper(346, 240, paper[kind], 40u + kind);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QColor line = dark ? QColor(150, 170, 210, 50) : QColor(60, 70, 90, 40);
    p.setPen(QPen(line, 1));
    for (int y = 24; y < 240; y += 22) p.drawLine(8, y, 338, y);
    const QColor mark = dark ? QColor(170, 190, 230, 60) : QColor(40, 50, 70, 60);
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    if (kind == 1) {
        for (int i = 0; i < 3; ++i) {
            const QPointF c(238 + 34 * i, 214 - 12 * i);
            p.drawEllipse(c, 13, 2);
            p.drawRect(QRectF(c.x() - 2, c.y() - 15, 4, 30));
            p.drawRect(QRectF(c.x() - 12, c.y() - 5, 2, 10));
        }
    } else {
        const QPointF c(300, 196);
        p.setPen(QPen(mark, 5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        if (kind == 0) {
            p.drawEllipse(c, 26, 26);
            p.drawLine(QPointF(c.x(), c.y() - 34), QPointF(c.x(), c.y() + 34));
            p.drawLine(QPointF(c.x() - 34, c.y()), QPointF(c.x() + 34, c.y()));
        } else {
            p.drawLine(QPointF(c.x(), c.y() - 26), QPointF(c.x(), c.y() + 28));
            p.drawLine(QPointF(c.x() - 14, c.y() - 14), QPointF(c.x() + 14, c.y() - 14));
            p.drawArc(QRectF(c.x() - 24, c.y() - 2, 48, 34), 200 * 16, 140 * 16);
        }
    }
    p.end();
    Frame(img, kind == 3 ? QColor(150, 20, 20) : dark ? QColor(120, 140, 190) : QColor(20, 30, 80), 2);
    return img;
}

// Main menu (1024 x 768): the buttons' blue captions stand on a light steel column at the left;
// the emblem and the logo sit in the open sky at the upper right.
QImage MenuPicture() {
    SceneSpec s{kDusk, 1u, 0.6};
    s.ships = {{0.36, 0.1, 0.15, S::Battleship, -1},
               {0.56, 0.08, 0.13, S::Battleship, -1},
               {0.73, 0.06, 0.11, S::Cruiser, -1},
               {0.88, 0.04, 0.07, S::Destroyer, -1},
               {0.3, 0.4, 0.1, S::Destroyer, 1}};
    s.planes = {{0.3, 0.3, 0.025}, {0.34, 0.36, 0.02}};
    QImage img = SeaScene(1024, 768, s);
    Vignette(img, 120);
    DrawOver(img, SteelPanel(186, 768, QColor(196, 200, 206), 21u), 0, 0);
    {
        QPainter p(&img);
        p.fillRect(QRectF(186, 0, 3, 768), QColor(150, 20, 20));
        p.fillRect(QRectF(189, 0, 1, 768), QColor(20, 20, 30));
    }
    return img;
}

// Splash (1024 x 768): a carrier group at dawn; the loading text and bar below the centre and the
// version at the top left stand on darkened ground.
QImage SplashPicture() {
    SceneSpec s{kDawn, 2u, 0.55};
    s.ships = {{0.5, 0.22, 0.3, S::Carrier, 1},
               {0.2, 0.08, 0.1, S::Cruiser, 1},
               {0.78, 0.1, 0.09, S::Destroyer, 1},
               {0.95, 0.03, 0.06, S::Destroyer, 1}};
    s.planes = {{0.35, 0.42, 0.03}, {0.41, 0.36, 0.025}, {0.46, 0.44, 0.025}};
    QImage img = SeaScene(1024, 768, s);
    Vignette(img, 140);
    Plaque(img, QRectF(330, 632, 364, 70), QColor(0, 0, 0), 130, QColor(90, 90, 96));
    Darken(img, QRectF(0, 0, 300, 30), 90);
    return img;
}

// Difficulty screen (800 x 600): light paper under the three chart columns and the navy label.
QImage LevelPicture() {
    QImage img = Paper(800, 600, QColor(224, 220, 202), 9u);
    for (int n = 0; n < 3; ++n)
        Plaque(img, QRectF(32 + 252 * n, 66, 232, 284), QColor(244, 240, 228), 220, QColor(180, 176, 160));
    Title(img, QRectF(0, 18, 800, 40), "CHOOSE YOUR COMMAND", 24, QColor(20, 30, 90),
          Qt::AlignHCenter | Qt::AlignTop);
    PlanRow(img, QRectF(60, 440, 680, 90), {S::Destroyer, S::Cruiser, S::Battleship},
            QColor(70, 80, 100, 110));
    return img;
}

// Selection (800 x 600): the title and grid at the upper left and the buttons at the lower right
// are yellow on dark steel; the information panel at (1, 175) is written in navy on paper.
QImage SelectionPicture() {
    QImage img = SteelPanel(800, 600, QColor(50, 58, 72), 10u);
    QImage panel = SquaredPaper(440, 400, QColor(228, 224, 206), QColor(60, 70, 90, 40), 31u);
    DrawOver(img, panel, 1, 175);
    Plaque(img, QRectF(1, 175, 440, 400), QColor(0, 0, 0), 0, QColor(120, 120, 110));
    PlanRow(img, QRectF(470, 350, 300, 150), {S::Cruiser}, QColor(170, 190, 214, 120));
    return img;
}

// Campaign selection (800 x 600): a convoy in northern water, dark at the grid and the buttons.
QImage CampaignPicture() {
    SceneSpec s{kNorth, 11u, 0.42};
    s.ships = {{0.62, 0.1, 0.1, S::Merchant, 1},
               {0.8, 0.14, 0.11, S::Merchant, 1},
               {0.96, 0.08, 0.09, S::Merchant, 1},
               {0.5, 0.3, 0.08, S::Destroyer, 1},
               {0.86, 0.5, 0.1, S::Destroyer, 1}};
    QImage img = SeaScene(800, 600, s);
    Vignette(img, 140);
    Plaque(img, QRectF(16, 0, 304, 176), QColor(0, 0, 0), 120, QColor(80, 80, 90));
    Darken(img, QRectF(400, 552, 400, 48), 90);
    return img;
}

// Briefing and fleet overview by nation (800 x 600): the labels of the briefing run in black, red
// and blue over the upper 270 pixels, so that band is paper; the nation's sea lies below it.
struct NationScene {
    const Palette* pal;
    QColor paper, rule;
    std::vector<ShipAt> ships;
};
QImage NationBackground(int nation) {
    static const NationScene scenes[9] = {
        {&kDay, {226, 222, 204}, {20, 30, 90}, {}},
        {&kTropic,
         {226, 224, 210},
         {20, 40, 110},
         {{0.5, 0.25, 0.3, S::Carrier, 1},
          {0.84, 0.12, 0.14, S::Battleship, 1},
          {0.18, 0.1, 0.08, S::Destroyer, 1}}},
        {&kNorth,
         {218, 216, 206},
         {40, 40, 44},
         {{0.6, 0.2, 0.26, S::Battleship, -1},
          {0.2, 0.1, 0.1, S::Destroyer, -1},
          {0.92, 0.06, 0.08, S::Destroyer, -1}}},
        {&kStorm,
         {222, 220, 210},
         {120, 20, 30},
         {{0.55, 0.18, 0.24, S::Battleship, 1}, {0.86, 0.1, 0.14, S::Cruiser, 1}}},
        {&kDawn,
         {232, 222, 206},
         {150, 20, 20},
         {{0.46, 0.22, 0.26, S::Carrier, -1},
          {0.2, 0.08, 0.16, S::Battleship, -1},
          {0.86, 0.1, 0.08, S::Destroyer, -1}}},
        {&kFog,
         {222, 222, 214},
         {150, 20, 20},
         {{0.4, 0.16, 0.12, S::Merchant, 1},
          {0.62, 0.12, 0.12, S::Merchant, 1},
          {0.9, 0.3, 0.09, S::Destroyer, 1}}},
        {&kTropic,
         {226, 222, 204},
         {20, 40, 110},
         {{0.6, 0.2, 0.2, S::Cruiser, 1},
          {0.3, 0.12, 0.1, S::Destroyer, 1},
          {0.9, 0.08, 0.08, S::Destroyer, 1}}},
        {&kTropic,
         {226, 222, 204},
         {20, 40, 110},
         {{0.6, 0.2, 0.2, S::Cruiser, 1},
          {0.3, 0.12, 0.1, S::Destroyer, 1},
          {0.9, 0.08, 0.08, S::Destroyer, 1}}},
        {&kDay,
         {230, 224, 206},
         {20, 90, 40},
         {{0.52, 0.18, 0.22, S::Battleship, -1},
          {0.16, 0.1, 0.15, S::Cruiser, -1},
          {0.84, 0.12, 0.14, S::Cruiser, -1}}},
    };
    const NationScene& ns = scenes[nation];
    SceneSpec s{*ns.pal, 200u + nation, 0.3, ns.ships};
    s.coast = nation % 2 == 0;
    QImage sea = SeaScene(800, 328, s);
    Vignette(sea, 110);
    QImage img = Paper(800, 600, ns.paper, 60u + nation);
    DrawOver(img, sea, 0, 272);
    Rule(img, 273, 0, 800, ns.rule, 3);
    Rule(img, 277, 0, 800, Shade(ns.rule, 1.6), 1);
    // Japan's victory thresholds are yellow (the other nations' red): a dark plaque behind them.
    if (nation == 4) Plaque(img, QRectF(640, 12, 156, 68), QColor(30, 34, 52), 240, Shade(ns.rule, 1.2));
    return img;
}

// Headquarters (800 x 600), also under the tutorial's first page and the score submission: a dark
// plotting table under the roster's yellow names and the submission's yellow hints, a pale plaque
// under each group of red, black and navy column titles at y 56 (from y 57, below the hint at
// y 44), and the black, navy and red button captions on light steel at the right.
QImage HeadquartersPicture() {
    QImage img = SquaredPaper(800, 600, QColor(92, 100, 110), QColor(40, 48, 58, 60), 8u);
    Darken(img, QRectF(0, 0, 566, 49), 40);
    DrawOver(img, SteelPanel(234, 600, QColor(196, 200, 206), 7u), 566, 0);
    for (int left : {175, 475})
        Plaque(img, QRectF(left, 57, 566 - left > 130 ? 130 : 566 - left, 14), QColor(206, 210, 212), 235,
               QColor(150, 154, 160));
    return img;
}

// Purchase strip (798 x 231, drawn at (1, 368)): black and red lines on light steel.
QImage PurchaseStrip() {
    QImage img = SteelPanel(798, 231, QColor(200, 202, 204), 12u);
    PlanRow(img, QRectF(560, 96, 220, 80), {S::Destroyer}, QColor(60, 70, 90, 90));
    return img;
}

// Technology centre (800 x 600): a blueprint; the aqua and yellow texts with black shadows read on
// its dark blue, and the plan drawings keep below the list, clear of the description panel.
QImage TechnologyPicture() {
    QImage img = Paper(800, 600, QColor(24, 50, 98), 13u);
    {
        QPainter p(&img);
        p.setPen(QPen(QColor(150, 190, 240, 36), 1));
        for (int x = 0; x < 800; x += 21) p.drawLine(x, 0, x, 600);
        for (int y = 0; y < 600; y += 21) p.drawLine(0, y, 800, y);
    }
    PlanRow(img, QRectF(30, 372, 420, 96), {S::Battleship}, QColor(170, 210, 250, 150));
    PlanRow(img, QRectF(30, 486, 420, 90), {S::Carrier}, QColor(170, 210, 250, 150));
    Vignette(img, 100);
    return img;
}

// Defeat and the losses page (800 x 600): fog over a grey sea; the navy and red titles read on the
// pale sky, the result and rank on a pale plaque.
QImage DefeatPicture() {
    SceneSpec s{kFog, 14u, 0.5};
    s.ships = {{0.3, 0.12, 0.16, S::Cruiser, 1}, {0.78, 0.2, 0.2, S::Battleship, -1}};
    s.fires = 2;
    QImage img = SeaScene(800, 600, s);
    Vignette(img, 120);
    Plaque(img, QRectF(206, 48, 388, 134), QColor(232, 232, 228), 150, QColor(150, 150, 150));
    return img;
}

// Victory by nation (800 x 600): the fleet in line in fair weather. The rank is yellow for
// nations 1 and 4 and navy otherwise, so its plaque is dark or pale to match.
QImage VictoryPicture(int nation) {
    const Palette* pals[5] = {&kDay, &kTropic, &kNorth, &kDay, &kDawn};
    SceneSpec s{*pals[nation], 300u + nation, 0.5};
    s.ships = {{0.16, 0.14, 0.14, S::Cruiser, -1},
               {0.38, 0.16, 0.18, S::Battleship, -1},
               {0.62, 0.18, 0.18, S::Battleship, -1},
               {0.84, 0.2, 0.14, S::Cruiser, -1}};
    s.planes = {{0.82, 0.62, 0.03}, {0.87, 0.7, 0.025}, {0.92, 0.62, 0.03}};
    QImage img = SeaScene(800, 600, s);
    Vignette(img, 110);
    const bool dark = nation == 1 || nation == 4;
    Plaque(img, QRectF(206, 48, 388, 134), dark ? QColor(14, 22, 50) : QColor(236, 234, 226),
           dark ? 170 : 170, QColor(150, 150, 150));
    return img;
}

void Save(const Output& out, const char* tail, const QImage& img) {
    SavePicture(img, out.bmp(tail));
}

}  // namespace

void WriteScreenPictures(const Output& out) {
    std::map<std::string, QImage> pics;
    pics["MENI0/uvod1024.bmp"] = MenuPicture();
    pics["MENI0/sareni1024.JPG"] = SplashPicture();
    pics["MENI0/ZNAK.BMP"] = Emblem(180, 140);
    pics["MENI/LOGO.BMP"] = Logo(230, 90);
    {
        QImage ram = SteelPanel(1024, 768, QColor(58, 64, 74), 3u);
        DrawOver(ram, Chart(1024 - 60, 768 - 60, QColor(40, 60, 86), QColor(150, 180, 210), 4u), 30, 30);
        pics["MENI/ram1024.jpg"] = ram;
    }
    pics["MENI/backmain1024.BMP"] = SteelPanel(264, 768, QColor(70, 76, 86), 5u);
    {
        QImage plate = SteelPanel(266, 171, QColor(70, 76, 86), 6u);
        // The name sits above the corner where the battle screen puts its QUICK HELP label.
        Title(plate, QRectF(0, 100, 266, 30), "KESTRANE", 22, QColor(214, 190, 120),
              Qt::AlignHCenter | Qt::AlignTop);
        pics["MENI/label1024.BMP"] = plate;
    }
    // The group list writes black class letters and black, red and blue bars on the own panel:
    // a light steel blue, where the navy names keep their yellow copy and the yellow names their navy one.
    pics["MENI/maska.BMP"] = PanelMask(205, 285, QColor(166, 178, 202), 1.06, 0.9);
    pics["MENI/maska2.BMP"] = PanelMask(205, 156, QColor(84, 24, 24));
    pics["MENI/PORUKA.JPG"] = MessageBackground(0);
    pics["MENI/AVIO.JPG"] = MessageBackground(1);
    pics["MENI/LUKAPC.JPG"] = MessageBackground(2);
    pics["MENI/LUKA.JPG"] = MessageBackground(3);
    pics["MENI/victory.jpg"] = VictoryPicture(0);
    pics["MENI0/HQ.BMP"] = HeadquartersPicture();
    pics["MENI0/LEVEL.JPG"] = LevelPicture();
    pics["MENI0/tirp.JPG"] = SelectionPicture();
    pics["MENI0/GOTOVnos.jpg"] = CampaignPicture();
    const char* nationPics[8] = {"GOTOVUSA.JPG", "GOTOVGER.JPG", "GOTOVENG.JPG", "GOTOVJAPAN.JPG",
                                 "GOTOVCAN.JPG", "GOTOVaus.JPG", nullptr,        "GOTOVitaly.JPG"};
    for (int n = 1; n <= 8; ++n)
        if (nationPics[n - 1]) pics[std::string("MENI0/") + nationPics[n - 1]] = NationBackground(n);
    pics["MENI0/KRATKITIRP.jpg"] = PurchaseStrip();
    pics["MENI0/ssTECH.JPG"] = TechnologyPicture();
    pics["MENI0/PORAZ.JPG"] = DefeatPicture();
    const char* victoryPics[4] = {"MENI0/POBusa.jpg", "MENI0/POBnem.jpg", "MENI0/POBeng.jpg",
                                  "MENI0/POBjap.jpg"};
    for (int n = 1; n <= 4; ++n) pics[victoryPics[n - 1]] = VictoryPicture(n);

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
