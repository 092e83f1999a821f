// Picture lists: cutting cells out of sheets and drawing them, white optionally transparent.
#include "platform/picture_list.h"

#include <QPainter>

namespace kestrane::platform {

namespace {
// Cuts fixed-size cells out of pictures, stores them as RGB32 and paints them by index. The append
// calls all end in AppendCut, which pads, copies and stores one cell. While the list is
// transparent, runs_ holds one entry per cell in the same order, so both vectors must grow and
// clear together. Draw relies on that pairing to copy just the pixels that show.
const QImage kNoCell;
}  // namespace

// The row pieces of a cell that are not pure white, the cell's pixels made fully opaque.
std::vector<PixelRun> PictureList::ShowingRuns(QImage& cell) {
    std::vector<PixelRun> runs;
    for (int y = 0; y < cell.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(cell.scanLine(y));
        int x = 0;
        while (x < cell.width()) {
            while (x < cell.width() && (row[x] & 0x00FFFFFFu) == 0x00FFFFFFu) ++x;
            // A row of white, red, red, white, blue gives two runs: start 1 length 2, and start 4
            // length 1. An all-white row gives none.
            const int start = x;
            for (; x < cell.width() && (row[x] & 0x00FFFFFFu) != 0x00FFFFFFu; ++x) row[x] |= 0xFF000000u;
            if (x > start)
                runs.push_back({static_cast<std::int16_t>(y), static_cast<std::int16_t>(start),
                                static_cast<std::int16_t>(x - start)});
        }
    }
    return runs;
}

PictureList::PictureList(int cellWidth, int cellHeight, bool transparent)
    : cellWidth_(cellWidth), cellHeight_(cellHeight), transparent_(transparent) {}

void PictureList::SetTransparent(bool transparent) {
    transparent_ = transparent;
    // Cells appended while the list was opaque have no runs, so turning transparency on rebuilds
    // them for the whole list.
    runs_.clear();
    if (transparent_)
        for (QImage& c : cells_) runs_.push_back(ShowingRuns(c));
}

void PictureList::AppendCut(const QImage& sheet, int x, int y, Color blank) {
    QImage cell(cellWidth_, cellHeight_, QImage::Format_RGB32);
    // The blank colour stays wherever the cut reaches past the sheet's edge.
    cell.fill(ToQColor(blank));
    {
        QPainter p(&cell);
        // Source mode replaces the blank pixels instead of blending a translucent sheet over them.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(0, 0), sheet, QRect(x, y, cellWidth_, cellHeight_));
    }
    if (transparent_) runs_.push_back(ShowingRuns(cell));
    cells_.push_back(cell);
}

void PictureList::AppendCutOver(const QImage& sheet, int x, int y, const QImage& background) {
    QImage cell = background.convertToFormat(QImage::Format_RGB32);
    {
        QPainter p(&cell);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(0, 0), sheet, QRect(x, y, cellWidth_, cellHeight_));
    }
    // Append refits the result to the cell size, so a background of another size is cut or padded
    // with white.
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
    runs_.clear();
}

const QImage& PictureList::Cell(int index) const {
    if (index < 0 || index >= Count()) return kNoCell;
    return cells_[static_cast<size_t>(index)];
}

bool PictureList::Draw(Canvas& canvas, int x, int y, int index) const {
    if (index < 0 || index >= Count()) return false;
    auto i = static_cast<size_t>(index);
    if (!transparent_) {
        canvas.Draw(x, y, cells_[i]);
        return true;
    }
    canvas.DrawRuns(x, y, cells_[i], runs_[i]);
    return true;
}

}  // namespace kestrane::platform
