// The splash and loading screen, the font scale, the desktop check and the display-mode switch.
#pragma once

#include "battle/screens.h"
#include "platform/form.h"

namespace kestrane {

class TF0_KARA : public platform::Form {
  public:
    explicit TF0_KARA(Screens& screens);

  private:
    Screens& screens_;
};

}  // namespace kestrane
