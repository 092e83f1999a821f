// Canvas and off-screen bitmap: figures, text and pictures on a 32-bit image.
#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/picture_files.h"

namespace kestrane::platform {

namespace {

// Draws figures, text and pictures straight into the QImage that a Canvas points to, and tells the
// canvas's callback which area changed. Rectangle, Ellipse and LineTo hand a paint function to
// ApplyFigure, which rasterises it into a mask of marks and then merges pen and brush colours into
// the surface through Combine. Picture copies clip to the surface first and move whole rows or
// keyed pixels where the formats allow it, with QPainter as the general path. Pen, brush, font and
// pen position persist between calls. Bitmap owns an image together with a canvas bound to it.
constexpr QRgb kNoMark = 0xFF000000u;
// The marks are opaque because an RGB32 mask stores 0xFF in the top byte, so a pixel read back can
// be compared with them as a whole value. They stand for pen and brush only inside the mask; the
// real colours come in later.
constexpr QRgb kFillMark = 0xFF000001u;
constexpr QRgb kPenMark = 0xFF000002u;

// Xor and NotXor both undo themselves when applied twice with the same colour. With a black pen,
// NotXor turns 0x00FF00 into 0xFF00FF and the second pass turns it back. The top byte is forced to
// 0xFF in each mode, as the inversion would otherwise spoil the opacity.
QRgb Combine(PenMode mode, QRgb colour, QRgb dest) {
    switch (mode) {
        case PenMode::Copy:
            return 0xFF000000u | colour;
        case PenMode::Xor:
            return 0xFF000000u | ((colour ^ dest) & 0x00FFFFFFu);
        case PenMode::NotXor:
            return 0xFF000000u | (~(colour ^ dest) & 0x00FFFFFFu);
    }
    return dest;
}

// The length is passed explicitly, so a zero byte inside the string does not cut the text short.
QString Latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Pictures are combined pixel by pixel in 32-bit form.
QImage As32(const QImage& picture) {
    // These two formats share the 0xAARRGGBB layout, so the returned QImage just shares the
    // pixels. ARGB32 keeps its alpha byte, which is why the keyed copies mask it off before
    // comparing.
    if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32) return picture;
    return picture.convertToFormat(QImage::Format_RGB32);
}

// The two keyed copies run over every pixel of the map's cells, four pixels at a step.
// Where the source is not the key, the source (made opaque) replaces the destination.
void KeyedCopy(QRgb* d, const QRgb* s, int n, QRgb key) {
    // The key must come in with a zero top byte, since it is compared with pixels whose alpha was
    // masked off. For n = 10 the vector loop handles pixels 0 to 7 and the plain loop below the
    // last two; without SSE2 the plain loop does them all.
    int i = 0;
#ifdef __SSE2__
    const __m128i rgb = _mm_set1_epi32(0x00FFFFFF), opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i k = _mm_set1_epi32(static_cast<int>(key));
    for (; i + 4 <= n; i += 4) {
        const __m128i v = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)), rgb);
        const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        // The comparison gives all ones in each pixel that equals the key and zeros elsewhere, so
        // the and/andnot pair picks the old or the new pixel without a branch.
        const __m128i keep = _mm_cmpeq_epi32(v, k);
        const __m128i out =
            _mm_or_si128(_mm_and_si128(keep, old), _mm_andnot_si128(keep, _mm_or_si128(v, opaque)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
    }
#endif
    for (; i < n; ++i) {
        const QRgb v = s[i] & 0x00FFFFFFu;
        if (v != key) d[i] = 0xFF000000u | v;
    }
}

// Where the destination shows the key, the source (made opaque) replaces it.
void FillKeyed(QRgb* d, const QRgb* s, int n, QRgb key) {
    // Same stepping as in KeyedCopy, but the test is on the destination: its pixels other than the
    // key are written back unchanged.
    int i = 0;
#ifdef __SSE2__
    const __m128i rgb = _mm_set1_epi32(0x00FFFFFF), opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i k = _mm_set1_epi32(static_cast<int>(key));
    for (; i + 4 <= n; i += 4) {
        const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i under = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)), opaque);
        const __m128i take = _mm_cmpeq_epi32(_mm_and_si128(old, rgb), k);
        const __m128i out = _mm_or_si128(_mm_and_si128(take, under), _mm_andnot_si128(take, old));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
    }
#endif
    for (; i < n; ++i)
        if ((d[i] & 0x00FFFFFFu) == key) d[i] = 0xFF000000u | s[i];
}

// Tells whether rows can be copied byte for byte: RGB32 has no transparency to blend.
bool IsRgb32(const QImage& image) {
    return image.format() == QImage::Format_RGB32;
}

}  // namespace

FontSpec FontSpec::Pixels(std::string name, int pixels, bool bold) {
    FontSpec f;
    f.Name = std::move(name);
    f.PixelSize = pixels;
    f.Bold = bold;
    return f;
}

// Rounds to the nearest pixel: 10 points give (960 + 36) / 72 = 13.
FontSpec FontSpec::Points(std::string name, int points, bool bold) {
    return Pixels(std::move(name), PointsToPixels(points), bold);
}

QFont FontSpec::ToQFont() const {
    QFont f(QString::fromStdString(Name));
    // Qt does not accept a pixel size of zero or less, so smaller values become 1. The colour is
    // not part of a QFont; the code that draws the text has to apply it separately.
    f.setPixelSize(PixelSize < 1 ? 1 : PixelSize);
    f.setBold(Bold);
    f.setItalic(Italic);
    f.setUnderline(Underline);
    f.setStrikeOut(StrikeOut);
    if (!Smooth) f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// Clips the area to the surface, so callers may pass rectangles that reach outside it. Nothing is
// reported when no part of the area is visible.
void Canvas::Changed(const QRect& area) {
    QRect r = area.intersected(target_->rect());
    if (onChanged_ && !r.isEmpty()) onChanged_(r);
}

void Canvas::ApplyFigure(const QRect& figure, const std::function<void(QPainter&, bool)>& paint) {
    // A pen wider than one pixel reaches beyond the figure's own rectangle. Growing the bounds by
    // the full pen width keeps that part inside the mask.
    int margin = penWidth_;
    QRect bounds = figure.adjusted(-margin, -margin, margin, margin).intersected(target_->rect());
    if (bounds.isEmpty()) return;
    QImage mask(bounds.size(), QImage::Format_RGB32);
    mask.fill(kNoMark);
    {
        // The painter lives in its own block so that it has finished with the mask before the
        // pixels are read.
        QPainter p(&mask);
        // Smoothed edges would produce mixed colours that equal none of the marks, and those
        // pixels would be skipped.
        p.setRenderHint(QPainter::Antialiasing, false);
        // Lets the paint function use surface coordinates although the mask starts at the corner
        // of the clipped bounds.
        p.translate(-bounds.topLeft());
        if (brushStyle_ == BrushStyle::Solid) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgb(kFillMark));
            paint(p, true);
        }
        QPen pen{QColor::fromRgb(kPenMark)};
        pen.setWidth(penWidth_);
        pen.setCapStyle(penWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // The outline comes after the inside and overwrites its marks. Each pixel thus ends with
        // one mark and is combined once, even where pen and brush overlap.
        paint(p, false);
    }
    const QRgb pen = penColor_.rgb() & 0x00FFFFFFu;
    const QRgb brush = brushColor_.rgb() & 0x00FFFFFFu;
    for (int y = 0; y < bounds.height(); ++y) {
        const QRgb* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        // The surface is addressed as 32-bit pixels, so figures need a 32-bit target image.
        QRgb* d = reinterpret_cast<QRgb*>(target_->scanLine(bounds.top() + y)) + bounds.left();
        for (int x = 0; x < bounds.width(); ++x) {
            if (m[x] == kPenMark)
                d[x] = Combine(penMode_, pen, d[x]);
            else if (m[x] == kFillMark)
                d[x] = Combine(penMode_, brush, d[x]);
        }
    }
    Changed(bounds);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    // Corners may be given in either order. For (10, 10, 20, 15) the area is 10 wide and 5 high,
    // and the outline of 9 by 4 covers columns 10 to 19 and rows 10 to 14.
    QRect area = RectLTRB(x1, y1, x2, y2).normalized();
    if (area.width() < 1 || area.height() < 1) return;
    // Qt's outline of (x, y, w, h) covers w + 1 columns; the class library's covers w.
    QRect outline(area.left(), area.top(), area.width() - 1, area.height() - 1);
    ApplyFigure(area, [&](QPainter& p, bool fill) {
        if (fill)
            p.fillRect(area, p.brush());
        else
            p.drawRect(outline);
    });
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    QRect area = RectLTRB(x1, y1, x2, y2).normalized();
    if (area.width() < 1 || area.height() < 1) return;
    QRect outline(area.left(), area.top(), area.width() - 1, area.height() - 1);
    // The fill flag can be ignored: ApplyFigure has already set either a brush without a pen or a
    // pen without a brush.
    ApplyFigure(area, [&](QPainter& p, bool) { p.drawEllipse(outline); });
}

void Canvas::LineTo(int x, int y) {
    QPoint from = penPos_;
    QPoint to(x, y);
    // The position moves on even when nothing is drawn, so the next LineTo continues from here.
    penPos_ = to;
    if (from == to) return;
    BrushStyle saved = brushStyle_;
    // A clear brush makes ApplyFigure skip its fill pass, as a line has no inside. The caller's
    // style is put back below.
    brushStyle_ = BrushStyle::Clear;
    QRect area = QRect(from, to).normalized();
    ApplyFigure(area, [&](QPainter& p, bool fill) {
        if (fill) return;
        p.drawLine(from, to);
        // The class library's line ends one pixel short of its end point.
        if (penWidth_ == 1) {
            // Painting the end point with the empty mark erases it from the mask. A line from (0,
            // 0) to (3, 0) covers x = 0 to 2, and a following line starts at 3, so the joints of
            // an XOR polyline are not inverted twice.
            p.setPen(QColor::fromRgb(kNoMark));
            p.drawPoint(to);
        }
    });
    brushStyle_ = saved;
}

void Canvas::FillRect(int x1, int y1, int x2, int y2) {
    QRect area = RectLTRB(x1, y1, x2, y2).normalized();
    const QImage::Format format = target_->format();
    // A translucent brush has to be blended, so it goes through the painter, as do surfaces of
    // other formats. At full opacity the premultiplied value equals the plain one, hence that
    // format is accepted too.
    const bool direct =
        brushColor_.alpha() == 255 && (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                                       format == QImage::Format_ARGB32_Premultiplied);
    if (direct) {
        // An opaque fill of 32-bit pixels, written straight: the mini-map fills thousands of cells.
        const QRect clipped = area.intersected(target_->rect());
        const QRgb value = brushColor_.rgba();
        for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(target_->scanLine(y)) + clipped.left();
            std::fill(line, line + clipped.width(), value);
        }
    } else {
        QPainter p(target_);
        p.fillRect(area, brushColor_);
    }
    Changed(area);
}

// The box is as wide as the text's advance and one font line high. It is filled only with a solid
// brush; with a clear one the surface stays visible between the letters.
void Canvas::TextOut(int x, int y, const std::string& text) {
    QFont font = font_.ToQFont();
    QFontMetrics fm(font);
    QString s = Latin1(text);
    QRect box(x, y, fm.horizontalAdvance(s), fm.height());
    {
        QPainter p(target_);
        if (brushStyle_ == BrushStyle::Solid) p.fillRect(box, brushColor_);
        p.setFont(font);
        p.setPen(ToQColor(font_.Color));
        // Qt places text by its baseline, so the ascent is added to make y the top of the line.
        p.drawText(QPoint(x, y + fm.ascent()), s);
    }
    // Glyphs can reach slightly past their advance box, so the reported area is a little larger.
    Changed(box.adjusted(-2, -2, 2, 2));
}

int Canvas::TextWidth(const std::string& text) const {
    return QFontMetrics(font_.ToQFont()).horizontalAdvance(Latin1(text));
}

// The height belongs to the font, so the text does not matter and an empty string gives the same
// result.
int Canvas::TextHeight(const std::string&) const {
    return QFontMetrics(font_.ToQFont()).height();
}

void Canvas::Draw(int x, int y, const QImage& picture) {
    const QRect area = QRect(QPoint(x, y), picture.size()).intersected(target_->rect());
    if (IsRgb32(picture) && IsRgb32(*target_)) {
        // An opaque picture on an opaque surface is a copy of rows, as the painter would do.
        const auto bytes = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
        // Calling bits() makes a shared image take its own copy of the pixels, so it is called
        // once, and not at all when nothing is visible. For an empty area the row loop does not
        // run.
        uchar* bits = area.isEmpty() ? nullptr : target_->bits();
        const uchar* from = picture.constBits();
        const qsizetype to = target_->bytesPerLine(), pitch = picture.bytesPerLine();
        for (int row = area.top(); row <= area.bottom(); ++row)
            std::memcpy(bits + row * to + area.left() * qsizetype{sizeof(QRgb)},
                        from + (row - y) * pitch + (area.left() - x) * qsizetype{sizeof(QRgb)}, bytes);
    } else {
        QPainter p(target_);
        p.drawImage(x, y, picture);
    }
    Changed(area);
}

void Canvas::StretchDraw(int x1, int y1, int x2, int y2, const QImage& picture) {
    QRect area = RectLTRB(x1, y1, x2, y2);
    {
        QPainter p(target_);
        // Takes the nearest source pixel, so stretching brings in no colours that the picture
        // lacks.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(area, picture);
    }
    Changed(area);
}

void Canvas::DrawRuns(int x, int y, const QImage& picture, const std::vector<PixelRun>& runs) {
    const QRect bounds = target_->rect();
    // Direct copying needs an opaque RGB32 picture; its 0xFF top bytes are also valid on an ARGB32
    // surface. In other cases the painter replaces the pixels instead of blending them.
    if (!IsRgb32(picture) || (!IsRgb32(*target_) && target_->format() != QImage::Format_ARGB32)) {
        QPainter p(target_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (const PixelRun& r : runs)
            p.drawImage(QPoint(x + r.x, y + r.y), picture, QRect(r.x, r.y, r.length, 1));
    } else {
        uchar* bits = nullptr;
        const qsizetype pitch = target_->bytesPerLine();
        for (const PixelRun& r : runs) {
            const int ty = y + r.y;
            // Clips the run to the surface. With x = -3, a run at column 1 of length 10 would
            // cover -2 to 7; columns 0 to 7 remain and the copy starts at picture column 3. The
            // runs themselves must lie inside the picture.
            const int from = std::max(x + r.x, 0), to = std::min(x + r.x + r.length, bounds.width());
            if (ty < 0 || ty >= bounds.height() || from >= to) continue;
            if (bits == nullptr) bits = target_->bits();
            std::memcpy(bits + ty * pitch + from * qsizetype{sizeof(QRgb)},
                        picture.constScanLine(r.y) + (from - x) * qsizetype{sizeof(QRgb)},
                        static_cast<std::size_t>(to - from) * sizeof(QRgb));
        }
    }
    // Reports the whole picture's rectangle, not the single runs, so the callback fires once per
    // call.
    Changed(QRect(QPoint(x, y), picture.size()));
}

void Canvas::DrawTransparent(int x, int y, const QImage& picture, Color key) {
    QImage src = As32(picture);
    QRect area = QRect(QPoint(x, y), src.size()).intersected(target_->rect());
    // The key's opacity is dropped, so the match is on red, green and blue alone.
    const QRgb k = key.Rgba() & 0x00FFFFFFu;
    uchar* bits = area.isEmpty() ? nullptr : target_->bits();
    for (int row = area.top(); row <= area.bottom(); ++row) {
        const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(row - y));
        QRgb* d = reinterpret_cast<QRgb*>(bits + row * target_->bytesPerLine());
        KeyedCopy(d + area.left(), s + (area.left() - x), area.width(), k);
    }
    Changed(area);
}

void Canvas::ShowThroughKey(const QImage& under, Color key) {
    const QImage src = As32(under);
    // Only the overlap of both images is handled. Key pixels beyond the edge of a smaller picture
    // stay as they are.
    const QRect area = src.rect().intersected(target_->rect());
    const QRgb k = key.Rgba() & 0x00FFFFFFu;
    uchar* bits = area.isEmpty() ? nullptr : target_->bits();
    for (int row = area.top(); row <= area.bottom(); ++row) {
        const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(row));
        QRgb* d = reinterpret_cast<QRgb*>(bits + row * target_->bytesPerLine());
        FillKeyed(d + area.left(), s + area.left(), area.width(), k);
    }
    Changed(area);
}

void Canvas::CopyRect(int dx1, int dy1, int dx2, int dy2, const Canvas& source, int sx1, int sy1, int sx2,
                      int sy2) {
    QRect dest = RectLTRB(dx1, dy1, dx2, dy2);
    {
        QPainter p(target_);
        // Source mode copies the pixels with their alpha instead of blending them over what was
        // there.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(dest, source.Image(), RectLTRB(sx1, sy1, sx2, sy2));
    }
    Changed(dest);
}

Color Canvas::Pixel(int x, int y) const {
    // Outside the surface the result is black, as an invalid QColor has zero components, so it
    // cannot be told from a black pixel.
    if (!target_->rect().contains(x, y)) return QColor();
    return QColor::fromRgb(target_->pixel(x, y));
}

void Canvas::SetPixel(int x, int y, Color c) {
    if (!target_->rect().contains(x, y)) return;
    // The pixel is stored opaque whatever the alpha of the colour.
    target_->setPixel(x, y, 0xFF000000u | c.Rgba());
    Changed(QRect(x, y, 1, 1));
}

Bitmap::Bitmap(int width, int height, Color fill) {
    SetSize(width, height, fill);
}

void Bitmap::SetSize(int width, int height, Color fill) {
    // The image is replaced inside the same member, so the canvas, which holds that member's
    // address, stays valid. The old pixels are not kept.
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(ToQColor(fill));
}

void Bitmap::Assign(const QImage& picture) {
    // Conversion to RGB32 drops any transparency and keeps every bitmap in the format that Draw
    // can copy by rows.
    image_ = picture.convertToFormat(QImage::Format_RGB32);
}

void Bitmap::LoadFromFile(const std::string& path) {
    // The file is read before the image is touched, so a failed load leaves the old picture in
    // place.
    Assign(LoadPicture(path));
}

Color AutoTransparentColor(const QImage& picture) {
    if (picture.isNull()) return QColor(Qt::white);
    // For a picture of 20 by 10 this is pixel (0, 9). An empty picture has no such pixel and gets
    // white above.
    return QColor::fromRgb(picture.pixel(0, picture.height() - 1));
}

}  // namespace kestrane::platform
