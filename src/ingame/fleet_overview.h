// Fleet overview (U90_FLOTA): the player's order of battle in eight boxes, or the losses of
// both sides with a picture per unit and a count per class code, as FleetViewMode says. Every
// paint draws from the game state; where each unit goes lives in fleet_tables.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "screens/screen_common.h"
#include "screens/screens.h"

namespace kestrane {

class TF90_FLOTA : public platform::Form {
  public:
    explicit TF90_FLOTA(Screens& screens);

    platform::Button* btOK;

  private:
    void FormPaint();
    void DrawOrderOfBattle();
    void DrawLosses();
    void DrawSideLosses(int side, int x0);
    void btOKClick();

    Screens& screens_;
    PaintGuard paintGuard_{screens_, *this};
};

}  // namespace kestrane
