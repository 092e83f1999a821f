// Timer over QTimer.
#include "platform/timer.h"

namespace kestrane::platform {

// Wraps a repeating QTimer whose timeout runs the stored callback, if there is one.
Timer::Timer(int intervalMs, bool enabled, std::function<void()> onTimer) : onTimer_(std::move(onTimer)) {
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (onTimer_) onTimer_();
    });
    if (enabled) timer_.start();
}

void Timer::SetEnabled(bool enabled) {
    if (enabled)
        timer_.start();
    else
        timer_.stop();
}

void Timer::SetInterval(int intervalMs) {
    timer_.setInterval(intervalMs);
    // Only a running timer is restarted, so a new interval never switches on a disabled one.
    if (timer_.isActive()) timer_.start();
}

}  // namespace kestrane::platform
