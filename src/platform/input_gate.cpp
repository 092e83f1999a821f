// The input gate of the forms under X: what a form did not see begin while it was active, and
// what was pressed during a pause, is dropped at the window instead of acting later.
#include "platform/input_gate.h"

#include <QtGui/qguiapplication_platform.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <set>

#include "platform/form.h"

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace kestrane::platform {

#if QT_CONFIG(xcb)
namespace {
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

}  // namespace

void StartInputGate() {
    InputGate::Instance();
}
void MarkFormActive(Form* form) {
    if (InputGate* gate = InputGate::Instance()) gate->MarkActive(form);
}
void MarkPause(bool begins) {
    if (InputGate* gate = InputGate::Instance()) gate->MarkPause(begins);
}
void ForgetFormInput(Form* form) {
    if (InputGate* gate = InputGate::Instance()) gate->Forget(form);
}
#else
void StartInputGate() {}
void MarkFormActive(Form*) {}
void MarkPause(bool) {}
void ForgetFormInput(Form*) {}
#endif

}  // namespace kestrane::platform
