// Drawing surfaces: an off-screen bitmap and the canvas that draws on it, with the class
// library's pixel conventions (a rectangle from (x1, y1) to (x2, y2) covers x1..x2-1 and
// y1..y2-1; LineTo stops before its end point) and its pen modes (copy, XOR, NOT-XOR).
// Figures are rasterised once into a coverage mask and then combined with the surface, so
// every pixel of a figure is touched exactly once and an XOR figure drawn twice vanishes.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kestrane::platform {

// The layer's in-memory picture. Code above the platform layer names these, never the
// toolkit's classes, and draws only through Canvas, Bitmap and PictureList.
using Picture = QImage;
using Rgb = QRgb;  // a colour packed as 0xAARRGGBB
using Point = QPoint;
using Rect = QRect;

// The layer's colour: 8 bits each of red, green, blue and opacity.
struct Color {
    std::uint8_t Red = 0, Green = 0, Blue = 0, Alpha = 255;

    constexpr Color() = default;
    constexpr Color(int red, int green, int blue, int alpha = 255)
        : Red(static_cast<std::uint8_t>(red)),
          Green(static_cast<std::uint8_t>(green)),
          Blue(static_cast<std::uint8_t>(blue)),
          Alpha(static_cast<std::uint8_t>(alpha)) {}
    // The toolkit's colours, for the layer itself and for the tests.
    Color(const QColor& c) : Color(c.red(), c.green(), c.blue(), c.alpha()) {}
    Color(Qt::GlobalColor c) : Color(QColor(c)) {}
    explicit operator QColor() const { return QColor(Red, Green, Blue, Alpha); }

    constexpr Rgb Rgba() const {
        return (Rgb{Alpha} << 24) | (Rgb{Red} << 16) | (Rgb{Green} << 8) | Rgb{Blue};
    }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color ColorFromRgba(Rgb rgba) {
    return Color(static_cast<int>((rgba >> 16) & 0xFF), static_cast<int>((rgba >> 8) & 0xFF),
                 static_cast<int>(rgba & 0xFF), static_cast<int>(rgba >> 24));
}
inline QColor ToQColor(Color c) {
    return QColor(c);
}
// Every pixel of the picture in one colour.
inline void FillPicture(Picture& picture, Color c) {
    picture.fill(ToQColor(c));
}

// The named colours the screens use.
namespace colors {
inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{255, 255, 255};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Yellow{255, 255, 0};
inline constexpr Color Blue{0, 0, 255};
}  // namespace colors

enum class PenMode { Copy, Xor, NotXor };
enum class BrushStyle { Solid, Clear };

// The rectangle that the class library's (x1, y1, x2, y2) means: right and bottom excluded.
inline QRect RectLTRB(int x1, int y1, int x2, int y2) {
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

// Points are converted at 96 pixels per inch, as the screens were laid out.
inline int PointsToPixels(int points) {
    return (points * 96 + 36) / 72;
}

// A row piece of a picture: `length` pixels from (x, y).
struct PixelRun {
    std::int16_t y, x, length;
};

struct FontSpec {
    std::string Name = "Arial";
    int PixelSize = 12;  // character height in pixels
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    platform::Color Color = Qt::black;
    // Anti-aliased with the font's own hinting; off where pure white around the text is cut out
    // later, as a smoothed edge would leave a pale fringe.
    bool Smooth = true;

    static FontSpec Pixels(std::string name, int pixels, bool bold = false);
    static FontSpec Points(std::string name, int points, bool bold = false);
    QFont ToQFont() const;
};

class Canvas {
  public:
    explicit Canvas(QImage* target) : target_(target) {}

    // Called with the changed area after each operation (a paint box shows it at once).
    void SetOnChanged(std::function<void(const QRect&)> onChanged) { onChanged_ = std::move(onChanged); }

    QImage& Image() { return *target_; }
    const QImage& Image() const { return *target_; }
    int Width() const { return target_->width(); }
    int Height() const { return target_->height(); }

    // Pen and brush.
    void SetPenColor(Color c) { penColor_ = ToQColor(c); }
    Color PenColor() const { return penColor_; }
    void SetPenWidth(int w) { penWidth_ = w < 1 ? 1 : w; }
    int PenWidth() const { return penWidth_; }
    void SetPenMode(PenMode m) { penMode_ = m; }
    PenMode GetPenMode() const { return penMode_; }
    void SetBrushColor(Color c) { brushColor_ = ToQColor(c); }
    Color BrushColor() const { return brushColor_; }
    void SetBrushStyle(BrushStyle s) { brushStyle_ = s; }
    BrushStyle GetBrushStyle() const { return brushStyle_; }
    void SetFont(const FontSpec& f) { font_ = f; }
    const FontSpec& Font() const { return font_; }

    // Figures in the pen mode: outline with the pen, inside with the brush unless it is clear.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y) { penPos_ = QPoint(x, y); }
    void LineTo(int x, int y);
    QPoint PenPos() const { return penPos_; }
    // Brush only, copied (the pen mode does not apply).
    void FillRect(int x1, int y1, int x2, int y2);

    // Text with the font; top-left at (x, y); a solid brush fills the text's box first.
    // Texts are single-byte strings (Latin-1), as the game's files hold them.
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;

    // Pictures, copied as they are (their own transparency is kept).
    void Draw(int x, int y, const QImage& picture);
    void StretchDraw(int x1, int y1, int x2, int y2, const QImage& picture);
    // Only the given row pieces of the picture, copied; the surface shows through elsewhere.
    void DrawRuns(int x, int y, const QImage& picture, const std::vector<PixelRun>& runs);
    // Every pixel of `key` colour in the picture lets the surface show through.
    void DrawTransparent(int x, int y, const QImage& picture, Color key);
    // Where this surface shows the key colour, `under` (drawn at the origin) shows through instead.
    void ShowThroughKey(const QImage& under, Color key);
    // Copies a rectangle of another surface, stretched when the sizes differ.
    void CopyRect(int dx1, int dy1, int dx2, int dy2, const Canvas& source, int sx1, int sy1, int sx2,
                  int sy2);

    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);

  private:
    void Changed(const QRect& area);
    // Draws a figure into a mask (pen and brush marks) and combines it with the surface.
    void ApplyFigure(const QRect& bounds, const std::function<void(class QPainter&, bool fill)>& paint);

    QImage* target_;
    std::function<void(const QRect&)> onChanged_;
    QColor penColor_ = Qt::black;
    int penWidth_ = 1;
    PenMode penMode_ = PenMode::Copy;
    QColor brushColor_ = Qt::white;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    FontSpec font_;
    QPoint penPos_;
};

// An off-screen bitmap with its canvas (the surfaces of the class library's bitmaps).
class Bitmap {
  public:
    Bitmap(int width = 0, int height = 0, Color fill = Qt::white);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // Loads a BMP or JPEG picture; the bitmap takes the picture's size. Throws DataFileError.
    void LoadFromFile(const std::string& path);
    void Assign(const QImage& picture);
    void SetSize(int width, int height, Color fill = Qt::white);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }
    Canvas& GetCanvas() { return canvas_; }
    const Canvas& GetCanvas() const { return canvas_; }

  private:
    QImage image_;
    Canvas canvas_{&image_};
};

// The colour the class library takes as transparent for a picture in its automatic mode:
// the bottom-left pixel.
Color AutoTransparentColor(const QImage& picture);

}  // namespace kestrane::platform
