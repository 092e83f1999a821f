// Forms: top-level windows with a fixed client size, created hidden, shown modal (a nested
// event loop that returns when the form closes) or modeless. The layer keeps the order of the
// shown forms itself, so activation does not depend on a window manager: showing a form
// activates it, closing the active form activates the one shown before it. The form's own
// canvas is an off-screen image drawn under the child widgets; OnPaint draws on it at every
// paint, and what is drawn on it at other times shows at once until the next paint.
#pragma once

#include <QEventLoop>
#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/canvas.h"
#include "platform/widget.h"

namespace kestrane::platform {

// The keys and shift states the screens test for.
using KeyModifiers = Qt::KeyboardModifiers;
inline constexpr int KeyF4 = Qt::Key_F4;
inline constexpr Qt::KeyboardModifier AltKey = Qt::AltModifier;

class Form : public QWidget {
  public:
    Form(int clientWidth, int clientHeight, QWidget* parent = nullptr);
    ~Form() override;

    void SetClientSize(int width, int height);
    // The fill of the client area before each paint.
    void SetColor(Color c) { color_ = ToQColor(c); }
    void SetBorderless(bool borderless);
    void CenterOnScreen();
    void SetMaximized();

    // Runs a nested event loop until Close; returns the result given to Close.
    int ShowModal();
    void ShowModeless();
    void Close(int result = 0);
    // A shown form's window reaches the screen only when the window system exposes it; this
    // waits for that (events are processed meanwhile, for at most `maxMs`), so that what is
    // drawn next shows during a busy pause.
    void WaitUntilExposed(int maxMs = 1000);
    bool IsShowing() const { return showing_; }
    // How often the form has been shown: each showing begins a new visit of the screen.
    int Showings() const { return showings_; }
    bool IsModal() const { return loop_ != nullptr; }
    bool IsActive() const;
    static Form* ActiveForm();

    // A shown form's canvas; a form wholly hidden behind another gets its image back here.
    Canvas& GetCanvas();
    // Gives the window back to the window system; the next showing makes it anew.
    void ReleaseWindow();

    // Handlers of the screens.
    std::function<void()> OnActivate;
    std::function<void()> OnPaint;  // draws on GetCanvas(); runs at every paint of the form
    std::function<void()> OnClose;
    // A close request from the window system (the title bar's close, Alt+F4 under a window
    // manager). Unset, the request is ignored: a screen whose ways out are its own buttons sets
    // it to one of them, so the game never loses a visit half-done or the last window that
    // takes input.
    std::function<void()> OnCloseRequest;
    std::function<void(int key, KeyModifiers shift)> OnKeyDown;
    std::function<void(int x, int y)> OnClick;
    // Each time the window is shown, before it is activated.
    std::function<void()> OnShow;
    // A key pressed or released (not a repeat) in the form or any control of it.
    std::function<void(int key, bool down)> OnKeyState;
    // A mouse move over the form or a control of it: the control under the mouse, null for
    // the form's own client area.
    std::function<void(QWidget* under)> OnMouseOver;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Activate();
    void MakeCanvasImage();

    QImage image_;
    Canvas canvas_{&image_};
    QColor color_ = QColor(192, 192, 192);
    QEventLoop* loop_ = nullptr;
    int result_ = 0;
    bool showing_ = false;
    int showings_ = 0;
    bool inPaint_ = false;
    bool presenting_ = false;
};

// A message box or file dialog over the forms has gone: what the player pressed before then was
// aimed at it (the second click of a double click on its OK), not at the forms beneath.
void DropInputBeganBeforeNow();

// A busy pause: the thread sleeps, handling no events; what the player presses meanwhile is
// dropped, never played after it.
void PauseWithoutInput(int ms);

// One pass over the pending window messages (input, paints, timers), then back to the caller.
void ProcessPendingEvents();

}  // namespace kestrane::platform
