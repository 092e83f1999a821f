// State dump (U_SERVIS): the developer's view of the game state in four list boxes.
#pragma once

#include "battle/screens.h"
#include "platform/form.h"

namespace kestrane {

class TFservis : public platform::Form {
  public:
    explicit TFservis(Screens& screens);

  private:
    Screens& screens_;
};

}  // namespace kestrane
