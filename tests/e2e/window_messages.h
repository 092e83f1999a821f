// Messages of the window system itself, sent through Xlib: kept apart from the Qt and test
// headers, which Xlib's macros and type names would clash with.
#pragma once

#include <string>

namespace kestrane::e2e {

// Sends the window a WM_DELETE_WINDOW client message, as a window manager does when the user
// asks to close it; false when the display cannot be opened or the message not sent.
bool SendCloseRequest(const std::string& display, unsigned long window);

}  // namespace kestrane::e2e
