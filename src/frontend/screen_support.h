// What the front-end screens share beyond what every screen does (screens/screen_common.h):
// the paint guard, which shows a failed paint's message after the paint.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "screens/screen_common.h"
#include "screens/screens.h"

namespace kestrane {

// For paint handlers: a failure is shown after the paint has ended (a box inside a paint would
// paint again), and the same failure only once until Reset.
class PaintGuard {
  public:
    explicit PaintGuard(Screens& screens) : screens_(screens) {}
    void Run(const std::function<void()>& paint);
    void Reset() { lastShown_.clear(); }

  private:
    Screens& screens_;
    std::string lastShown_;
};

}  // namespace kestrane
