// The end-of-mission screen: result, rank, scores, medal, loss tables and the name entry for a score that
// enters its table; leaving it resets the game and goes on to the menu or the next campaign mission.
#pragma once

#include "battle/screens.h"
#include "platform/form.h"

namespace kestrane {

class TF85_KRAJ : public platform::Form {
  public:
    explicit TF85_KRAJ(Screens& screens);

  private:
    Screens& screens_;
};

}  // namespace kestrane
