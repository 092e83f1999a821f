// Canvas: pen modes that undo themselves, the class library's pixel conventions, text fonts,
// picture drawing.
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <random>

namespace kestrane::platform {
namespace {

// Draws on small bitmaps and compares single pixels or whole images with the values the drawing
// rules give. The tests follow one path: make a Bitmap, set pen, brush or font on its Canvas,
// draw, then read the pixels back through Image(). Canvas settings persist between calls, so the
// order of the setters and the drawing matters. Boxes are given as left, top, right, bottom with
// the last two excluded, and many checks look at the last pixel inside and the first one outside.
// The generator here has a fixed seed, so each run gets the same noise.
QImage Noise(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    std::mt19937 rng(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, 0xFF000000u | (rng() & 0xFFFFFFu));
    return img;
}

// The match is exact, with no tolerance, so it suits solid colours but not blended edges. Both
// sides carry a full alpha byte, as the bitmap holds 32-bit RGB.
bool IsColour(const Bitmap& b, int x, int y, QColor c) {
    return b.Image().pixel(x, y) == c.rgb();
}

struct Figure {
    const char* name;
    BrushStyle brush;
    int penWidth;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*draw)(Canvas&);
};

// The figures include awkward cases: a 3 pixel pen along the bitmap's own border, and an ellipse
// that starts at x = -10 and is cut off at the left edge.
const Figure kFigures[] = {
    {"rectangle, clear brush", BrushStyle::Clear, 1, [](Canvas& c) { c.Rectangle(5, 5, 40, 30); }},
    {"rectangle, solid brush", BrushStyle::Solid, 1, [](Canvas& c) { c.Rectangle(3, 4, 50, 45); }},
    {"wide rectangle", BrushStyle::Clear, 3, [](Canvas& c) { c.Rectangle(0, 0, 60, 60); }},
    {"ellipse, clear brush", BrushStyle::Clear, 1, [](Canvas& c) { c.Ellipse(-10, 2, 55, 58); }},
    {"ellipse, solid brush", BrushStyle::Solid, 1, [](Canvas& c) { c.Ellipse(8, 8, 40, 33); }},
    {"lines", BrushStyle::Solid, 1,
     [](Canvas& c) {
         // The figure must set its own start. Without this MoveTo the second drawing would begin
         // at (2, 59), where the first ended, and would not cover the same pixels.
         c.MoveTo(1, 1);
         c.LineTo(50, 37);
         c.LineTo(2, 59);
     }},
};

TEST(CanvasPenModes, InvertingFiguresDrawnTwiceRestoreEveryPixel) {
    for (PenMode mode : {PenMode::Xor, PenMode::NotXor}) {
        for (const Figure& f : kFigures) {
            SCOPED_TRACE(f.name);
            Bitmap b;
            b.Assign(Noise(60, 60));
            // copy() gives the image its own pixels, so it stays as it was while the bitmap is
            // drawn on.
            const QImage before = b.Image().copy();
            Canvas& c = b.GetCanvas();
            c.SetPenMode(mode);
            c.SetPenColor(QColor(255, 0, 0));
            c.SetBrushColor(QColor(0, 0, 255));
            c.SetBrushStyle(f.brush);
            c.SetPenWidth(f.penWidth);
            f.draw(c);
            // Guards the check after it: a figure that drew nothing would also leave the bitmap
            // equal to its earlier state.
            EXPECT_NE(b.Image(), before);
            f.draw(c);
            EXPECT_EQ(b.Image(), before);
        }
    }
}

TEST(CanvasPenModes, NotXorWithBlackInvertsAndXorCombinesColours) {
    Bitmap b(10, 10, QColor(10, 200, 30));
    Canvas& c = b.GetCanvas();
    c.SetBrushStyle(BrushStyle::Clear);
    c.SetPenColor(Qt::black);
    c.SetPenMode(PenMode::NotXor);
    c.Rectangle(0, 0, 5, 5);
    // NotXor with black (0) inverts each channel: 255 - 10 = 245, 255 - 200 = 55, 255 - 30 = 225.
    EXPECT_TRUE(IsColour(b, 0, 0, QColor(245, 55, 225)));
    EXPECT_TRUE(IsColour(b, 2, 2, QColor(10, 200, 30))) << "a clear brush leaves the inside";
    c.SetPenColor(QColor(255, 0, 0));
    c.SetPenMode(PenMode::Xor);
    // Starts at (5, 5), which the first rectangle excluded, so it works on the untouched ground
    // colour.
    c.Rectangle(5, 5, 10, 10);
    // Xor with (255, 0, 0) changes red alone: 10 xor 255 = 245, while green and blue are combined
    // with 0 and stay at 200 and 30.
    EXPECT_TRUE(IsColour(b, 9, 9, QColor(245, 200, 30)));
}

TEST(CanvasConventions, RectangleCoversUpToButExcludingItsRightAndBottom) {
    Bitmap b(20, 20, Qt::white);
    Canvas& c = b.GetCanvas();
    c.SetPenColor(QColor(255, 0, 0));
    c.SetBrushColor(QColor(0, 0, 255));
    // Columns 2 to 6 and rows 3 to 8 are covered, 5 x 6 pixels. The outline takes the outermost
    // ones, which leaves columns 3 to 5 and rows 4 to 7 to the brush.
    c.Rectangle(2, 3, 7, 9);
    const QColor red(255, 0, 0), blue(0, 0, 255), white(Qt::white);
    for (int x = 2; x <= 6; ++x) {
        EXPECT_TRUE(IsColour(b, x, 3, red)) << x;
        EXPECT_TRUE(IsColour(b, x, 8, red)) << x;
        EXPECT_TRUE(IsColour(b, x, 9, white)) << x;
    }
    for (int y = 3; y <= 8; ++y) {
        EXPECT_TRUE(IsColour(b, 2, y, red)) << y;
        EXPECT_TRUE(IsColour(b, 6, y, red)) << y;
        EXPECT_TRUE(IsColour(b, 7, y, white)) << y;
    }
    for (int y = 4; y <= 7; ++y)
        for (int x = 3; x <= 5; ++x) EXPECT_TRUE(IsColour(b, x, y, blue)) << x << "," << y;
}

TEST(CanvasConventions, FillRectAndEllipseStayInsideTheirBox) {
    Bitmap b(20, 20, Qt::white);
    Canvas& c = b.GetCanvas();
    c.SetBrushColor(QColor(0, 128, 0));
    // Covers columns 4 to 7 and rows 4 to 5, so (7, 5) is the last filled pixel.
    c.FillRect(4, 4, 8, 6);
    EXPECT_TRUE(IsColour(b, 4, 4, QColor(0, 128, 0)));
    EXPECT_TRUE(IsColour(b, 7, 5, QColor(0, 128, 0)));
    EXPECT_TRUE(IsColour(b, 8, 5, Qt::white));
    EXPECT_TRUE(IsColour(b, 7, 6, Qt::white));

    Bitmap e(20, 20, Qt::white);
    e.GetCanvas().SetPenColor(Qt::black);
    e.GetCanvas().SetBrushStyle(BrushStyle::Clear);
    e.GetCanvas().Ellipse(0, 0, 11, 11);
    // The rows in which the curve touches its box are not fixed here; one black pixel anywhere in
    // column 0 and in column 10 is enough.
    bool leftEdge = false, rightEdge = false;
    for (int y = 0; y < 20; ++y) {
        leftEdge |= IsColour(e, 0, y, Qt::black);
        rightEdge |= IsColour(e, 10, y, Qt::black);
        EXPECT_TRUE(IsColour(e, 11, y, Qt::white)) << y;
        // The arguments are swapped, so y runs along row 11 and the same loop checks the bottom
        // side.
        EXPECT_TRUE(IsColour(e, y, 11, Qt::white)) << y;
    }
    EXPECT_TRUE(leftEdge && rightEdge);
}

TEST(CanvasConventions, LineToStopsBeforeItsEndPointAndMovesThePen) {
    Bitmap b(20, 20, Qt::white);
    Canvas& c = b.GetCanvas();
    c.SetPenColor(Qt::black);
    c.MoveTo(1, 1);
    c.LineTo(5, 1);
    for (int x = 1; x <= 4; ++x) EXPECT_TRUE(IsColour(b, x, 1, Qt::black)) << x;
    EXPECT_TRUE(IsColour(b, 5, 1, Qt::white));
    // The pen rests on the end point although that pixel is not drawn. This lets joined lines draw
    // each corner once, which matters in the inverting modes, where a second drawing would undo
    // the first.
    EXPECT_EQ(c.PenPos(), QPoint(5, 1));
    c.LineTo(5, 6);  // continues from the pen position and now covers (5, 1)
    for (int y = 1; y <= 5; ++y) EXPECT_TRUE(IsColour(b, 5, y, Qt::black)) << y;
    EXPECT_TRUE(IsColour(b, 5, 6, Qt::white));
    c.MoveTo(10, 10);
    c.LineTo(14, 14);
    EXPECT_TRUE(IsColour(b, 13, 13, Qt::black));
    EXPECT_TRUE(IsColour(b, 14, 14, Qt::white));
}

TEST(CanvasText, FontsMapOntoLiberationAndSizesFollowTheLayout) {
    struct Case {
        const char* name;
        const char* family;
    };
    for (Case k : {Case{"CURIER NEW", "Liberation Mono"}, Case{"Courier New", "Liberation Mono"},
                   Case{"MS Sans Serif", "Liberation Sans"}, Case{"Small Fonts", "Liberation Sans"},
                   Case{"Tahoma", "Liberation Sans"}, Case{"Arial", "Liberation Sans"},
                   Case{"Times New Roman", "Liberation Serif"}}) {
        // QFontInfo reports the font actually found and not the one asked for, so the Liberation
        // fonts must be installed for this to pass.
        EXPECT_EQ(QFontInfo(FontSpec::Pixels(k.name, 12).ToQFont()).family().toStdString(), k.family)
            << k.name;
    }
    // The expected sizes are points x 96 / 72, rounded: 8 gives 10.67 and so 11, 13 gives 17.33
    // and so 17, and 12 gives exactly 16.
    EXPECT_EQ(PointsToPixels(8), 11);
    EXPECT_EQ(PointsToPixels(9), 12);
    EXPECT_EQ(PointsToPixels(13), 17);
    EXPECT_EQ(FontSpec::Points("Arial", 12).PixelSize, 16);
}

TEST(CanvasText, TextIsDrawnInItsColourOverASolidOrClearBrush) {
    // Smoothed text blends its edges between its colour and the ground; unsmoothed text (for
    // pictures whose white is cut out) has no other colour.
    for (bool smooth : {true, false}) {
        SCOPED_TRACE(smooth ? "smooth" : "not smooth");
        Bitmap b(120, 30, Qt::white);
        Canvas& c = b.GetCanvas();
        FontSpec f = FontSpec::Pixels("Arial", 13, true);
        f.Color = QColor(255, 0, 0);
        f.Smooth = smooth;
        c.SetFont(f);
        c.SetBrushStyle(BrushStyle::Clear);
        c.TextOut(2, 2, "PP: 100");
        // The measured size serves as the limit for every pixel drawn, so measuring and drawing
        // must use the same font.
        int w = c.TextWidth("PP: 100"), h = c.TextHeight("PP: 100");
        ASSERT_GT(w, 20);
        int red = 0, blended = 0, other = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 120; ++x) {
                // On white, a mix with red keeps red at 255 and has equal green and blue, such as
                // (255, 128, 128). Another mixture, such as the coloured fringes of subpixel
                // smoothing, falls into other.
                const QColor p = b.Image().pixelColor(x, y);
                if (p == Qt::white) continue;
                EXPECT_TRUE(x >= 2 && x < 2 + w && y >= 2 && y < 2 + h) << x << "," << y;
                if (p == QColor(255, 0, 0))
                    ++red;
                else if (p.red() == 255 && p.green() == p.blue())
                    ++blended;
                else
                    ++other;
            }
        EXPECT_GT(red, 20);
        EXPECT_EQ(other, 0);
        if (smooth)
            EXPECT_GT(blended, 10);
        else
            EXPECT_EQ(blended, 0);

        c.SetBrushStyle(BrushStyle::Solid);
        c.SetBrushColor(QColor(255, 255, 0));
        c.TextOut(2, 2, "PP: 100");
        // A solid brush fills the whole text box, which ends at 2 + w - 1 and 2 + h - 1. The next
        // pixel on the diagonal must still be white.
        EXPECT_TRUE(IsColour(b, 2 + w - 1, 2 + h - 1, QColor(255, 255, 0)));
        EXPECT_TRUE(IsColour(b, 2 + w, 2 + h, Qt::white));
    }
}

TEST(CanvasPictures, StretchCopyAndTransparentColour) {
    QImage quad(2, 2, QImage::Format_RGB32);
    quad.setPixel(0, 0, qRgb(255, 0, 0));
    quad.setPixel(1, 0, qRgb(0, 255, 0));
    quad.setPixel(0, 1, qRgb(0, 0, 255));
    quad.setPixel(1, 1, qRgb(0, 128, 0));
    Bitmap b(8, 8, Qt::white);
    Canvas& c = b.GetCanvas();
    // The target is 4 x 4 pixels, so each source pixel becomes a 2 x 2 block with no blending: (3,
    // 3) is the last of the red block and (4, 3) the first of the green.
    c.StretchDraw(2, 2, 6, 6, quad);
    EXPECT_TRUE(IsColour(b, 3, 3, QColor(255, 0, 0)));
    EXPECT_TRUE(IsColour(b, 4, 3, QColor(0, 255, 0)));
    EXPECT_TRUE(IsColour(b, 5, 5, QColor(0, 128, 0)));
    EXPECT_TRUE(IsColour(b, 6, 6, Qt::white));

    Bitmap under(2, 2, QColor(9, 9, 9));
    // The key is compared with the full colour: (0, 128, 0) is left out, while the brighter (0,
    // 255, 0) is drawn.
    under.GetCanvas().DrawTransparent(0, 0, quad, QColor(0, 128, 0));
    EXPECT_TRUE(IsColour(under, 0, 0, QColor(255, 0, 0)));
    EXPECT_TRUE(IsColour(under, 1, 1, QColor(9, 9, 9))) << "pure green shows what lies below";

    Bitmap cell(2, 2, QColor(0, 0, 0));
    cell.GetCanvas().Draw(0, 0, quad);
    // The reverse order of DrawTransparent: the picture is already in place, and its key pixels
    // are replaced from the same position in the other image. Pixel (1, 1) takes the (9, 9, 9)
    // that survived above.
    cell.GetCanvas().ShowThroughKey(under.Image(), QColor(0, 128, 0));
    EXPECT_TRUE(IsColour(cell, 1, 0, QColor(0, 255, 0))) << "other colours stay";
    EXPECT_TRUE(IsColour(cell, 1, 1, QColor(9, 9, 9))) << "the key shows the picture beneath";

    Bitmap copy(4, 4, Qt::white);
    // Target first, then source. The source box is the dark green block of the stretched picture,
    // so (2, 2) receives (5, 5).
    copy.GetCanvas().CopyRect(1, 1, 3, 3, b.GetCanvas(), 4, 4, 6, 6);
    EXPECT_TRUE(IsColour(copy, 2, 2, QColor(0, 128, 0)));
    EXPECT_TRUE(IsColour(copy, 3, 3, Qt::white));
}

}  // namespace
}  // namespace kestrane::platform
