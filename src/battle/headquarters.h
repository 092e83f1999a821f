// Headquarters screen (U95_HQ): the roster of live player units, the objective count, the way to the other
// in-game screens and the two exits.
#pragma once

#include "battle/screens.h"
#include "platform/form.h"

namespace kestrane {

class TF95_HQ : public platform::Form {
  public:
    explicit TF95_HQ(Screens& screens);

  private:
    Screens& screens_;
};

}  // namespace kestrane
