// u80_UVOD: the briefing of the mission about to be played or being played. Its first
// activation for a new mission sets the mission up; later it only shows the labels.
#pragma once

#include "battle/screens.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace kestrane {

class TF08_UVOD : public platform::Form {
  public:
    explicit TF08_UVOD(Screens& screens);

  private:
    Screens& screens_;
};

}  // namespace kestrane
