// Paint box: off-screen image, synchronous repaint, mouse handlers.
#include "platform/paint_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>

namespace kestrane::platform {

namespace {
// Shared by all widgets, not kept per box, so a paint under way in one widget also makes
// RepaintNow queue for another.
int paintDepth = 0;

MouseButton ButtonOf(Qt::MouseButton b) {
    switch (b) {
        case Qt::RightButton:
            return MouseButton::Right;
        case Qt::MiddleButton:
            return MouseButton::Middle;
        default:
            return MouseButton::Left;
    }
}
}  // namespace

PaintScope::PaintScope() {
    ++paintDepth;
}
PaintScope::~PaintScope() {
    --paintDepth;
}
bool PaintScope::Active() {
    return paintDepth > 0;
}

void PaintImage(QPainter& painter, const QImage& image, const QRegion& region) {
    // The engine shares a fill of 96 spans or more among its threads; a band gives one a row.
    constexpr int kBandRows = 48;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : region)
        for (int top = r.top(); top <= r.bottom(); top += kBandRows) {
            // QRect::bottom() is the last row inside, hence the + 1. A rectangle with top 0 and
            // height 100 has bottom 99 and gives bands at 0, 48 and 96, of 48, 48 and 4 rows.
            const QRect band(r.left(), top, r.width(), std::min(kBandRows, r.bottom() - top + 1));
            painter.drawImage(band, image, band);
        }
}

void RepaintNow(QWidget& widget, const QRect& area) {
    // Nothing is lost for a hidden widget: its image already holds the change, and showing it
    // paints from there.
    if (!widget.isVisible()) return;
    if (PaintScope::Active())
        widget.update(area);
    else
        widget.repaint(area);
}

MouseEventInfo ToMouseEventInfo(const QMouseEvent& event) {
    MouseEventInfo info;
    // A move event carries NoButton and is reported as Left, so a move handler must look at Held
    // to learn whether a button is down.
    info.Button = ButtonOf(event.button() == Qt::NoButton ? Qt::LeftButton : event.button());
    info.Shift = event.modifiers();
    info.Held = event.buttons();
    QPoint p = event.position().toPoint();
    info.X = p.x();
    info.Y = p.y();
    return info;
}

PaintBox::PaintBox(QWidget* parent, int left, int top, int width, int height) : QWidget(parent) {
    // Qt then doesn't erase the background first, so paintEvent has to cover its whole region from
    // the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    SetBounds(left, top, width, height);
    canvas_.SetOnChanged([this](const QRect& area) { Present(area); });
}

void PaintBox::SetBounds(int left, int top, int width, int height, Color fill) {
    // A move without a resize keeps the image and ignores the fill. Going from 100 x 50 to 80 x 60
    // cuts the right 20 columns and fills rows 50 to 59.
    if (image_.width() != width || image_.height() != height) {
        QImage next(width, height, QImage::Format_RGB32);
        next.fill(ToQColor(fill));
        if (!image_.isNull()) {
            QPainter p(&next);
            p.drawImage(0, 0, image_);
        }
        // The canvas holds the address of this member, so the new image is assigned into it and
        // the pointer stays valid.
        image_ = next;
    }
    setGeometry(left, top, width, height);
}

void PaintBox::Present(const QRect& area) {
    if (batchDepth_ > 0) {
        pending_ = pending_.united(area);
        return;
    }
    RepaintNow(*this, area);
}

PaintBox::Batch::Batch(PaintBox& box) : box_(box) {
    ++box_.batchDepth_;
}

PaintBox::Batch::~Batch() {
    // Batches nest: only the outermost, bringing the depth from 1 to 0, repaints, with one
    // rectangle bounding all the changes.
    if (--box_.batchDepth_ == 0 && !box_.pending_.isEmpty()) {
        QRect area = box_.pending_;
        box_.pending_ = QRect();
        RepaintNow(box_, area);
    }
}

void PaintBox::paintEvent(QPaintEvent* event) {
    PaintScope scope;
    QPainter p(this);
    PaintImage(p, image_, event->region());
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown) OnMouseDown(ToMouseEventInfo(*event));
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    if (OnMouseUp) OnMouseUp(ToMouseEventInfo(*event));
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) OnMouseMove(ToMouseEventInfo(*event));
}

}  // namespace kestrane::platform
