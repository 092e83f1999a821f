// SIGINT and SIGTERM end the program the way EXIT GAME does: the signal is turned into a call
// from the event loop, where the display mode can be put back and the windows closed.
#pragma once

#include <functional>
#include <memory>

#include "platform/widget.h"

namespace kestrane {

class ExitSignals {
  public:
    // Installs the handlers; `onSignal` runs from the event loop after a signal.
    explicit ExitSignals(std::function<void()> onSignal);
    ~ExitSignals();  // the default handlers come back
    ExitSignals(const ExitSignals&) = delete;
    ExitSignals& operator=(const ExitSignals&) = delete;

  private:
    std::function<void()> onSignal_;
    std::unique_ptr<platform::ReadyWatch> watch_;
};

}  // namespace kestrane
