// Widget services over Qt.
#include "platform/widget.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QVariant>

#include "platform/controls.h"

namespace kestrane::platform {

// Maps the program's widget, picture and event-loop requests onto Qt calls. SetCursor uses the
// Cursor value as an index into its table, so the table must follow the enum's order. Marks are
// dynamic properties that SetMark sets on one widget and MarkedUpTo looks for along the parent
// chain. Deferred actions run only once control is back in event processing, through RunEventLoop
// or WaitForEvents.
void SetCursor(Widget& widget, Cursor cursor) {
    // In the order of Cursor.
    static constexpr Qt::CursorShape kShapes[] = {Qt::ArrowCursor, Qt::PointingHandCursor, Qt::CrossCursor,
                                                  Qt::SizeHorCursor, Qt::SizeVerCursor};
    widget.setCursor(kShapes[static_cast<int>(cursor)]);
}

void SetHintShownWhileHovered(Widget& widget) {
    widget.setToolTipDuration(-1);
}

void SetTransparentForMouse(Widget& widget) {
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SetTranslucentBackground(Widget& widget) {
    widget.setAttribute(Qt::WA_TranslucentBackground);
}

void SetMark(Widget& widget, const char* mark) {
    widget.setProperty(mark, true);
}

// Tests the widget itself and its ancestors but stops before top, whose own mark does not count. A
// null top searches up to the root.
bool MarkedUpTo(const Widget* widget, const Widget* top, const char* mark) {
    for (; widget && widget != top; widget = widget->parentWidget())
        if (widget->property(mark).toBool()) return true;
    return false;
}

void SetTabOrder(std::initializer_list<Widget*> order) {
    const Widget* previous = nullptr;
    for (Widget* w : order) {
        // Qt links widgets in pairs, so a, b, c becomes a to b, then b to c.
        if (previous) QWidget::setTabOrder(const_cast<Widget*>(previous), w);
        previous = w;
    }
}

Widget* NewFrame(Widget* parent) {
    // A parent takes ownership of the frame; with a null parent it belongs to the caller.
    return new QFrame(parent);
}

std::vector<Widget*> Descendants(Widget& widget) {
    const QList<QWidget*> all = widget.findChildren<QWidget*>();
    return {all.begin(), all.end()};
}

int TextAdvance(const FontSpec& font, const std::string& text) {
    return QFontMetrics(font.ToQFont()).horizontalAdvance(FromLatin1(text));
}

int LineHeight(const FontSpec& font) {
    return QFontMetrics(font.ToQFont()).height();
}

Picture Scaled(const Picture& picture, int width, int height) {
    // Fast transformation picks existing pixels without smoothing, so no blended colours appear
    // along edges.
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

Picture WithCornerTransparent(const Picture& picture) {
    QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull()) return argb;
    // The bottom-left pixel gives the colour to remove. The null check above matters because an
    // empty picture would ask for row -1.
    const QRgb key = argb.pixel(0, argb.height() - 1);
    for (int y = 0; y < argb.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF)) line[x] = 0;
    }
    return argb;
}

void Defer(std::function<void()> action) {
    QTimer::singleShot(0, std::move(action));
}

void Defer(Widget* context, std::function<void()> action) {
    // If the context widget is destroyed first, the action is dropped.
    QTimer::singleShot(0, context, std::move(action));
}

void SetQuitOnLastWindowClosed(bool quit) {
    QGuiApplication::setQuitOnLastWindowClosed(quit);
}

int RunEventLoop() {
    return QCoreApplication::exec();
}

void ExitEventLoop(int code) {
    QCoreApplication::exit(code);
}

void OnScreenGeometryChanged(std::function<void()> onChange) {
    if (QScreen* screen = QGuiApplication::primaryScreen())
        QObject::connect(screen, &QScreen::geometryChanged, screen, std::move(onChange));
}

bool AnyMouseButtonDown() {
    return QApplication::mouseButtons() != Qt::NoButton;
}

void WaitForEvents() {
    // Blocks until there is something to process, so a loop around it does not spin.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

ReadyWatch::ReadyWatch(int fd, std::function<void()> onReady)
    : notifier_(new QSocketNotifier(fd, QSocketNotifier::Read)) {
    QObject::connect(notifier_, &QSocketNotifier::activated, std::move(onReady));
}

ReadyWatch::~ReadyWatch() {
    // Deleting the notifier ends the connection, so onReady is not called again; the descriptor
    // itself stays open.
    delete notifier_;
}

}  // namespace kestrane::platform
