// A draw grid: rows and columns of cells that the screen draws itself, one header row fixed at
// the top, whole rows selected by a click, scroll bars where the cells do not fit. Each cell is
// drawn on its own bitmap (so drawing stays inside the cell) with its top left at (0, 0).
#pragma once

#include <QImage>
#include <QScrollBar>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/canvas.h"

namespace kestrane::platform {

class DrawGrid : public QWidget {
  public:
    DrawGrid(QWidget* parent, int left, int top, int width, int height);

    void SetColumnWidths(std::vector<int> widths);
    void SetRows(int count, int rowHeight, int headerHeight);
    int ColumnCount() const { return static_cast<int>(widths_.size()); }
    int RowCount() const { return rows_; }
    void SetColors(Color cells, Color header) {
        cellColor_ = ToQColor(cells);
        headerColor_ = ToQColor(header);
    }

    // The selected row, 1 .. RowCount() - 1.
    int Row() const { return row_; }
    void SetRow(int row);
    // Scroll offsets in pixels.
    void ScrollTo(int x, int y);
    // Draws every visible cell again now.
    void Redraw();

    // (canvas of the cell, column, row, selected); the cell is filled before.
    std::function<void(Canvas&, int col, int row, bool selected)> OnDrawCell;
    std::function<void(int row)> OnSelectRow;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;  // Up, Down, Home and End move the selection
    void resizeEvent(QResizeEvent* event) override;

  private:
    int ContentWidth() const;
    int ContentHeight() const;
    int ViewWidth() const;
    int ViewHeight() const;
    int RowTop(int row) const;  // in content coordinates
    void LayOutScrollBars();
    void Render();

    std::vector<int> widths_;
    int rows_ = 0, rowHeight_ = 24, headerHeight_ = 24;
    int row_ = 1;
    QColor cellColor_ = Qt::gray, headerColor_ = Qt::darkBlue;
    QImage image_;
    QScrollBar* hBar_;
    QScrollBar* vBar_;
};

}  // namespace kestrane::platform
