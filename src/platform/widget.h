// What the screens do with any control or window beyond the controls' own calls: its base
// type, cursors, hints, marks, the focus order, text widths, pictures as they are scaled or
// keyed, and the event loop's deferred calls and waits. The screens name these, never Qt.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/canvas.h"

class QSocketNotifier;

namespace kestrane::platform {

// Every control and window is one; a plain one groups controls.
using Widget = QWidget;
// A pointer that turns null when the control it points to is destroyed with its parent.
template <class T>
using ControlPointer = QPointer<T>;

enum class Cursor { Arrow, PointingHand, Cross, SizeHorizontal, SizeVertical };
void SetCursor(Widget& widget, Cursor cursor);
// The hint shows as long as the mouse stays (it does not time out).
void SetHintShownWhileHovered(Widget& widget);
// Clicks and moves pass through to what lies below.
void SetTransparentForMouse(Widget& widget);
// The widget's own background is not painted.
void SetTranslucentBackground(Widget& widget);
// Marks a widget (and, for MarkedUpTo, everything inside it) with a named flag.
void SetMark(Widget& widget, const char* mark);
// True when `widget` or one of its parents below `top` carries the mark.
bool MarkedUpTo(const Widget* widget, const Widget* top, const char* mark);
// Tab moves along the widgets in this order.
void SetTabOrder(std::initializer_list<Widget*> order);
// A plain frame that a style sheet can paint.
Widget* NewFrame(Widget* parent);
// Every widget inside `widget`, at any depth.
std::vector<Widget*> Descendants(Widget& widget);

// The width of a single-byte text in the font, in pixels.
int TextAdvance(const FontSpec& font, const std::string& text);
// The line height of the font.
int LineHeight(const FontSpec& font);

// The picture stretched to width by height (no smoothing, the aspect not kept).
Picture Scaled(const Picture& picture, int width, int height);
// A copy in which every pixel of the bottom-left corner's colour is fully transparent, as the
// class library's transparent bitmap shows it.
Picture WithCornerTransparent(const Picture& picture);

// Runs the action from the event loop, after what is pending; not at all once `context` is
// gone.
void Defer(std::function<void()> action);
void Defer(Widget* context, std::function<void()> action);
// The application's own event loop, until ExitEventLoop.
int RunEventLoop();
// Whether closing the last window ends the event loop.
void SetQuitOnLastWindowClosed(bool quit);
void ExitEventLoop(int code);
// Runs `onChange` whenever the primary screen's size or place changes.
void OnScreenGeometryChanged(std::function<void()> onChange);
// A mouse button is held down now.
bool AnyMouseButtonDown();
// Handles the pending events, sleeping until one comes when there is none.
void WaitForEvents();

// Runs `onReady` from the event loop whenever the file descriptor has data to read.
class ReadyWatch {
  public:
    ReadyWatch(int fd, std::function<void()> onReady);
    ~ReadyWatch();
    ReadyWatch(const ReadyWatch&) = delete;
    ReadyWatch& operator=(const ReadyWatch&) = delete;

  private:
    QSocketNotifier* notifier_;
};

}  // namespace kestrane::platform
