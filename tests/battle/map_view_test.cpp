// The map view and mini-map of a staged default-data battle, rendered to PNG and checked pixel
// by pixel: sea variants, the move mark, coverage, a last-seen marker, a port with its flag,
// bars, the radar's fixed cell, corner pieces of a diagonal ship, inverting marks, a label.
#include "drawing/map_view.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "battle/image_checks.h"
#include "drawing/cell_drawing.h"
#include "state/tile_codes.h"
#include "support/map_scene.h"

namespace kestrane {
namespace {

using namespace testing_support;

const QRgb kNavy = 0x000080, kAqua = 0x00FFFF, kBlue = 0x0000FF, kYellow = 0xFFFF00, kSilver = 0xC0C0C0;

class MapViewTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        battle = new DefaultBattle;
        battle->SetUpScenario(65);
        scene = new MapScene(StageMapScene(*battle));
        battle->form.ShowModeless();
    }
    static void TearDownTestSuite() {
        delete scene;
        delete battle;
    }
    void SetUp() override {
        g().options = DisplayOptions{};
        g().viewSwitchCaption = "STR";
        s().ShowRangeCircle = 1;
    }
    static BattleGraphics& g() { return battle->view.Graphics(); }
    static GameState& s() { return battle->game.state; }
    static GamePictures& p() { return g().pictures; }
    // Pixel origin of map cell c in the tactical view.
    static QPoint At(Cell c) { return {(c.x - s().ViewOriginX - 1) * 42, (c.y - s().ViewOriginY - 1) * 42}; }
    // Renders through a PNG file, as the map renderer does.
    QImage ThroughPng(const QImage& image, const char* name) {
        const QString path = QDir(dir.path()).filePath(name);
        EXPECT_TRUE(image.save(path));
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }
    static QImage Composed(std::uint16_t code, Cell c) {
        DrawTerrainCell(g(), code, c.x, c.y);
        return p().CellBitmap.Image().copy();
    }
    QTemporaryDir dir;
    static DefaultBattle* battle;
    static MapScene* scene;
};
DefaultBattle* MapViewTest::battle = nullptr;
MapScene* MapViewTest::scene = nullptr;

TEST_F(MapViewTest, TacticalViewShowsEveryCellRule) {
    g().options.JungleOverlay = 0;  // exact picture composites
    RedrawMapView(g());
    const QImage view = ThroughPng(battle->view.MapView().Image(), "tactical.png");
    ASSERT_EQ(view.size(), QSize(756, 756));

    // Open sea by position.
    const Cell sea = scene->seaCell;
    EXPECT_TRUE(SameImage(Region(view, At(sea).x(), At(sea).y()),
                          p().SeaTileImages.Cell(TerrainTileVariant(g(), sea.x, sea.y))));
    const Cell right{sea.x + 1, sea.y};
    if (s().MapGrid(right.x, right.y) == 0 && s().MapFeatures(right.x, right.y) == 0) {
        EXPECT_FALSE(
            SameImage(Region(view, At(sea).x(), At(sea).y()), Region(view, At(right).x(), At(right).y())));
    }

    // The move-area mark on a reachable cell.
    const QPoint m = At(scene->moveMark);
    EXPECT_EQ(DecodeTerrainCell(s(), scene->moveMark.x, scene->moveMark.y).InMoveArea, 1);
    EXPECT_EQ(PixelAt(view, m.x() + 22, m.y() + 22), kAqua);
    EXPECT_EQ(PixelAt(view, m.x() + 20, m.y() + 20), kNavy);

    // Coverage tints on sea and shades on land: each differs from its cell without coverage.
    for (int level = 1; level <= 4; ++level) {
        const Cell c = scene->coverSea[level - 1];
        const QImage want = Composed(static_cast<std::uint16_t>(10 * level), c);
        EXPECT_TRUE(SameImage(Region(view, At(c).x(), At(c).y()), want)) << level;
        EXPECT_FALSE(SameImage(want, Composed(0, c))) << level;
    }
    for (const Cell& c : scene->coverLand) {
        const std::uint16_t code = s().MapGrid(c.x, c.y);
        const QImage shaded = Region(view, At(c).x(), At(c).y());
        EXPECT_EQ(CoveredPixelsMismatch(shaded, 0, 0, p().LandShadeImages.Cell(0)), 0);
        EXPECT_FALSE(SameImage(shaded, Composed(static_cast<std::uint16_t>(code - code % 100), c)));
    }

    // The last-seen marker of a cruiser with the cruiser's icon.
    const QPoint mk = At(scene->markerCell);
    EXPECT_EQ(CoveredPixelsMismatch(view, mk.x(), mk.y(), p().MapSymbolImages.Cell(10)), 0);
    const QImage icon = p().EnemyUnitIconImages.Cell(s().UnitClassTable[50].IconIndex);
    EXPECT_TRUE(SameImage(Region(view, mk.x() + 15, mk.y() + 26, 14, 10), icon));

    // The player's port with the player's small flag at its corner.
    const QPoint port = At(scene->portCell);
    EXPECT_TRUE(
        SameImage(Region(view, port.x(), port.y(), 17, 12), p().SmallFlagImages.Cell(s().PlayerNation - 1)));
    const int portBase = DecodeTerrainCell(s(), scene->portCell.x, scene->portCell.y).SpecialKind;
    const QImage symbol = p().MapSymbolImages.Cell(portBase - 37).copy(0, 12, 42, 30);
    EXPECT_EQ(CoveredPixelsMismatch(view, port.x(), port.y() + 12, symbol), 0);

    // The radar's picture cell 6 whatever its heading (it faces south).
    const UnitRecord& radar = s().Units[scene->radar];
    ASSERT_EQ(radar.Heading, South);
    const QPoint r = At({radar.X, radar.Y});
    EXPECT_EQ(CoveredPixelsMismatch(view, r.x(), r.y() + 2,
                                    p().PlayerUnitImages.Cell(radar.BMP * 8 + 6).copy(0, 2, 42, 40)),
              0);

    // The diagonal battleship: bars on the rear half at row 5, centred on armour 10.
    const UnitRecord& ship = s().Units[scene->diagonalShip];
    const UnitRecord& rear = s().Units[RearHalfOf(scene->diagonalShip)];
    const QPoint rp = At({rear.X, rear.Y});
    const int x0 = (42 - s().UnitClassTable[ship.TIP].Armor * 4) / 2;
    for (int i = 0; i < ship.oklop; ++i)
        EXPECT_EQ(PixelAt(view, rp.x() + x0 + 4 * i, rp.y() + 5), kNavy) << i;
    EXPECT_NE(PixelAt(view, rp.x() + x0 - 1, rp.y() + 5), kNavy);

    // Its corner pieces: class pieces in the two cells it grazes, with the corner counts.
    const int q = s().UnitClassTable[ship.TIP].RearPicture - 100;
    const struct {
        Cell cell;
        int corner, k;
    } corners[] = {{{ship.X - 1, ship.Y}, 2, 4}, {{ship.X, ship.Y - 1}, 4, 0}};
    for (const auto& c : corners) {
        EXPECT_EQ(s().MapGrid(c.cell.x, c.cell.y) % 10, 1);
        const CornerInfo info = DecodeCornerCell(s(), c.cell.x, c.cell.y);
        EXPECT_EQ(info.Entries[1].Corner, c.corner);
        EXPECT_EQ(info.Entries[1].Hidden, 0);
        int checked = 0;
        EXPECT_EQ(CoveredPixelsMismatch(view, At(c.cell).x(), At(c.cell).y(),
                                        p().PlayerCornerImages.Cell(8 * q + c.k + c.corner - 1), &checked),
                  0)
            << c.corner;
        EXPECT_GT(checked, 10);
    }
}

TEST_F(MapViewTest, LabelPiecesShowOnTheirCellsWithTheLandTexture) {
    RedrawMapView(g());
    const QImage view = ThroughPng(battle->view.MapView().Image(), "labels.png");
    const Cell c = scene->labelCell;
    ASSERT_NE(c.x, 0) << "the test's mission has labels in view";
    const int piece = s().MapFeatures(c.x, c.y) - 900;
    int checked = 0;
    EXPECT_EQ(CoveredPixelsMismatch(view, At(c).x(), At(c).y(), p().MapLabelImages.Cell(piece), &checked), 0);
    EXPECT_GT(checked, 10);
}

TEST_F(MapViewTest, InvertingMarksVanishWhenDrawnASecondTime) {
    s().ShowRangeCircle = 0;
    RedrawMapView(g());
    const QImage plain = battle->view.MapView().Image().copy();
    s().ShowRangeCircle = 1;
    RedrawMapView(g());
    const QImage circled = battle->view.MapView().Image().copy();
    EXPECT_NE(circled, plain) << "the selected unit's range circle";
    // The circle crosses the row of the unit at radius r from the cell's edges.
    const UnitRecord& u = s().Units[scene->selected];
    const int r = static_cast<int>(std::lround(42 * s().UnitClassTable[u.TIP].RangeRadius));
    const QPoint at = At({u.X, u.Y});
    EXPECT_NE(PixelAt(circled, at.x() - r, at.y() + 21), PixelAt(plain, at.x() - r, at.y() + 21));
    DrawRangeCircle(g(), scene->selected);
    EXPECT_EQ(battle->view.MapView().Image(), plain);

    DrawMiniMap(g());
    const QImage framed = battle->view.MiniMap().Image().copy();
    DrawMiniMapViewFrame(g(), s().ViewOriginX, s().ViewOriginY);
    const QImage unframed = battle->view.MiniMap().Image().copy();
    EXPECT_NE(framed, unframed);
    DrawMiniMapViewFrame(g(), s().ViewOriginX, s().ViewOriginY);
    EXPECT_EQ(battle->view.MiniMap().Image(), framed);
    // The frame covers the view's 18 cells at the mini-map's scale.
    const int sc = s().MiniMapScale, fx = sc * s().ViewOriginX, fy = sc * s().ViewOriginY;
    EXPECT_NE(PixelAt(framed, fx, fy + 5), PixelAt(unframed, fx, fy + 5));
    EXPECT_NE(PixelAt(framed, fx + 18 * sc - 1, fy + 5), PixelAt(unframed, fx + 18 * sc - 1, fy + 5));
    EXPECT_EQ(PixelAt(framed, fx + 18 * sc, fy + 5), PixelAt(unframed, fx + 18 * sc, fy + 5));
}

TEST_F(MapViewTest, MiniMapShowsLandPortsAndThePlayersUnits) {
    DrawMiniMap(g());
    const QImage mini = ThroughPng(battle->view.MiniMap().Image(), "minimap.png");
    ASSERT_EQ(s().MiniMapScale, 3);
    EXPECT_EQ(mini.size(), QSize(3 * 54, 3 * 48));
    EXPECT_EQ(battle->view.MiniMap().geometry(), QRect(760 + (200 - 162) / 2, (200 - 144) / 2 + 3, 162, 144));
    auto square = [&](int x, int y) { return PixelAt(mini, 3 * (x - 1) + 1, 3 * (y - 1) + 1); };
    // The player's ordinary port: its own cell navy, the ring around it silver.
    const Cell port = scene->portCell;
    EXPECT_EQ(square(port.x, port.y), kNavy);
    EXPECT_EQ(square(port.x - 1, port.y - 1), kSilver);
    EXPECT_EQ(square(port.x + 1, port.y + 1), kSilver);
    // Land in the tile set's colour (olive for "2"), open sea blue, player units navy.
    const Cell land = scene->coverLand[0];
    EXPECT_EQ(square(land.x, land.y), 0x808000u);
    EXPECT_EQ(square(scene->seaCell.x, scene->seaCell.y), kBlue);
    const UnitRecord& u = s().Units[scene->selected];
    EXPECT_EQ(square(u.X, u.Y), kNavy);
    // A major enemy port gets a yellow ring.
    for (int i = 1; i <= s().PortCount(); ++i)
        if (s().Ports[i].PortClass == 1 && s().Ports[i].Owner == OwnerComputer) {
            EXPECT_EQ(square(s().Ports[i].x, s().Ports[i].y), 0xFF0000u);
            EXPECT_EQ(square(s().Ports[i].x + 1, s().Ports[i].y), kYellow);
            break;
        }
    EXPECT_EQ(PixelAt(battle->form.GetCanvas().Image(), 760, 100), kNavy) << "the mini-map's background";
}

TEST_F(MapViewTest, StrategicViewShowsHalfSizedCellsOverBlue) {
    g().viewSwitchCaption = "TAC";
    DrawOverviewMap(g());
    const QImage view = ThroughPng(battle->view.MapView().Image(), "strategic.png");
    const Cell sea = scene->seaCell;
    const int i = sea.x - s().ViewOriginX, j = sea.y - s().ViewOriginY;
    platform::Bitmap expected(21, 21);
    expected.GetCanvas().StretchDraw(0, 0, 21, 21, p().SeaTileImages.Cell(5));
    EXPECT_TRUE(SameImage(Region(view, 21 * (i - 1), 21 * (j - 1), 21, 21), expected.Image()));
    // The selected unit's cell holds its half-sized picture, not plain sea.
    const UnitRecord& u = s().Units[scene->selected];
    const int ui = u.X - s().ViewOriginX, uj = u.Y - s().ViewOriginY;
    EXPECT_FALSE(SameImage(Region(view, 21 * (ui - 1), 21 * (uj - 1), 21, 21), expected.Image()));
}

TEST(MiniMapLayoutTest, ScaleAndPlaceFollowTheMapSize) {
    Game game{1u};
    BattleGraphics g(game);
    GameState& s = game.state;
    const struct {
        int w, h, scale, ox, oy;
    } cases[] = {{96, 96, 2, 4, 4},   {18, 18, 4, 64, 64}, {66, 66, 3, 1, 1},
                 {54, 48, 3, 19, 28}, {36, 24, 4, 28, 52}, {40, 40, 4, 20, 20} /* keeps the scale before */,
                 {72, 72, 2, 28, 28}, {50, 50, 2, 50, 50}};
    for (const auto& c : cases) {
        s.MapWidth = c.w;
        s.MapHeight = c.h;
        LayoutMiniMap(g);
        EXPECT_EQ(s.MiniMapScale, c.scale) << c.w;
        EXPECT_EQ(s.MiniMapOffsetX, c.ox) << c.w;
        EXPECT_EQ(s.MiniMapOffsetY, c.oy) << c.w;
    }
    s.MapWidth = s.MapHeight = 24;
    EXPECT_EQ(OverviewGridFor(s).cells, 25);
    EXPECT_EQ(OverviewGridFor(s).cellSize, 30);
    s.MapWidth = 48;
    EXPECT_EQ(OverviewGridFor(s).cellSize, 30) << "either side of 24";
    s.MapHeight = 48;
    EXPECT_EQ(OverviewGridFor(s).cells, 36);
}

// A bare game with a mini-map paint box of its own (white, larger than any frame).
struct MiniMapFixture {
    Game game{1u};
    BattleGraphics g{game};
    platform::PaintBox box{nullptr, 0, 0, 200, 200};
    explicit MiniMapFixture(int w, int h) {
        game.state.MapWidth = w;
        game.state.MapHeight = h;
        LayoutMiniMap(g);
        g.miniMap = &box;
        box.SetBounds(0, 0, 200, 200, Qt::white);
        box.Image().fill(Qt::white);
    }
    // Width of the figure on the top row of pixels.
    int FrameWidth() {
        int right = -1;
        for (int x = 0; x < 200; ++x)
            if (PixelAt(box.Image(), x, 0) != 0xFFFFFF) right = x;
        return right + 1;
    }
};

TEST(MiniMapFrameTest, FrameCoversTheVisibleWindowInEitherLook) {
    const struct {
        int w, h;
        const char* caption;
        int width;
    } cases[] = {
        {24, 24, "STR", 72},  {24, 24, "TAC", 101},  // round(1.4 x 4 x 18)
        {48, 24, "TAC", 101}, {36, 36, "TAC", 144}, {66, 66, "TAC", 108}, {66, 66, "STR", 54},
    };
    for (const auto& c : cases) {
        MiniMapFixture f(c.w, c.h);
        f.g.viewSwitchCaption = c.caption;
        DrawMiniMapViewFrame(f.g, 0, 0);
        EXPECT_EQ(f.FrameWidth(), c.width) << c.w << "x" << c.h << " " << c.caption;
        DrawMiniMapViewFrame(f.g, 0, 0);
        EXPECT_EQ(f.FrameWidth(), 0) << "drawn twice, the frame is gone";
    }
}

TEST(MiniMapFrameTest, UnitSquaresBySideAndSlot) {
    MiniMapFixture f(18, 18);  // scale 4
    GameState& s = f.game.state;
    const struct {
        UnitId id;
        int x;
        std::uint8_t vid;
    } units[] = {{PlayerUnitId(5), 2, 1},
                 {PlayerUnitId(95), 4, 1},
                 {RearHalfOf(PlayerUnitId(5)), 6, 1},
                 {ComputerUnitId(3), 8, 1},
                 {ComputerUnitId(4), 10, 0}};
    for (const auto& u : units) {
        s.MapGrid(u.x, 2) = u.id;
        s.Units[u.id].VID = u.vid;
    }
    auto square = [&](int x) { return PixelAt(f.box.Image(), 4 * (x - 1) + 1, 4 * 1 + 1); };
    s.FogOfWar = 1;
    DrawMiniMap(f.g);
    EXPECT_EQ(square(2), kNavy);
    EXPECT_EQ(square(4), kYellow) << "slots 91..99";
    EXPECT_EQ(square(6), kNavy) << "rear halves";
    EXPECT_EQ(square(8), kBlue) << "no computer unit under fog";
    s.FogOfWar = 0;
    DrawMiniMap(f.g);
    EXPECT_EQ(square(8), 0xFF0000u) << "a shown computer unit without fog";
    EXPECT_EQ(square(10), kBlue) << "a hidden one stays off";
    // A single cell: the unit part paints by side, whatever the full redraw did.
    s.FogOfWar = 1;
    DrawMiniMap(f.g);
    DrawMiniMapCell(f.g, 0, 0, 8, 2);
    EXPECT_EQ(square(8), 0xFF0000u);
    DrawMiniMapCell(f.g, 8, 2, 0, 0);
    EXPECT_EQ(square(8), kBlue) << "the terrain part repaints the cell";
}

TEST(MiniMapFrameTest, AtScaleFourAPortIsOneCellWithItsKindsOutline) {
    MiniMapFixture f(18, 18);
    GameState& s = f.game.state;
    s.MapGrid(3, 5) = 3900;   // own ordinary port
    s.MapGrid(6, 5) = 3800;   // enemy major port
    s.MapGrid(9, 5) = 4000;   // enemy ordinary port
    s.MapGrid(12, 5) = 3700;  // own major port
    s.Ports[0].x = 4;
    s.Ports[1].x = 3, s.Ports[1].y = 5;
    s.Ports[2].x = 6, s.Ports[2].y = 5;
    s.Ports[3].x = 9, s.Ports[3].y = 5;
    s.Ports[4].x = 12, s.Ports[4].y = 5;
    DrawMiniMap(f.g);
    const QImage& img = f.box.Image();
    const struct {
        int x;
        QRgb outline, fill;
    } cases[] = {{3, kSilver, kNavy},
                 {6, kYellow, 0xFF0000},
                 {9, kSilver, 0xFF0000},
                 {12, kYellow, kNavy},
                 {4, kBlue, kBlue} /* no ring at scale 4 */};
    for (const auto& c : cases) {
        EXPECT_EQ(PixelAt(img, 4 * (c.x - 1), 4 * 4), c.outline) << c.x;
        EXPECT_EQ(PixelAt(img, 4 * (c.x - 1) + 3, 4 * 4 + 3), c.outline) << c.x;
        EXPECT_EQ(PixelAt(img, 4 * (c.x - 1) + 1, 4 * 4 + 2), c.fill) << c.x;
    }
}

}  // namespace
}  // namespace kestrane
