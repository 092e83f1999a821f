// The hall of fame: one of the three score tables at a time, with flags, medals, scores and rank names;
// clearing a table and opening the score submission. The file rules live in state/score_table.
#pragma once

#include "battle/screens.h"
#include "platform/form.h"

namespace kestrane {

class TF88_SKOR : public platform::Form {
  public:
    explicit TF88_SKOR(Screens& screens);

  private:
    Screens& screens_;
};

}  // namespace kestrane
