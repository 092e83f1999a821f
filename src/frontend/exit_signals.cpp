// A signal handler may only write to a pipe; the event loop reads it and leaves the program.
#include "frontend/exit_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace kestrane {

namespace {
// Carries SIGINT and SIGTERM into the event loop: OnSignal writes a byte to one end of a socket
// pair, and the watch on the other end reads it and runs the callback. The pair is global because
// a handler receives no object, so only one ExitSignals may exist at a time.
int signalPipe[2] = {-1, -1};

void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] auto written = ::write(signalPipe[0], &byte, 1);
}
}  // namespace

ExitSignals::ExitSignals(std::function<void()> onSignal) : onSignal_(std::move(onSignal)) {
    // Without a pair the default handlers stay in place.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
    watch_ = std::make_unique<platform::ReadyWatch>(signalPipe[1], [this] {
        char byte = 0;
        [[maybe_unused]] auto got = ::read(signalPipe[1], &byte, 1);
        if (onSignal_) onSignal_();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

ExitSignals::~ExitSignals() {
    // Handlers go first, then the watch, then the descriptors both use.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    watch_.reset();
    for (int& fd : signalPipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

}  // namespace kestrane
