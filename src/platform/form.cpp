// Forms: fixed client size, modal and modeless showing, activation order, own canvas.
#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <thread>
#include <vector>

#include "platform/input_gate.h"
#include "platform/paint_box.h"

namespace kestrane::platform {

namespace {
std::vector<Form*> shownForms;  // in the order shown; the last one is on top
std::vector<Form*> allForms;
Form* activeForm = nullptr;

// Destroys the window of a form that is still closed when this goes.
class WindowRelease : public QObject {
  public:
    explicit WindowRelease(Form* form) : form_(form) {}
    ~WindowRelease() override {
        if (form_ && !form_->IsShowing()) form_->ReleaseWindow();
    }

  private:
    QPointer<Form> form_;
};

void Forget(Form* f) {
    shownForms.erase(std::remove(shownForms.begin(), shownForms.end(), f), shownForms.end());
    if (activeForm == f) activeForm = nullptr;
}

// A message box or file dialog up over the forms is the active window while it is up.
QWidget* DialogAbove() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && dynamic_cast<Form*>(modal) == nullptr ? modal : nullptr;
}

}  // namespace

Form::Form(int clientWidth, int clientHeight, QWidget* parent) : QWidget(parent, Qt::Window) {
    SetClientSize(clientWidth, clientHeight);
    // Drawing outside a paint is shown as it stands; only a real paint runs OnPaint afresh.
    canvas_.SetOnChanged([this](const QRect& area) {
        if (inPaint_) return;
        presenting_ = true;
        RepaintNow(*this, area);
        presenting_ = false;
    });
    qApp->installEventFilter(this);
    allForms.push_back(this);
    StartInputGate();
}

Form::~Form() {
    Forget(this);
    ForgetFormInput(this);
    allForms.erase(std::remove(allForms.begin(), allForms.end(), this), allForms.end());
    if (loop_) loop_->quit();
}

void Form::ReleaseWindow() {
    if (testAttribute(Qt::WA_WState_Created)) destroy();
}

Canvas& Form::GetCanvas() {
    if (showing_) MakeCanvasImage();
    return canvas_;
}

void Form::SetClientSize(int width, int height) {
    setFixedSize(width, height);
    image_ = QImage();
    if (showing_) MakeCanvasImage();
}

void Form::SetBorderless(bool borderless) {
    setWindowFlag(Qt::FramelessWindowHint, borderless);
}

void Form::CenterOnScreen() {
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r = s->geometry();
        move(r.left() + (r.width() - width()) / 2, r.top() + (r.height() - height()) / 2);
    }
}

bool Form::IsActive() const {
    // Under a box no form acts on its own: a timer that ran a long task from inside the box's
    // loop would leave the box on the screen without answering its keys and clicks.
    return activeForm == this && showing_ && DialogAbove() == nullptr;
}
Form* Form::ActiveForm() {
    return activeForm;
}

void Form::Activate() {
    activeForm = this;
    if (QGuiApplication::platformName() != "offscreen") {  // it has no window stack
        raise();
        activateWindow();
        // Without a window manager nothing keeps a box above the form or gives it the
        // keyboard back: the box stays on top and keeps the input.
        if (QWidget* box = DialogAbove()) {
            box->raise();
            box->activateWindow();
        }
    }
    if (OnActivate) OnActivate();
    // What the player pressed before this form was up and ready was meant for another.
    if (activeForm == this) MarkFormActive(this);
}

// A hidden form holds no canvas image: every paint fills it afresh, and a program has many
// hidden screens.
void Form::MakeCanvasImage() {
    if (!image_.isNull() && image_.size() == size()) return;
    image_ = QImage(width(), height(), QImage::Format_RGB32);
    image_.fill(color_);
}

void Form::ShowModeless() {
    // Shown while a modal form runs, it belongs to that form: the modal form does not block it.
    Form* modal = nullptr;
    for (Form* f : shownForms)
        if (f != this && f->loop_ != nullptr) modal = f;
    create();
    windowHandle()->setTransientParent(modal != nullptr ? modal->windowHandle() : nullptr);
    Forget(this);
    shownForms.push_back(this);
    if (!showing_) ++showings_;
    showing_ = true;
    // The closed forms give their windows, and the window system's copies of their pixels,
    // back; showing one makes them anew. Not at once: a closed form's own input event may still
    // be under way, and a deferred deletion waits until the loop that handles it is back.
    for (Form* f : allForms)
        if (!f->showing_ && f->testAttribute(Qt::WA_WState_Created)) (new WindowRelease(f))->deleteLater();
    MakeCanvasImage();
    show();
    // The forms it hides wholly let their canvas images go; a paint or a drawing makes them anew.
    const QRect covers = frameGeometry();
    for (Form* f : shownForms)
        if (f != this && covers.contains(f->frameGeometry())) f->image_ = QImage();
    Activate();
}

int Form::ShowModal() {
    result_ = 0;
    setWindowModality(Qt::ApplicationModal);
    ShowModeless();
    if (showing_) {  // the activation may already have closed it
        QEventLoop loop;
        loop_ = &loop;
        loop.exec();
        loop_ = nullptr;
    }
    setWindowModality(Qt::NonModal);
    // The form shown before this one becomes active again, inside the caller's handler.
    if (!activeForm && !shownForms.empty()) shownForms.back()->Activate();
    return result_;
}

void Form::Close(int result) {
    if (!showing_) return;
    result_ = result;
    bool wasActive = activeForm == this;
    showing_ = false;
    Forget(this);
    const QRect covered = frameGeometry();
    hide();
    image_ = QImage();
    // The forms it covered paint afresh, so that what changed beneath it meanwhile shows; one
    // still wholly hidden by a form above it waits until that one goes.
    for (std::size_t i = 0; i < shownForms.size(); ++i) {
        Form* f = shownForms[i];
        const QRect place = f->frameGeometry();
        const bool hidden =
            std::any_of(shownForms.begin() + static_cast<std::ptrdiff_t>(i) + 1, shownForms.end(),
                        [&](Form* above) { return above->frameGeometry().contains(place); });
        if (!hidden && place.intersects(covered)) f->update();
    }
    if (OnClose) OnClose();
    if (loop_)
        loop_->quit();
    else if (wasActive && !activeForm && !shownForms.empty())
        shownForms.back()->Activate();
}

void Form::WaitUntilExposed(int maxMs) {
    QElapsedTimer clock;
    clock.start();
    while (showing_ && windowHandle() && !windowHandle()->isExposed() && clock.elapsed() < maxMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The exposure's paint runs now, so that it cannot come over what is drawn next.
    if (showing_) repaint();
}

void Form::paintEvent(QPaintEvent* event) {
    PaintScope scope;
    if (!presenting_) {
        inPaint_ = true;
        MakeCanvasImage();
        image_.fill(color_);
        if (OnPaint) OnPaint();
        inPaint_ = false;
    }
    QPainter p(this);
    PaintImage(p, image_, event->region());
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && OnKeyState &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (!k->isAutoRepeat()) OnKeyState(k->key(), event->type() == QEvent::KeyPress);
    }
    if (event->type() == QEvent::MouseMove && OnMouseOver && watched->isWidgetType() && watched != this) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->window() == this) OnMouseOver(w);
    }
    // Key preview: the form sees every key meant for its focused control (or itself) first.
    if (event->type() == QEvent::KeyPress && OnKeyDown && IsActive()) {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != this) target = this;
        if (watched == target) {
            auto* key = static_cast<QKeyEvent*>(event);
            OnKeyDown(key->key(), key->modifiers());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnClick) {
        QPoint p = event->position().toPoint();
        OnClick(p.x(), p.y());
    }
}

void Form::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseOver) OnMouseOver(childAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void Form::showEvent(QShowEvent* event) {
    if (OnShow) OnShow();
    QWidget::showEvent(event);
}

void Form::SetMaximized() {
    setWindowState(Qt::WindowMaximized);
}

void Form::closeEvent(QCloseEvent* event) {
    // The form closes only through its own way out; the window system is never let hide it.
    event->ignore();
    // Taken after the request has been answered: a way out may run the next screens nested.
    if (OnCloseRequest)
        QTimer::singleShot(0, this, [this] {
            if (showing_ && OnCloseRequest) OnCloseRequest();
        });
}

void DropInputBeganBeforeNow() {
    for (Form* f : shownForms) MarkFormActive(f);
}

void PauseWithoutInput(int ms) {
    MarkPause(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    MarkPause(false);
}

void ProcessPendingEvents() {
    QCoreApplication::processEvents();
}

}  // namespace kestrane::platform
