// Timer: ticks every interval while enabled, from the event loop only (never during a busy
// pause). Setting the interval or enabling it again starts the count afresh.
#pragma once

#include <QTimer>
#include <functional>

namespace kestrane::platform {

class Timer {
  public:
    Timer(int intervalMs, bool enabled, std::function<void()> onTimer);
    void SetEnabled(bool enabled);
    bool Enabled() const { return timer_.isActive(); }
    void SetInterval(int intervalMs);
    int Interval() const { return timer_.interval(); }

  private:
    QTimer timer_;
    std::function<void()> onTimer_;
};

}  // namespace kestrane::platform
