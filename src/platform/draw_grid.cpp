// Draw grid: cells rendered one by one on a cell bitmap and copied into the grid's image.
#include "platform/draw_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <numeric>

namespace kestrane::platform {

namespace {
// Paints a scrollable table from cells that a callback draws. Changes to widths, rows or size go
// through LayOutScrollBars, which sets the bar ranges and queues a paint; a moved bar or a new
// selection repaints at once. A paint runs Render, which asks OnDrawCell for the visible cells and
// composes them in image_, then copies that image to the widget. The bars' values are the sole
// store of the scroll offset, and rows scroll beneath row 0, the fixed header.
constexpr int kBarSize = 16;
}

DrawGrid::DrawGrid(QWidget* parent, int left, int top, int width, int height)
    : QWidget(parent),
      hBar_(new QScrollBar(Qt::Horizontal, this)),
      vBar_(new QScrollBar(Qt::Vertical, this)) {
    setGeometry(left, top, width, height);
    // Without a focus policy the widget would get no key presses; this one accepts focus by click
    // and by Tab.
    setFocusPolicy(Qt::StrongFocus);
    for (QScrollBar* bar : {hBar_, vBar_})
        connect(bar, &QScrollBar::valueChanged, this, [this](int) { Redraw(); });
    LayOutScrollBars();
}

void DrawGrid::SetColumnWidths(std::vector<int> widths) {
    widths_ = std::move(widths);
    LayOutScrollBars();
}

void DrawGrid::SetRows(int count, int rowHeight, int headerHeight) {
    rows_ = count;
    rowHeight_ = rowHeight;
    headerHeight_ = headerHeight;
    // The inner max keeps the upper bound at 1 or more, since std::clamp needs low <= high. With
    // no data rows row_ stays 1, and Render tests rows_ before framing it.
    row_ = std::clamp(row_, 1, std::max(1, rows_ - 1));
    LayOutScrollBars();
}

// Does not call OnSelectRow; the mouse and key handlers do that after calling this.
void DrawGrid::SetRow(int row) {
    row_ = std::clamp(row, 1, std::max(1, rows_ - 1));
    // Keep the selected row in view.
    const int top = RowTop(row_) - headerHeight_, bottom = top + rowHeight_;
    // Height left for rows below the header. With a view of 100, header and rows of 24 and no
    // scrolling, row 6 spans 120 to 144 and 76 is visible, so the bar moves to 144 - 76 = 68.
    const int view = ViewHeight() - headerHeight_;
    if (top < vBar_->value())
        vBar_->setValue(top);
    else if (bottom > vBar_->value() + view)
        vBar_->setValue(bottom - view);
    // Needed even after scrolling code above: a bar that keeps its value sends no signal, yet the
    // highlight has moved.
    Redraw();
}

void DrawGrid::ScrollTo(int x, int y) {
    hBar_->setValue(x);
    vBar_->setValue(y);
    Redraw();
}

int DrawGrid::ContentWidth() const {
    return std::accumulate(widths_.begin(), widths_.end(), 0);
}
// The header counts as one of rows_: 11 rows of 24 with a header of 24 give 24 + 10 * 24 = 264.
int DrawGrid::ContentHeight() const {
    return rows_ > 0 ? headerHeight_ + (rows_ - 1) * rowHeight_ : 0;
}
int DrawGrid::ViewWidth() const {
    return width() - (vBar_->isVisible() ? kBarSize : 0);
}
int DrawGrid::ViewHeight() const {
    return height() - (hBar_->isVisible() ? kBarSize : 0);
}
int DrawGrid::RowTop(int row) const {
    return row == 0 ? 0 : headerHeight_ + (row - 1) * rowHeight_;
}

void DrawGrid::LayOutScrollBars() {
    const bool needH = ContentWidth() > width();
    // A horizontal bar takes height from the rows: content of 190 fits a height of 200, but not
    // the 184 left above the bar.
    const bool needV = ContentHeight() > height() - (needH ? kBarSize : 0);
    hBar_->setVisible(needH);
    vBar_->setVisible(needV);
    hBar_->setGeometry(0, height() - kBarSize, width() - (needV ? kBarSize : 0), kBarSize);
    vBar_->setGeometry(width() - kBarSize, 0, kBarSize, height() - (needH ? kBarSize : 0));
    // The ranges come after setVisible because ViewWidth and ViewHeight ask whether the bars are
    // visible. A shrinking range also pulls the current value back inside it.
    hBar_->setRange(0, std::max(0, ContentWidth() - ViewWidth()));
    hBar_->setPageStep(std::max(1, ViewWidth()));
    hBar_->setSingleStep(42);
    vBar_->setRange(0, std::max(0, ContentHeight() - ViewHeight()));
    // A page leaves out the header, which covers part of the view at every offset.
    vBar_->setPageStep(std::max(1, ViewHeight() - headerHeight_));
    vBar_->setSingleStep(rowHeight_);
    update();
}

void DrawGrid::Render() {
    // At least one pixel each way, because a QImage of zero size is null and cannot be painted on.
    image_ = QImage(std::max(1, ViewWidth()), std::max(1, ViewHeight()), QImage::Format_RGB32);
    image_.fill(cellColor_);
    QPainter out(&image_);
    const int sx = hBar_->value(), sy = vBar_->value();
    for (int r = 0; r < rows_; ++r) {
        const int h = r == 0 ? headerHeight_ : rowHeight_;
        const int y = r == 0 ? 0 : RowTop(r) - sy;
        // Skips rows wholly hidden under the header or below the view, so OnDrawCell is not run
        // for them.
        if (r > 0 && (y + h <= headerHeight_ || y >= ViewHeight())) continue;
        int x = -sx;
        for (int c = 0; c < ColumnCount(); ++c) {
            const int w = widths_[static_cast<std::size_t>(c)];
            if (x + w > 0 && x < ViewWidth()) {
                Bitmap cell(w, h, r == 0 ? headerColor_ : cellColor_);
                if (OnDrawCell) OnDrawCell(cell.GetCanvas(), c, r, r == row_);
                if (r == 0) {
                    out.drawImage(x, y, cell.Image());
                } else {
                    // Rows scroll under the fixed header.
                    const int clip = std::max(0, headerHeight_ - y);
                    // With a header of 24 and a row of 24 at y = 8, clip is 16: the row's lower 8
                    // pixels land at y = 24.
                    out.drawImage(QPoint(x, y + clip), cell.Image(), QRect(0, clip, w, h - clip));
                }
            }
            x += w;
        }
    }
    // The selected row's frame.
    const int y = RowTop(row_) - sy;
    if (rows_ > 1 && y + rowHeight_ > headerHeight_) {
        out.setPen(QPen(Qt::white, 1, Qt::DotLine));
        out.setBrush(Qt::NoBrush);
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence each -
        // 1. The top is cut at the header just as the cells are.
        out.drawRect(0, std::max(y, headerHeight_), std::min(ContentWidth() - sx, ViewWidth()) - 1,
                     rowHeight_ - 1 - std::max(0, headerHeight_ - y));
    }
}

void DrawGrid::Redraw() {
    repaint();
}

void DrawGrid::paintEvent(QPaintEvent*) {
    Render();
    QPainter p(this);
    // Fills what the image does not cover, such as the corner between two visible bars.
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.drawImage(0, 0, image_);
}

void DrawGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton || pos.y() < headerHeight_ || pos.y() >= ViewHeight() ||
        pos.x() >= ViewWidth())
        return;
    const int contentY = pos.y() + vBar_->value();
    // Inverse of RowTop: a click at y = 30 with offset 40 gives 70, and (70 - 24) / 24 + 1 is row
    // 2 for heights of 24.
    const int row = (contentY - headerHeight_) / rowHeight_ + 1;
    if (row < 1 || row >= rows_) return;
    SetRow(row);
    if (OnSelectRow) OnSelectRow(row_);
}

void DrawGrid::wheelEvent(QWheelEvent* event) {
    // A wheel notch is 120 units, so turning forward by one scrolls up one row; the bar limits the
    // value to its range.
    vBar_->setValue(vBar_->value() - event->angleDelta().y() / 120 * rowHeight_);
}

void DrawGrid::keyPressEvent(QKeyEvent* event) {
    int row = row_;
    switch (event->key()) {
        case Qt::Key_Down:
            ++row;
            break;
        case Qt::Key_Up:
            --row;
            break;
        case Qt::Key_Home:
            row = 1;
            break;
        case Qt::Key_End:
            row = rows_ - 1;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    // SetRow does the clamping, so Up on row 1 stays there; the handler then gets the clamped
    // row_, not the local value.
    SetRow(row);
    if (OnSelectRow) OnSelectRow(row_);
}

void DrawGrid::resizeEvent(QResizeEvent*) {
    LayOutScrollBars();
}

}  // namespace kestrane::platform
