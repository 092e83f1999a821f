// Terrain and unit drawing: which picture cells make a cell for each tile-code family, the move
// mark, corner pieces, unit pictures, icons and strength bars, the view test and the pause.
#include "drawing/cell_drawing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "battle/image_checks.h"
#include "state/unit_creation.h"
#include "support/default_mission.h"

namespace kestrane {
namespace {

using namespace testing_support;
using platform::PictureList;

// The top byte is zero because PixelAt gives colours without alpha: a cell filled with qRgb(1, 2,
// 3) is read below as 0x010203.
const QRgb kNavy = 0x000080, kAqua = 0x00FFFF, kRed = 0xFF0000, kYellow = 0xFFFF00;

// One battle serves the whole suite, so changes to its map and units carry over from test to test;
// SetUp puts back just the display options and the view caption. Tests draw into the shared
// CellBitmap, copy the result and compare it with a cell composed from the same picture lists, so
// they check which pictures are chosen and in what order, not the pictures themselves.
class CellDrawingTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        battle = new DefaultBattle;
        battle->SetUpScenario(65);
    }
    static void TearDownTestSuite() {
        delete battle;
        // UnitDrawingTest inherits this set-up and tear-down and runs as a suite of its own, so
        // the pointer is filled and released once for each suite.
        battle = nullptr;
    }
    void SetUp() override {
        g().options = DisplayOptions{};
        // With the jungle overlay on, green land pixels are replaced by a texture, and the land
        // cases would no longer match cells composed from the lists alone.
        g().options.JungleOverlay = 0;
        // The caption tells the drawing which view is on: with "STR" coverage is drawn as symbols
        // over the sea, with "TAC" the strategic sea cells are expected instead.
        g().viewSwitchCaption = "STR";
    }
    static BattleGraphics& g() { return battle->view.Graphics(); }
    static GameState& s() { return battle->game.state; }
    static GamePictures& p() { return g().pictures; }
    static const QImage& cell() { return p().CellBitmap.Image(); }

    // The expected cell: the given list cells drawn in order on a white cell.
    struct Layer {
        const PictureList* list;
        // Whole-cell pictures go at (0, 0); small ones such as a marker's unit icon give their own
        // place, for example (15, 26).
        int index, x = 0, y = 0;
    };
    // Later layers cover earlier ones, so the order in the list is part of the expectation: a
    // coverage symbol listed before the land must end up beneath it.
    static QImage Expected(std::initializer_list<Layer> layers) {
        platform::Bitmap b(42, 42);
        for (const Layer& l : layers) l.list->Draw(b.GetCanvas(), l.x, l.y, l.index);
        return b.Image().copy();
    }
    static QImage Drawn(std::uint16_t code, int x, int y) {
        // Some codes draw nothing at all, and the bitmap then keeps its former content. Starting
        // from white stops a picture of an earlier call from passing as this one's.
        p().CellBitmap.Image().fill(Qt::white);
        DrawTerrainCell(g(), code, x, y);
        // The bitmap is shared and the next drawing overwrites it, so callers that hold two
        // results at once need copies of their own.
        return cell().copy();
    }
    // A free open-sea cell of the map, far from the ships.
    static Cell OpenSea() {
        // Map coordinates start at 1. The scan goes row by row and takes the first cell where all
        // three layers are zero, so repeated calls give the same cell as long as those layers stay
        // unchanged.
        for (int y = 1; y <= s().MapHeight; ++y)
            for (int x = 1; x <= s().MapWidth; ++x)
                if (s().MapGrid(x, y) == 0 && s().MapFeatures(x, y) == 0 && s().GpM(x, y) == 0) return {x, y};
        return {};
    }
    static DefaultBattle* battle;
};
DefaultBattle* CellDrawingTest::battle = nullptr;

TEST_F(CellDrawingTest, OpenSeaTakesItsVariantByPositionOrThePlainCell) {
    const Cell c = OpenSea();
    // Nine neighbouring cells give each pair of remainders by 3 once, so all variants from 11 to
    // 19 are met wherever the block starts.
    for (int dx = 0; dx < 3; ++dx)
        for (int dy = 0; dy < 3; ++dy) {
            const int x = c.x + dx, y = c.y + dy;
            // The pattern repeats every three columns and rows. For x = 3, y = 2 the remainders
            // are 5 % 3 = 2 and 4 % 3 = 1, giving 11 + 2 + 3 = 16.
            const int variant = 11 + (x + 2) % 3 + 3 * ((y + 2) % 3);
            EXPECT_EQ(TerrainTileVariant(g(), x, y), variant);
        }
    EXPECT_TRUE(
        SameImage(Drawn(0, c.x, c.y), Expected({{&p().SeaTileImages, TerrainTileVariant(g(), c.x, c.y)}})));
    g().options.SeaVariants = 0;
    EXPECT_EQ(TerrainTileVariant(g(), c.x, c.y), 5);
    EXPECT_TRUE(SameImage(Drawn(0, c.x, c.y), Expected({{&p().SeaTileImages, 5}})));
    // Variants go back on first, so the plain cell 5 expected next can come only from the
    // strategic view and not from the option.
    g().options.SeaVariants = 1;
    g().viewSwitchCaption = "TAC";
    EXPECT_TRUE(SameImage(Drawn(0, c.x, c.y), Expected({{&p().SeaTileImages, 5}}))) << "strategic sea";
}

TEST_F(CellDrawingTest, EachFamilyDrawsItsPictureCells) {
    const Cell c = OpenSea();
    const int v = TerrainTileVariant(g(), c.x, c.y);
    const PictureList *sea = &p().SeaTileImages, *sym = &p().MapSymbolImages, *land = &p().LandImages,
                      *shade = &p().LandShadeImages, *tex = &p().TextureImages;
    // Nations count from 1 and the flag pictures from 0.
    const int player = s().PlayerNation - 1, computer = s().ComputerNation - 1;
    // Marker code 5500 has base 55, which LastSeenMarkerTile maps to class 50; that class supplies
    // the small icon.
    const int cruiserIcon = s().UnitClassTable[50].IconIndex;
    // The hundreds of a code give its base, the tens digit the coverage. Below 555 a base can be
    // overlay * 37 + texture: 44700 has base 447 = 12 * 37 + 3, so overlay 12 gives land cell 4
    // and texture 3 gives texture cell 2. From 555 on it is land: 56230 has base 562, land 7, with
    // coverage 3. Coverage 1 and 3 share symbol 14, 2 and 4 share symbol 15, and only land with
    // coverage 3 or 4 gets a shade here.
    const struct {
        const char* what;
        // Codes must fit 16 bits; the largest one here is (555 + 7) * 100 + 40 = 56240.
        std::uint16_t code;
        QImage want;
    } cases[] = {
        {"coverage 1", 10, Expected({{sea, v}, {sym, 14}})},
        {"coverage 2", 20, Expected({{sea, v}, {sym, 15}})},
        {"coverage 3", 30, Expected({{sea, v}, {sym, 14}})},
        {"coverage 4", 40, Expected({{sea, v}, {sym, 15}})},
        {"texture 7", 700, Expected({{sea, v}, {tex, 6}})},
        {"texture with coverage 3: no shade", 730, Expected({{sea, v}, {sym, 14}, {tex, 6}})},
        {"own major port and flag", 3700, Expected({{sea, v}, {sym, 0}, {&p().SmallFlagImages, player}})},
        {"enemy port and flag", 4000, Expected({{sea, v}, {sym, 3}, {&p().SmallFlagImages, computer}})},
        {"sector mark", 4200, Expected({{sea, v}, {sym, 5}})},
        {"cruiser marker", 5500,
         Expected({{sea, v}, {sym, 10}, {&p().EnemyUnitIconImages, cruiserIcon, 15, 26}})},
        {"unknown marker", 9000,
         Expected({{sea, v}, {&p().EnemyUnitIconImages, s().UnitClassTable[0].IconIndex, 15, 26}})},
        {"bare overlay 11", 11 * 37 * 100, Expected({{sea, v}, {land, 1}})},
        {"overlay 12 with texture 3", (12 * 37 + 3) * 100, Expected({{sea, v}, {land, 4}, {tex, 2}})},
        {"land 7", (555 + 7) * 100, Expected({{sea, v}, {land, 12}})},
        {"land 7 coverage 3", (555 + 7) * 100 + 30, Expected({{sea, v}, {sym, 14}, {land, 12}, {shade, 0}})},
        {"land 7 coverage 4", (555 + 7) * 100 + 40, Expected({{sea, v}, {sym, 15}, {land, 12}, {shade, 0}})},
    };
    for (const auto& k : cases) EXPECT_TRUE(SameImage(Drawn(k.code, c.x, c.y), k.want)) << k.what;

    // In the strategic view coverage replaces the sea cell instead of adding a symbol: codes 10
    // and 30 take sea cell 4, codes 20 and 40 take sea cell 3.
    g().viewSwitchCaption = "TAC";
    EXPECT_TRUE(SameImage(Drawn(10, c.x, c.y), Expected({{sea, 4}}))) << "strategic cover";
    EXPECT_TRUE(SameImage(Drawn(20, c.x, c.y), Expected({{sea, 3}}))) << "strategic sonar cover";
    EXPECT_TRUE(SameImage(Drawn(30, c.x, c.y), Expected({{sea, 4}}))) << "strategic air cover";
    EXPECT_TRUE(SameImage(Drawn(40, c.x, c.y), Expected({{sea, 3}})))
        << "sonar and air together show as sonar";
    // The land picture is unchanged, but the shade over it is cell 2 where the other view uses
    // cell 0.
    EXPECT_TRUE(
        SameImage(Drawn((555 + 7) * 100 + 30, c.x, c.y), Expected({{sea, 4}, {land, 12}, {shade, 2}})));
}

TEST_F(CellDrawingTest, HiddenCornerCountsDrawNothingAndTheMoveMarkIsTwoBoxes) {
    const Cell c = OpenSea();
    // The fill is a colour of the test's own, and Drawn is not used because it would whiten the
    // cell. Code 3700 would draw sea, port and flag; the units digit 5 of 3705 must suppress even
    // the sea.
    p().CellBitmap.Image().fill(qRgb(1, 2, 3));
    DrawTerrainCell(g(), 3705, c.x, c.y);
    EXPECT_EQ(PixelAt(cell(), 20, 20), 0x010203u) << "units digit 5: the bitmap keeps what it held";

    // Tens digit 5 is the move mark. The aqua at (22, 22) and the navy at (19, 19) and (21, 21)
    // tell the two boxes apart.
    const QImage marked = Drawn(50, c.x, c.y);
    EXPECT_EQ(PixelAt(marked, 22, 22), kAqua);
    EXPECT_EQ(PixelAt(marked, 21, 21), kNavy);
    EXPECT_EQ(PixelAt(marked, 19, 19), kNavy);
    // The mark ends before pixel 23: from there on the sea is the same as for code 0.
    EXPECT_TRUE(SameImage(Region(marked, 23, 23, 5, 5), Region(Drawn(0, c.x, c.y), 23, 23, 5, 5)));
}

TEST_F(CellDrawingTest, GreenLandPixelsTakeTheJungleTextureOfThePlace) {
    const Cell c = OpenSea();
    const std::uint16_t land = (555 + 7) * 100;
    // SetUp has switched the overlay off, so this drawing still holds the plain green and serves
    // as the mask for the textured one.
    const QImage plain = Drawn(land, c.x, c.y);
    g().options.JungleOverlay = 1;
    const QImage textured = Drawn(land, c.x, c.y);
    // The texture repeats every six cells in both directions. For x = 8, y = 3 the column is 13 %
    // 6 = 1 and the row 8 % 6 = 2, so the cell is 1 + 6 * 2 = 13.
    const QImage jungle = p().JungleImages.Cell((c.x + 5) % 6 + 6 * ((c.y + 5) % 6));
    int green = 0;
    for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 42; ++x) {
            // Only this exact green is replaced; every other pixel must come through unchanged.
            const bool isGreen = PixelAt(plain, x, y) == 0x008000;
            green += isGreen;
            EXPECT_EQ(PixelAt(textured, x, y), isGreen ? PixelAt(jungle, x, y) : PixelAt(plain, x, y))
                << x << "," << y;
        }
    EXPECT_GT(green, 0) << "the land picture should hold green to texture";
}

// Adds units to the cell tests by writing their records directly. The map grid at the chosen cell
// is not written, so OpenSea still finds the same cell after a unit has been placed there.
class UnitDrawingTest : public CellDrawingTest {
  protected:
    // A fresh player unit of the class on an open-sea cell.
    static UnitId Place(UnitId id, int classCode, int heading, int x, int y) {
        CreateUnit(battle->game, id, static_cast<std::uint8_t>(classCode), 0);
        UnitRecord& u = s().Units[id];
        // A unit with a nonzero X already stands on the map, so the tile it covers is given back
        // before it is moved; otherwise its code would stay in the grid at the old cell.
        if (u.X != 0) s().MapGrid(u.X, u.Y) = u.POZADINA;
        u.X = static_cast<std::uint8_t>(x);
        u.Y = static_cast<std::uint8_t>(y);
        // Zero is open sea, so the terrain drawn under the unit is the same as Drawn(0, x, y).
        u.POZADINA = 0;
        u.Heading = static_cast<std::uint8_t>(heading);
        // With VID 0 only the terrain would be drawn.
        u.VID = 1;
        u.Alive = 1;
        u.Selected = 0;
        return id;
    }
    static QImage DrawnUnit(UnitId id) {
        p().CellBitmap.Image().fill(Qt::white);
        DrawUnit(g(), id);
        return cell().copy();
    }
    // Counts boxes from x0 on and stops at the first gap or at the cell's edge. Both rows y and y
    // + 1 must be navy, so bars lying on rows 0 and 1 are not counted again when row 1 is asked
    // for.
    static int NavyBoxes(const QImage& img, int x0, int y, int pitch) {
        int n = 0;
        while (x0 + n * pitch < 42 && PixelAt(img, x0 + n * pitch, y) == kNavy &&
               PixelAt(img, x0 + n * pitch, y + 1) == kNavy)
            ++n;
        return n;
    }
    // Tests place their units in this same slot again and again, so each must set the fields it
    // depends on.
    static constexpr UnitId kSpare = PlayerIdBase + 80;
};

TEST_F(UnitDrawingTest, BarsAreCentredOnTheClassArmourAndCountTheArmourLeft) {
    const Cell c = OpenSea();
    const UnitId bb = Place(kSpare, 63, East, c.x, c.y);  // armour 10, pitch 4
    // The strip is centred on the class's ten boxes: (42 - 10 * 4) / 2 = 1. Centring on the seven
    // left would start it at (42 - 28) / 2 = 7, and the count from x = 1 would fail.
    s().Units[bb].oklop = 7;
    QImage img = DrawnUnit(bb);
    EXPECT_EQ(NavyBoxes(img, 1, 0, 4), 7);
    EXPECT_NE(PixelAt(img, 0, 0), kNavy);
    // An aircraft (pitch 3, width 2) drawn in between changes nothing for the next ship.
    const UnitId plane = Place(PlayerIdBase + 81, 80, North, c.x, c.y);
    s().Units[plane].oklop = 5;
    const QImage planeImg = DrawnUnit(plane);
    // Five boxes of pitch 3 take 15 pixels, so the strip starts at 27 / 2 = 13; pixels 13 and 14
    // are navy and 15 is the gap.
    const int planeX0 = (42 - 5 * 3) / 2;
    EXPECT_EQ(PixelAt(planeImg, planeX0, 0), kNavy);
    EXPECT_EQ(PixelAt(planeImg, planeX0 + 1, 0), kNavy);
    EXPECT_NE(PixelAt(planeImg, planeX0 + 2, 0), kNavy) << "aircraft boxes are 2 wide";
    EXPECT_TRUE(SameImage(DrawnUnit(bb), img));
}

TEST_F(UnitDrawingTest, TwoCellShipsCarryTheirBarsByHeading) {
    const Cell c = OpenSea();
    const UnitId front = Place(kSpare, 63, East, c.x + 1, c.y);
    const UnitId rear = Place(RearHalfOf(kSpare), 63, East, c.x, c.y);
    // The rear half has a picture set of its own, the one after its front's.
    s().Units[rear].BMP = static_cast<std::uint16_t>(s().Units[front].BMP + 1);
    s().Units[front].oklop = 10;
    s().Units[rear].oklop = 0;  // the rear half shows its front's armour
    // Depending on the heading, either the front or the rear half carries the bars, never both;
    // the row number is the top row of the boxes.
    const struct {
        int heading;
        int frontRow, rearRow;  // -1: no bars
    } cases[] = {{0, 0, -1}, {1, -1, 5}, {2, -1, 1}, {3, -1, 5},
                 {4, 0, -1}, {5, 3, -1}, {6, 0, -1}, {7, 3, -1}};
    for (const auto& k : cases) {
        s().Units[front].Heading = s().Units[rear].Heading = static_cast<std::uint8_t>(k.heading);
        const QImage f = DrawnUnit(front), r = DrawnUnit(rear);
        for (int y : {0, 1, 3, 5}) {
            // Ten boxes must be found on the expected row and on no other sampled row. For heading
            // 5 the front has them at row 3 but not at 0, 1 or 5; an expected row of -1 matches
            // none of the samples, so no row may show ten.
            EXPECT_EQ(NavyBoxes(f, 1, y, 4) == 10, y == k.frontRow)
                << "front, heading " << k.heading << " row " << y;
            EXPECT_EQ(NavyBoxes(r, 1, y, 4) == 10, y == k.rearRow)
                << "rear, heading " << k.heading << " row " << y;
        }
    }
}

TEST_F(UnitDrawingTest, PicturesIconsAndMarksOfUnits) {
    const Cell c = OpenSea();
    GamePictures& pics = p();
    // A radar shows its fixed picture cell and the north icon place whatever its heading.
    const UnitId radar = Place(kSpare, 108, South, c.x, c.y);
    // No armour means no bars that could cover the picture or the icon.
    s().Units[radar].oklop = 0;
    const QImage radarImg = DrawnUnit(radar);
    const int bmp = s().Units[radar].BMP;
    int checked = 0;
    // Each BMP number owns eight picture cells in a row. The unit heads South, yet cell 6 of its
    // eight is expected.
    EXPECT_EQ(CoveredPixelsMismatch(radarImg, 0, 0, pics.PlayerUnitImages.Cell(bmp * 8 + 6), &checked), 0);
    // Guards against a picture with next to nothing to compare, which would pass with no mismatch.
    EXPECT_GT(checked, 20);
    const QImage icon = pics.UnitIconImages.Cell(s().UnitClassTable[108].IconIndex);
    const QImage picture = pics.PlayerUnitImages.Cell(bmp * 8 + 6);
    int iconShown = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 14; ++x)
            if (IsWhite(picture.pixel(28 + x, 4 + y))) {
                EXPECT_EQ(PixelAt(radarImg, 28 + x, 4 + y), PixelAt(icon, x, y));
                ++iconShown;
            }
    EXPECT_GT(iconShown, 0);

    // A hidden unit is its terrain only.
    s().Units[radar].VID = 0;
    EXPECT_TRUE(SameImage(DrawnUnit(radar), Drawn(0, c.x, c.y)));

    // Selection mark, and the icons of acted and of computer units.
    const UnitId ship = Place(kSpare, 43, East, c.x, c.y);
    s().Units[ship].Selected = 1;
    QImage img = DrawnUnit(ship);
    // The mark sits in the top left corner, yellow outside and navy within, and has ended by pixel
    // 6.
    EXPECT_EQ(PixelAt(img, 0, 0), kYellow);
    EXPECT_EQ(PixelAt(img, 3, 3), kNavy);
    EXPECT_NE(PixelAt(img, 6, 6), kYellow);
    // Selection comes off before Done goes on, so that the next drawing shows the effect of Done
    // alone.
    s().Units[ship].Selected = 0;
    s().Units[ship].Done = 1;
    img = DrawnUnit(ship);
    const int iconIndex = s().UnitClassTable[43].IconIndex;
    const QImage unitPicture = pics.PlayerUnitImages.Cell(s().Units[ship].BMP * 8 + East);
    const QImage done = pics.DoneUnitIconImages.Cell(iconIndex);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 14; ++x)
            if (IsWhite(unitPicture.pixel(13 + x, 3 + y))) {
                EXPECT_EQ(PixelAt(img, 13 + x, 3 + y), PixelAt(done, x, y)) << x << "," << y;
            }
    // A sonar class gets a yellow box under its icon where the picture leaves it free.
    int yellow = 0;
    // The icon starts at (13, 3) and is 10 rows high, so rows 13 and 14 lie directly beneath it.
    for (int y = 13; y < 15; ++y)
        for (int x = 14; x < 20; ++x)
            if (IsWhite(unitPicture.pixel(x, y))) {
                EXPECT_EQ(PixelAt(img, x, y), kYellow) << x << "," << y;
                ++yellow;
            }
    EXPECT_GT(yellow, 0);
    // Place itself does not write Done and the battle is shared, so the flag is cleared for
    // whichever test uses the slot next.
    s().Units[ship].Done = 0;
}

TEST_F(UnitDrawingTest, AShipsClassIconStandsWhereItsHeadingPutsIt) {
    const Cell c = OpenSea();
    // The coordinates are the icon's top left corner in the cell; East and West share one place,
    // and the other headings listed each have their own.
    const struct {
        int heading, x, y;
    } cases[] = {{East, 13, 3}, {South, 28, 30}, {West, 13, 3}, {North, 28, 4}, {1, 28, 8}, {3, 28, 26}};
    for (const auto& k : cases) {
        SCOPED_TRACE("heading " + std::to_string(k.heading));
        const UnitId ship = Place(kSpare, 43, k.heading, c.x, c.y);
        s().Units[ship].oklop = 0;  // no bars over the icon
        const QImage img = DrawnUnit(ship);
        const QImage picture = p().PlayerUnitImages.Cell(s().Units[ship].BMP * 8 + k.heading);
        const QImage icon = p().UnitIconImages.Cell(s().UnitClassTable[43].IconIndex);
        int shown = 0, differing = 0;
        for (int y = 0; y < icon.height() && k.y + y < 42; ++y)
            for (int x = 0; x < icon.width() && k.x + x < 42; ++x)
                if (IsWhite(picture.pixel(k.x + x, k.y + y)) && !IsWhite(icon.pixel(x, y))) {
                    ++shown;
                    differing += PixelAt(img, k.x + x, k.y + y) != PixelAt(icon, x, y);
                }
        EXPECT_GT(shown, 5) << "some of the icon shows beside the picture";
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(UnitDrawingTest, ComputerBarsAreRed) {
    const Cell c = OpenSea();
    const UnitId id = ComputerUnitId(90);
    CreateUnit(battle->game, id, 43, 0);
    UnitRecord& u = s().Units[id];
    // Same steps as in Place: the tile under the unit's former cell is restored before the unit
    // moves.
    if (u.X != 0) s().MapGrid(u.X, u.Y) = u.POZADINA;
    u.X = static_cast<std::uint8_t>(c.x);
    u.Y = static_cast<std::uint8_t>(c.y);
    u.POZADINA = 0;
    u.VID = 1;
    u.Heading = East;
    u.oklop = 5;
    const QImage img = DrawnUnit(id);
    // Armour 5 at pitch 4 makes a strip of 20 pixels, which starts at x = 11.
    EXPECT_EQ(PixelAt(img, (42 - 20) / 2, 0), kRed);
    // The bars lie on rows 0 and 1, so the picture is compared from row 2 down.
    EXPECT_EQ(CoveredPixelsMismatch(img, 0, 2, p().ComputerUnitImages.Cell(u.BMP * 8).copy(0, 2, 42, 40)), 0);
}

TEST(CellRulesTest, ViewTestPrimaryIdsAndMarkerTable) {
    GameState s;
    s.ViewOriginX = 10;
    s.ViewOriginY = 20;
    // Both ends count: from origin (10, 20) the view takes columns 10 to 28 and rows 20 to 38,
    // that is origin to origin + 18. The failing cells below lie one step outside.
    EXPECT_TRUE(IsCellInView(s, 10, 20)) << "the column left of and the row above the window count";
    EXPECT_TRUE(IsCellInView(s, 28, 38));
    EXPECT_FALSE(IsCellInView(s, 9, 25));
    EXPECT_FALSE(IsCellInView(s, 29, 25));
    EXPECT_FALSE(IsCellInView(s, 15, 39));

    // The ids stand at the ends of the ranges: 1 to 99 and 201 to 299 above 60000 are primary,
    // while the round hundreds and the ids just after 60100 and 60300 are not.
    for (unsigned id : {60001u, 60099u, 60201u, 60299u}) EXPECT_TRUE(IsPrimaryUnitId(id)) << id;
    for (unsigned id : {60000u, 60100u, 60101u, 60200u, 60300u, 60301u})
        EXPECT_FALSE(IsPrimaryUnitId(id)) << id;

    // The base is the tile code divided by 100. Bases 43 and 77 lie just outside the markers and
    // give picture -1 with class 0, which is why code 9000 above shows class 0's icon without a
    // symbol.
    const struct {
        int base, picture, cls;
    } markers[] = {{44, 7, 1},  {49, 8, 16},  {55, 10, 50}, {66, 11, 78},
                   {71, 8, 18}, {76, 11, 74}, {43, -1, 0},  {77, -1, 0}};
    for (const auto& m : markers) {
        EXPECT_EQ(LastSeenMarkerTile(m.base).picture, m.picture) << m.base;
        EXPECT_EQ(LastSeenMarkerTile(m.base).classCode, m.cls) << m.base;
    }
}

TEST(CellRulesTest, DelayWaitsTheTimeLessFifteenMilliseconds) {
    using Clock = std::chrono::steady_clock;
    auto elapsed = [](int ms) {
        const auto t0 = Clock::now();
        DelayMs(ms);
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count();
    };
    // Requests under 15 ms, negative ones included, must return at once; 80 ms leaves 80 - 15 =
    // 65. No upper limit is checked for that one, as a busy machine can stretch a wait.
    EXPECT_LT(elapsed(10), 5);
    EXPECT_LT(elapsed(-3), 5);
    EXPECT_GE(elapsed(80), 65);
}

}  // namespace
}  // namespace kestrane
