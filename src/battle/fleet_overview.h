// Fleet overview (U90_FLOTA): the order of battle in eight boxes, or the losses of both sides.
#pragma once

#include "battle/screens.h"
#include "platform/form.h"

namespace kestrane {

class TF90_FLOTA : public platform::Form {
  public:
    explicit TF90_FLOTA(Screens& screens);

  private:
    Screens& screens_;
};

}  // namespace kestrane
