// Paint box: a child widget that shows its own off-screen image. Whatever is drawn on its
// canvas is repainted synchronously (no event processing), so it is on the screen when the
// drawing call returns, even if a busy pause follows. A batch groups many drawing calls into
// one repaint. Inside another paint the repaint is queued instead (Qt forbids nesting).
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/canvas.h"

namespace kestrane::platform {

enum class MouseButton { Left, Right, Middle };

struct MouseEventInfo {
    MouseButton Button = MouseButton::Left;
    Qt::KeyboardModifiers Shift;
    Qt::MouseButtons Held;  // buttons down during the event
    int X = 0;
    int Y = 0;
};

class PaintBox : public QWidget {
  public:
    PaintBox(QWidget* parent, int left, int top, int width, int height);

    Canvas& GetCanvas() { return canvas_; }
    QImage& Image() { return image_; }
    // Moves or resizes the box; the image keeps what fits and is filled with `fill` elsewhere.
    void SetBounds(int left, int top, int width, int height, Color fill = Qt::black);

    // Shows the changed area now (a batch defers it to its end).
    void Present(const QRect& area);

    // Groups drawing into one repaint at the end of the scope.
    class Batch {
      public:
        explicit Batch(PaintBox& box);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        PaintBox& box_;
    };

    std::function<void(const MouseEventInfo&)> OnMouseDown;
    std::function<void(const MouseEventInfo&)> OnMouseUp;
    std::function<void(const MouseEventInfo&)> OnMouseMove;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QImage image_;
    Canvas canvas_{&image_};
    int batchDepth_ = 0;
    QRect pending_;
};

// Copies `image` onto the widget being painted, over `region` (the same place in both). A large
// copy under a clip of many rectangles (a form's clip leaves out its opaque children) would be
// handed to the raster engine's worker threads while this thread waits; bands of a few dozen
// rows are copied here.
void PaintImage(class QPainter& painter, const QImage& image, const class QRegion& region);

// Shows `area` of `widget` now, or queues it while a paint is under way.
void RepaintNow(QWidget& widget, const QRect& area);

// Counts the paints under way; our widgets' paint handlers hold one while they run.
class PaintScope {
  public:
    PaintScope();
    ~PaintScope();
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    static bool Active();
};

MouseEventInfo ToMouseEventInfo(const class QMouseEvent& event);

}  // namespace kestrane::platform
