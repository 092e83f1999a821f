// The developer's display options: sea and land drawing, land tile set.
#pragma once

#include "battle/screens.h"
#include "platform/form.h"

namespace kestrane {

class TF_OPT : public platform::Form {
  public:
    explicit TF_OPT(Screens& screens);

  private:
    Screens& screens_;
};

}  // namespace kestrane
