// The main menu, the program's main window: its buttons, logo groups, first activation and paint.
#pragma once

#include "battle/screens.h"
#include "platform/form.h"

namespace kestrane {

class TF2_MENI : public platform::Form {
  public:
    explicit TF2_MENI(Screens& screens);

  private:
    Screens& screens_;
};

}  // namespace kestrane
