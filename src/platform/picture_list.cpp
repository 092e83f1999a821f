// Picture lists: cutting cells out of sheets and drawing them, white optionally transparent.
#include "platform/picture_list.h"

#include <QPainter>

namespace kestrane::platform {

namespace {
constexpr QRgb kWhite = 0x00FFFFFFu;
const QImage kNoCell;
}  // namespace

PictureList::PictureList(int cellWidth, int cellHeight, bool transparent)
    : cellWidth_(cellWidth), cellHeight_(cellHeight), transparent_(transparent) {}

QImage PictureList::Masked(const QImage& cell) const {
    QImage out = cell.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((row[x] & 0x00FFFFFFu) == kWhite) row[x] = 0;
    }
    return out;
}

void PictureList::SetTransparent(bool transparent) {
    transparent_ = transparent;
    masked_.clear();
    if (transparent_)
        for (const QImage& c : cells_) masked_.push_back(Masked(c));
}

void PictureList::AppendCut(const QImage& sheet, int x, int y, Color blank) {
    QImage cell(cellWidth_, cellHeight_, QImage::Format_RGB32);
    cell.fill(ToQColor(blank));
    {
        QPainter p(&cell);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(0, 0), sheet, QRect(x, y, cellWidth_, cellHeight_));
    }
    cells_.push_back(cell);
    if (transparent_) masked_.push_back(Masked(cell));
}

void PictureList::AppendCutOver(const QImage& sheet, int x, int y, const QImage& background) {
    QImage cell = background.convertToFormat(QImage::Format_RGB32);
    {
        QPainter p(&cell);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(0, 0), sheet, QRect(x, y, cellWidth_, cellHeight_));
    }
    Append(cell);
}

void PictureList::Append(const QImage& picture, Color blank) {
    AppendCut(picture, 0, 0, blank);
}

void PictureList::AppendSheet(const QImage& sheet, int cols, int rows, int pitchX, int pitchY, int x0,
                              int y0) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) AppendCut(sheet, x0 + c * pitchX, y0 + r * pitchY);
}

void PictureList::Clear() {
    cells_.clear();
    masked_.clear();
}

const QImage& PictureList::Cell(int index) const {
    if (index < 0 || index >= Count()) return kNoCell;
    return cells_[static_cast<size_t>(index)];
}

bool PictureList::Draw(Canvas& canvas, int x, int y, int index) const {
    if (index < 0 || index >= Count()) return false;
    auto i = static_cast<size_t>(index);
    canvas.Draw(x, y, transparent_ ? masked_[i] : cells_[i]);
    return true;
}

}  // namespace kestrane::platform
