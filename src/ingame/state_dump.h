// State dump (U_SERVIS): the developer's view of the game state in four list boxes, filled
// again at every paint from state_dump_lines. Changes nothing in the game.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "screens/screens.h"

namespace kestrane {

class TFservis : public platform::Form {
  public:
    explicit TFservis(Screens& screens);

    platform::ListBox* LB;   // the game and the groups
    platform::ListBox* LB2;  // the lists and the player's units
    platform::ListBox* LB3;  // the computer's units
    platform::ListBox* LB4;  // the zones

  private:
    void FormPaint();

    Screens& screens_;
};

}  // namespace kestrane
