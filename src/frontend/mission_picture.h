// The mission picture shown before a mission's first turn.
#pragma once

#include "battle/screens.h"
#include "platform/form.h"

namespace kestrane {

class TF_JPG : public platform::Form {
  public:
    explicit TF_JPG(Screens& screens);

  private:
    Screens& screens_;
};

}  // namespace kestrane
