// Close requests through Xlib.
#include "e2e/window_messages.h"

#include <X11/Xlib.h>

namespace kestrane::e2e {

// Opens its own display connection for each call and closes it before returning, so it shares no
// state with the caller.
bool SendCloseRequest(const std::string& display, unsigned long window) {
    ::Display* d = XOpenDisplay(display.c_str());
    if (d == nullptr) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // Nonzero means Xlib could encode the event, not that the window obeyed; with an empty mask it
    // goes to the client that created the window.
    const bool sent = XSendEvent(d, window, False, NoEventMask, &event) != 0;
    XSync(d, False);
    XCloseDisplay(d);
    return sent;
}

}  // namespace kestrane::e2e
