// Picture lists: ordered pictures of one fixed cell size, appended one at a time (usually cut
// out of a sheet) and drawn by index. A transparent list lets pure white (255, 255, 255) show
// the surface below; an opaque list copies every pixel. Cells keep their own pixels, so a cell
// copied into an opaque list carries its white along.
#pragma once

#include <QImage>
#include <vector>

#include "platform/canvas.h"

namespace kestrane::platform {

class PictureList {
  public:
    PictureList(int cellWidth, int cellHeight, bool transparent);

    int CellWidth() const { return cellWidth_; }
    int CellHeight() const { return cellHeight_; }
    int Count() const { return static_cast<int>(cells_.size()); }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    // Appends a picture; it is fitted into a blank cell (cut or padded with `blank`).
    void Append(const QImage& picture, Color blank = Qt::white);
    // Appends the cell whose top-left corner lies at (x, y) of the sheet.
    void AppendCut(const QImage& sheet, int x, int y, Color blank = Qt::white);
    // The same cell laid over a copy of `background` (a picture of the cell's size), which
    // shows where the cell runs off the sheet.
    void AppendCutOver(const QImage& sheet, int x, int y, const QImage& background);
    // Appends cols by rows cells row by row, cell (c, r) at (x0 + c * pitchX, y0 + r * pitchY).
    void AppendSheet(const QImage& sheet, int cols, int rows, int pitchX, int pitchY, int x0 = 0, int y0 = 0);
    void Clear();

    // The cell's own pixels; index outside the list gives a null image.
    const QImage& Cell(int index) const;
    // Draws cell `index` with its top-left corner at (x, y). An index outside the list draws
    // nothing and gives false, as the class library's list does.
    bool Draw(Canvas& canvas, int x, int y, int index) const;

  private:
    int cellWidth_;
    int cellHeight_;
    bool transparent_;
    static std::vector<PixelRun> ShowingRuns(QImage& cell);

    std::vector<QImage> cells_;  // RGB32
    // For a transparent list, each cell's pixels that show, so that drawing copies only those.
    std::vector<std::vector<PixelRun>> runs_;
};

}  // namespace kestrane::platform
