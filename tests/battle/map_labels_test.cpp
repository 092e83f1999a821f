// Map labels: alignment, colours, and the pieces and feature codes of a labelled region.
#include "drawing/map_labels.h"

#include <gtest/gtest.h>

#include "battle/image_checks.h"
#include "support/default_mission.h"

namespace kestrane {
namespace {

using namespace testing_support;

// Positions 0 to 7 run clockwise from the top centre and 8 is the middle of the run. The run here
// is two cells of 42 pixels, so 84 wide; text at a border keeps 3 pixels clear, hence 84 - 53 = 31
// for a text 50 wide.
TEST(MapLabelsTest, TextsAreAlignedInTheirRunOfCells) {
    const struct {
        int position, x, y;
    } cases[] = {
        {8, (84 - 50) / 2, (42 - 14) / 2},
        {0, (84 - 50) / 2, 3},
        {1, 84 - 53, 3},
        {2, 84 - 53, (42 - 14) / 2},
        {3, 84 - 53, 42 - 17},
        {4, (84 - 50) / 2, 42 - 17},
        {5, 3, 42 - 17},
        {6, 3, 14},
        {7, 3, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AlignInCellX(50, 2, c.position), c.x) << c.position;
        EXPECT_EQ(AlignInCellY(14, c.position), c.y) << c.position;
    }
    // (42 - 45) / 2 is -1 because integer division drops the fraction towards zero; rounding down
    // would give -2.
    EXPECT_EQ(AlignInCellX(45, 1, 8), -1) << "a text wider than its run is centred over it";
}

// Owners 0 to 3 have fixed colours, so the black passed in must not come back; owner 4 has none
// and returns the given colour.
TEST(MapLabelsTest, OwnerColoursWithTheirDefault) {
    EXPECT_EQ(OwnerColour(0, Qt::black), QColor(192, 192, 192));
    EXPECT_EQ(OwnerColour(1, Qt::black), QColor(0, 0, 255));
    EXPECT_EQ(OwnerColour(2, Qt::black), QColor(255, 0, 0));
    EXPECT_EQ(OwnerColour(3, Qt::black), QColor(0, 255, 255));
    EXPECT_EQ(OwnerColour(4, Qt::green), QColor(Qt::green));
}

class LabelRegionTest : public ::testing::Test {
  protected:
    void SetUp() override { StartUpInitialisation(game, DefaultDataRoot()); }
    int CellsOf(const std::string& text, int size, bool italic) {
        platform::Bitmap b(10, 10);
        platform::FontSpec f = platform::FontSpec::Points("ARIAL", size, true);
        f.Italic = italic;
        b.GetCanvas().SetFont(f);
        // Cells a text needs: 40 pixels give 41 / 42 + 1 = 1, while 41 already give 2. The
        // expected piece numbers below rest on this count.
        return (b.GetCanvas().TextWidth(text) + 1) / 42 + 1;
    }
    Game game{1u};
    GamePictures pictures;
};

TEST_F(LabelRegionTest, ARegionWithoutLabelsMakesAnEmptyListAndTouchesNoCell) {
    // A feature code and a picture are put in beforehand, so that emptying the list and leaving
    // the cell alone both show.
    game.state.MapFeatures(5, 5) = 912;
    pictures.MapLabelImages.Append(QImage(42, 42, QImage::Format_RGB32));
    for (int region : {0, 2, 18}) {
        DrawMapLabels(game, pictures, region);
        EXPECT_EQ(pictures.MapLabelImages.Count(), 0);
    }
    EXPECT_EQ(game.state.MapFeatures(5, 5), 912);
}

TEST_F(LabelRegionTest, PiecesAreNumberedInTableOrderAndHungOnTheirCells) {
    DrawMapLabels(game, pictures, 6);
    const GameState& s = game.state;
    // Sicily, Sardinia, Corsica and Yugoslavia come before "Vis".
    const int before = CellsOf("S  i  c  i  l  y", 13, false) + CellsOf("S a r d i n i a", 13, false) +
                       CellsOf("C o r s i c a", 13, false) + CellsOf("Y u g o s l a v i a", 12, false);
    // Vis must fit one cell, or the check that the cell to its right stays 0 would not hold.
    EXPECT_EQ(CellsOf("Vis", 9, false), 1);
    // Codes are 900 plus the piece's index from 0, so the number of pieces before Vis is its own
    // index.
    EXPECT_EQ(s.MapFeatures(31, 6), 900 + before);
    EXPECT_EQ(s.MapFeatures(32, 6), 0) << "a short label covers one cell";
    EXPECT_EQ(s.MapFeatures(21, 35), 900) << "the first label's first piece";

    int total = 0;
    const int sicily = CellsOf("S  i  c  i  l  y", 13, false);
    // A label's pieces lie left to right on neighbouring cells of one row, with codes rising by
    // one.
    for (int k = 0; k < sicily; ++k) EXPECT_EQ(s.MapFeatures(21 + k, 35), 900 + k);
    total = pictures.MapLabelImages.Count();
    EXPECT_GT(total, 19);
    EXPECT_TRUE(pictures.MapLabelImages.Transparent());

    // Land names silver, sea names aqua, each with a black shadow; the rest of a piece is white.
    auto colours = [&](int piece, QRgb want) {
        const QImage cell = pictures.MapLabelImages.Cell(piece);
        int coloured = 0, shadow = 0, other = 0;
        for (int y = 0; y < 42; ++y)
            for (int x = 0; x < 42; ++x) {
                const QRgb p = PixelAt(cell, x, y);
                // Colours are compared without alpha, so the wanted colour is masked to 24 bits
                // too.
                if (p == want)
                    ++coloured;
                else if (p == 0)
                    ++shadow;
                else if (!IsWhite(p))
                    ++other;
            }
        EXPECT_GT(coloured, 10) << piece;
        EXPECT_GT(shadow, 5) << piece;
        // Blended edge pixels would be counted here, so zero also means the letters are drawn
        // without smoothing.
        EXPECT_EQ(other, 0) << piece;
    };
    colours(s.MapFeatures(31, 6) - 900, qRgb(192, 192, 192) & 0xFFFFFF);  // Vis
    colours(s.MapFeatures(19, 40) - 900, qRgb(0, 255, 255) & 0xFFFFFF);   // Strait of Sicily
}

TEST_F(LabelRegionTest, SeaNamesAreWrittenInItalicsAndLandNamesUpright) {
    DrawMapLabels(game, pictures, 6);
    // The first piece of a centred label as it looks in the upright or the italic face.
    auto firstPiece = [](const std::string& text, int size, QColor colour, bool italic) {
        platform::FontSpec font = platform::FontSpec::Points("ARIAL", size, true);
        font.Italic = italic;
        // Smoothing has to be off, or blended edges would differ from the stored piece.
        font.Smooth = false;
        platform::Bitmap measure(10, 10);
        measure.GetCanvas().SetFont(font);
        const int w = measure.GetCanvas().TextWidth(text), h = measure.GetCanvas().TextHeight(text);
        // The same cell count as in CellsOf, since the width of the run decides where the centred
        // text starts.
        const int n = (w + 1) / 42 + 1;
        platform::Bitmap strip(42 * n, 42);
        platform::Canvas& c = strip.GetCanvas();
        c.SetBrushColor(Qt::white);
        c.FillRect(0, 0, 42 * n, 42);
        c.SetBrushStyle(platform::BrushStyle::Clear);
        // Placement comes from the same helpers that the alignment test checks with numbers, so
        // this comparison is about the typeface.
        const int x0 = AlignInCellX(w, n, 8), y0 = AlignInCellY(h, 8);
        font.Color = Qt::black;
        c.SetFont(font);
        // The shadow goes first, one pixel right and down; drawn second it would cover parts of
        // the coloured letters.
        c.TextOut(x0 + 1, y0 + 1, text);
        font.Color = colour;
        c.SetFont(font);
        c.TextOut(x0, y0, text);
        // Only the first cell is compared, even where the label runs over several.
        return strip.Image().copy(0, 0, 42, 42);
    };
    const struct {
        const char* text;
        int size, x, y;
        QColor colour;
        bool italic;
    } cases[] = {
        {"Strait of Sicily", 9, 19, 40, QColor(0, 255, 255), true},
        {"Vis", 9, 31, 6, QColor(192, 192, 192), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QImage piece = pictures.MapLabelImages.Cell(game.state.MapFeatures(c.x, c.y) - 900);
        EXPECT_TRUE(SameImage(piece, firstPiece(c.text, c.size, c.colour, c.italic)));
        // The opposite face must differ, otherwise the match above would say nothing about
        // italics.
        EXPECT_FALSE(SameImage(piece, firstPiece(c.text, c.size, c.colour, !c.italic)));
    }
}

}  // namespace
}  // namespace kestrane
