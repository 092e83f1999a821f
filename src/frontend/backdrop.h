// The full-screen backdrop behind the front-end screens and the battle.
#pragma once

#include "battle/screens.h"
#include "platform/form.h"

namespace kestrane {

class Tf_zavesa : public platform::Form {
  public:
    explicit Tf_zavesa(Screens& screens);

  private:
    Screens& screens_;
};

}  // namespace kestrane
