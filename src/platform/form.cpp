// Forms: fixed client size, modal and modeless showing, activation order, own canvas.
#include "platform/form.h"

#include <QtGui/qguiapplication_platform.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "platform/paint_box.h"

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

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

#if QT_CONFIG(xcb)
// Under X the window system queues what the player does while the game handles no events, and
// hands it over once the loop runs again: a click meant for one screen would act on the next,
// a click made during a pause would act after it. The gate drops, at the window, the presses a
// form did not see begin while it was active, and those made during a pause; a release or a key
// going up goes with its press. Its marks are property changes on a window of its own: the
// server orders them among the input and stamps them with its own clock, the one the input
// carries, so that an event is compared like with like.
class InputGate : public QObject, public QAbstractNativeEventFilter {
  public:
    static InputGate* Instance() {
        static bool made = false;
        static QPointer<InputGate> gate;  // gone with the application
        if (!made && qApp != nullptr) {
            made = true;
            gate = Make();
        }
        return gate;
    }

    void MarkActive(Form* form) {
        ++awaiting_[form];
        Send({Kind::Active, form});
    }
    void MarkPause(bool begins) { Send({begins ? Kind::PauseBegins : Kind::PauseEnds, nullptr}); }
    void Forget(Form* form) {
        awaiting_.erase(form);
        activeSince_.erase(form);
        for (Mark& m : sent_)
            if (m.form == form) m.form = nullptr;
    }

  protected:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        NoteServerInput(event);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
        if (notify->window != window_ || sent_.empty()) return notify->window == window_;
        const Mark mark = sent_.front();
        sent_.pop_front();
        Received(mark, notify->time);
        return true;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWindowType() || !FromServer(event)) return false;
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                auto* mouse = static_cast<QMouseEvent*>(event);
                const auto time = static_cast<std::uint32_t>(mouse->timestamp());
                const QPoint at = mouse->globalPosition().toPoint();
                if (!InSeries(time, at)) seriesBegan_ = time;
                havePress_ = true;
                lastPress_ = time;
                lastAt_ = at;
                pressDropped_ = Stale(static_cast<QWindow*>(watched), time, seriesBegan_);
                if (pressDropped_) droppedButtons_ |= mouse->button();
                return pressDropped_;
            }
            case QEvent::MouseButtonDblClick:
                return pressDropped_;
            case QEvent::MouseButtonRelease: {
                auto* mouse = static_cast<QMouseEvent*>(event);
                if (!(droppedButtons_ & mouse->button())) return false;
                droppedButtons_ &= ~mouse->button();
                return true;
            }
            case QEvent::KeyPress: {
                auto* key = static_cast<QKeyEvent*>(event);
                // A key held down repeats from the press that began it.
                if (key->isAutoRepeat() && droppedKeys_.count(key->key()) > 0) return true;
                const auto time = static_cast<std::uint32_t>(key->timestamp());
                if (!Stale(static_cast<QWindow*>(watched), time, time)) return false;
                droppedKeys_.insert(key->key());
                return true;
            }
            case QEvent::KeyRelease: {
                auto* key = static_cast<QKeyEvent*>(event);
                if (droppedKeys_.count(key->key()) == 0) return false;
                if (!key->isAutoRepeat()) droppedKeys_.erase(key->key());
                return true;
            }
            default:
                return false;
        }
    }

  private:
    enum class Kind { Active, PauseBegins, PauseEnds };
    struct Mark {
        Kind kind;
        Form* form;
    };
    struct Pause {
        std::uint32_t begins;
        std::optional<std::uint32_t> ends;
    };
    static constexpr std::size_t kPausesKept = 64;
    static constexpr std::size_t kServerInputKept = 64;
    static constexpr std::uint16_t kXIKeyPress = 2, kXIButtonRelease = 5;

    InputGate(xcb_connection_t* connection) : connection_(connection) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        static constexpr char kXInput[] = "XInputExtension";
        xcb_query_extension_reply_t* xinput = xcb_query_extension_reply(
            connection_, xcb_query_extension(connection_, sizeof kXInput - 1, kXInput), nullptr);
        if (xinput != nullptr && xinput->present) xinputOpcode_ = xinput->major_opcode;
        std::free(xinput);
        qApp->installNativeEventFilter(this);
        qApp->installEventFilter(this);
    }

    static InputGate* Make() {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 == nullptr || x11->connection() == nullptr) return nullptr;
        auto* gate = new InputGate(x11->connection());
        gate->setParent(qApp);
        return gate;
    }

    void Send(const Mark& mark) {
        sent_.push_back(mark);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            0, nullptr);
        xcb_flush(connection_);
    }

    void Received(const Mark& mark, std::uint32_t time) {
        switch (mark.kind) {
            case Kind::Active:
                if (mark.form == nullptr) return;
                if (--awaiting_[mark.form] <= 0) awaiting_.erase(mark.form);
                activeSince_[mark.form] = time;
                return;
            case Kind::PauseBegins:
                pauses_.push_back({time, std::nullopt});
                if (pauses_.size() > kPausesKept) pauses_.pop_front();
                return;
            case Kind::PauseEnds:
                if (!pauses_.empty() && !pauses_.back().ends) pauses_.back().ends = time;
                return;
        }
    }

    // The times of the X server's latest presses, releases and keys, core or XInput 2: only
    // those are gated, never input a test makes inside the program, which has a clock of its own.
    void NoteServerInput(const xcb_generic_event_t* event) {
        const std::uint8_t type = event->response_type & 0x7f;
        std::uint32_t time = 0;
        if (type >= XCB_KEY_PRESS && type <= XCB_BUTTON_RELEASE) {
            time = reinterpret_cast<const xcb_key_press_event_t*>(event)->time;
        } else if (type == XCB_GE_GENERIC) {
            const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
            if (generic->extension != xinputOpcode_ || generic->event_type < kXIKeyPress ||
                generic->event_type > kXIButtonRelease)
                return;
            // An XInput 2 device event: its device (16 bits), then its time.
            std::memcpy(&time, reinterpret_cast<const char*>(event) + 12, sizeof time);
        } else {
            return;
        }
        serverInput_.push_back(time);
        if (serverInput_.size() > kServerInputKept) serverInput_.pop_front();
    }

    bool FromServer(const QEvent* event) const {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
            case QEvent::KeyPress:
            case QEvent::KeyRelease: {
                const auto time =
                    static_cast<std::uint32_t>(static_cast<const QInputEvent*>(event)->timestamp());
                return std::find(serverInput_.begin(), serverInput_.end(), time) != serverInput_.end();
            }
            default:
                return false;
        }
    }

    // The server's clock wraps after 49 days.
    static bool Before(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) < 0; }

    // The presses of a double or triple click (quick, on one spot) belong to the one that began
    // them: the later ones were aimed at what the first one's screen showed.
    bool InSeries(std::uint32_t time, QPoint at) const {
        const QStyleHints* hints = QGuiApplication::styleHints();
        const auto interval = static_cast<std::uint32_t>(hints->mouseDoubleClickInterval());
        const int distance = hints->mouseDoubleClickDistance();
        return havePress_ && !Before(lastPress_ + interval, time) &&
               std::abs(at.x() - lastAt_.x()) <= distance && std::abs(at.y() - lastAt_.y()) <= distance;
    }

    // Input at `time` that began at `began` (the first press of a double click) to `window`.
    bool Stale(QWindow* window, std::uint32_t time, std::uint32_t began) const {
        for (const auto& [form, count] : awaiting_)
            if (form->windowHandle() == window) return true;  // its mark is still behind this input
        for (const auto& [form, since] : activeSince_)
            if (form->windowHandle() == window && Before(began, since)) return true;
        for (const Pause& p : pauses_)
            if (!Before(time, p.begins) && (!p.ends || Before(time, *p.ends))) return true;
        return false;
    }

    xcb_connection_t* connection_;
    xcb_window_t window_ = 0;
    std::uint8_t xinputOpcode_ = 0;  // none
    std::deque<std::uint32_t> serverInput_;
    std::deque<Mark> sent_;  // in the order the server sends them back
    std::map<Form*, int> awaiting_;
    std::map<Form*, std::uint32_t> activeSince_;
    std::deque<Pause> pauses_;
    bool havePress_ = false;
    std::uint32_t lastPress_ = 0, seriesBegan_ = 0;
    QPoint lastAt_;
    bool pressDropped_ = false;
    Qt::MouseButtons droppedButtons_;
    std::set<int> droppedKeys_;
};

InputGate* Gate() {
    return InputGate::Instance();
}
#else
struct InputGate {
    void MarkActive(Form*) {}
    void MarkPause(bool) {}
    void Forget(Form*) {}
};
InputGate* Gate() {
    return nullptr;
}
#endif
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
    Gate();
}

Form::~Form() {
    Forget(this);
    if (InputGate* gate = Gate()) gate->Forget(this);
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
    if (InputGate* gate = Gate(); gate && activeForm == this) gate->MarkActive(this);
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
    if (InputGate* gate = Gate())
        for (Form* f : shownForms) gate->MarkActive(f);
}

void PauseWithoutInput(int ms) {
    InputGate* gate = Gate();
    if (gate) gate->MarkPause(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    if (gate) gate->MarkPause(false);
}

void ProcessPendingEvents() {
    QCoreApplication::processEvents();
}

}  // namespace kestrane::platform
