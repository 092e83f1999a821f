// Technology centre (U12_tech): the lists of technologies by kind, their description and purchase.
#pragma once

#include "battle/screens.h"
#include "platform/form.h"

namespace kestrane {

class TF_TECH : public platform::Form {
  public:
    explicit TF_TECH(Screens& screens);

  private:
    Screens& screens_;
};

}  // namespace kestrane
