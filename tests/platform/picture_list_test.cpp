// Picture lists: cutting sheets at their pitch, drawing by index, white transparency.
#include "platform/picture_list.h"

#include <gtest/gtest.h>

namespace kestrane::platform {
namespace {

constexpr int kCell = 4;
// One pixel more than the cell, for the separating line.
constexpr int kPitch = kCell + 1;

// A different colour for each index and never pure white or black for the few cells used here, so
// it cannot be confused with the corner pixel or the lines. Index 1 gives (20, 245, 3).
QRgb CellColour(int i) {
    return qRgb(10 * (i + 1), 255 - 10 * i, 3 * i);
}

// cols x rows cells of kCell pixels, a black separating line after each; one white corner pixel.
QImage Sheet(int cols, int rows) {
    QImage sheet(cols * kPitch, rows * kPitch, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            int i = r * cols + c;
            for (int y = 0; y < kCell; ++y)
                for (int x = 0; x < kCell; ++x) sheet.setPixel(c * kPitch + x, r * kPitch + y, CellColour(i));
            // Written after the cell is filled, or the fill would cover it.
            sheet.setPixel(c * kPitch, r * kPitch, qRgb(255, 255, 255));
        }
    return sheet;
}

// Both opposite corners of each cell are checked. With a wrong pitch the cut would drift, and the
// white corner or the cell's own colour would no longer be in place. Index 4, for example, is
// column 1 of row 1 and starts at (5, 5).
TEST(PictureList, SheetIsCutRowByRowAtItsPitch) {
    PictureList list(kCell, kCell, false);
    list.AppendSheet(Sheet(3, 2), 3, 2, kPitch, kPitch);
    ASSERT_EQ(list.Count(), 6);
    for (int i = 0; i < 6; ++i) {
        const QImage& cell = list.Cell(i);
        ASSERT_EQ(cell.size(), QSize(kCell, kCell));
        EXPECT_EQ(cell.pixel(kCell - 1, kCell - 1), CellColour(i)) << i;
        EXPECT_EQ(cell.pixel(0, 0), qRgb(255, 255, 255)) << i;
    }
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(PictureList, CellReachingPastTheSheetIsPaddedWithTheBlankCell) {
    PictureList list(kCell, kCell, false);
    // The sheet is 5x5, so a cut at (2, 2) finds only three of its four columns and rows. Cell
    // pixel (3, 3) would be sheet pixel (5, 5), just outside, and takes the blank colour.
    list.AppendCut(Sheet(1, 1), 2, 2, QColor(1, 2, 3));
    EXPECT_EQ(list.Cell(0).pixel(0, 0), CellColour(0));
    EXPECT_EQ(list.Cell(0).pixel(3, 3), qRgb(1, 2, 3));
}

TEST(PictureList, CellCutOverABackgroundShowsItOnlyPastTheSheet) {
    QImage background(kCell, kCell, QImage::Format_RGB32);
    // Each background pixel holds its own coordinates, so the checks can tell which one was
    // copied.
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) background.setPixel(x, y, qRgb(x, y, 7));
    PictureList list(kCell, kCell, true);
    list.AppendCutOver(Sheet(1, 1), 2, 2, background);
    EXPECT_EQ(list.Cell(0).pixel(0, 0), CellColour(0));
    EXPECT_EQ(list.Cell(0).pixel(1, 1), CellColour(0));
    // This is sheet pixel (4, 5), below the last row; (3, 0) in the next check is (5, 2), right of
    // the last column.
    EXPECT_EQ(list.Cell(0).pixel(2, 3), qRgb(2, 3, 7)) << "the background's own pixel, not a fill";
    EXPECT_EQ(list.Cell(0).pixel(3, 0), qRgb(3, 0, 7));
}

TEST(PictureList, TransparentListLetsPureWhiteShowTheSurface) {
    const QColor ground(7, 7, 7);
    for (bool transparent : {true, false}) {
        PictureList list(kCell, kCell, transparent);
        list.AppendSheet(Sheet(2, 1), 2, 1, kPitch, kPitch);
        Bitmap b(10, 10, ground);
        // Cell 1 covers pixels 3 to 6. Its white corner falls on (3, 3), the only place where the
        // two modes differ, and (7, 7) lies just outside.
        ASSERT_TRUE(list.Draw(b.GetCanvas(), 3, 3, 1));
        EXPECT_EQ(b.Image().pixel(3, 3), transparent ? ground.rgb() : qRgb(255, 255, 255));
        EXPECT_EQ(b.Image().pixel(4, 3), CellColour(1));
        EXPECT_EQ(b.Image().pixel(7, 7), ground.rgb());
    }
}

TEST(PictureList, OpaqueCopyOfATransparentListCopiesWhite) {
    PictureList source(kCell, kCell, true);
    source.AppendSheet(Sheet(2, 1), 2, 1, kPitch, kPitch);
    PictureList opaque(kCell, kCell, true);
    opaque.SetTransparent(false);
    // Cell returns the stored picture with its white intact, since transparency is applied only
    // when drawing. The copy can therefore show white that the source list would leave out.
    for (int i = 0; i < source.Count(); ++i) opaque.Append(source.Cell(i));
    Bitmap b(4, 4, Qt::black);
    opaque.Draw(b.GetCanvas(), 0, 0, 0);
    EXPECT_EQ(b.Image().pixel(0, 0), qRgb(255, 255, 255));
}

TEST(PictureList, IndexOutsideTheListDrawsNothing) {
    PictureList list(kCell, kCell, false);
    list.AppendSheet(Sheet(1, 1), 1, 1, kPitch, kPitch);
    Bitmap b(4, 4, Qt::black);
    const QImage before = b.Image().copy();
    // With one cell the valid index is 0, so 1 tests the upper limit and -1 the lower one. Both
    // return false and leave the surface as it was.
    EXPECT_FALSE(list.Draw(b.GetCanvas(), 0, 0, 1));
    EXPECT_FALSE(list.Draw(b.GetCanvas(), 0, 0, -1));
    EXPECT_EQ(b.Image(), before);
    // Reading a cell outside the list gives a null image instead of an error.
    EXPECT_TRUE(list.Cell(5).isNull());
}

}  // namespace
}  // namespace kestrane::platform
