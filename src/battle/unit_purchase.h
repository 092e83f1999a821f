// Unit purchase screen (U05_KUPI): the grid of purchasable classes, buying and removing, FINISH.
#pragma once

#include "battle/screens.h"
#include "platform/form.h"

namespace kestrane {

class TF6_KUPI : public platform::Form {
  public:
    explicit TF6_KUPI(Screens& screens);
    int Tag = 0;  // 0 opened from the battle screen, 100 from the headquarters

  private:
    Screens& screens_;
};

}  // namespace kestrane
