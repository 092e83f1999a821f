// U130_TEKST: the difficulty choice before a new game (Tag 0) and the country text that opens
// a campaign (Tag 1). Owns the three level buttons, the level chart and the memo; the choice
// goes into Difficulty and nothing else of the game state is touched here.
#pragma once

#include "battle/screens.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace kestrane {

class TF130_TEKST : public platform::Form {
  public:
    explicit TF130_TEKST(Screens& screens);

    int Tag = 0;  // 0 difficulty, 1 country text

  private:
    Screens& screens_;
};

}  // namespace kestrane
