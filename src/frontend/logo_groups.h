// The three editions' logo groups of the menu and the splash: each edition's title in large
// letters, a yellow copy one pixel right and below a dark copy, between thin red rules. Only
// the group of the running edition is shown.
#pragma once

#include <array>

#include "platform/widget.h"

namespace kestrane {

class LogoGroups {
  public:
    // `group2Rise`: how far group 2 moves up at each Show (the menu 350, the splash 360).
    LogoGroups(platform::Widget* parent, int group2Rise);

    // Shows or hides one group; group 1 also moves 323 pixels right and group 2 up, each call.
    void Show(int group, bool visible);
    const platform::Widget& Group(int group) const { return *groups_[group]; }

  private:
    std::array<platform::Widget*, 3> groups_{};
    int group2Rise_;
};

}  // namespace kestrane
