// Tf_zavesa (U_zavesa): the full-screen backdrop put up for a new game, behind the front-end
// screens and the battle, until the player is back at the menu. CurtainShown is its callers'.
#pragma once

#include "frontend/front_end_common.h"
#include "platform/form.h"
#include "screens/screen_common.h"
#include "screens/screens.h"

namespace kestrane {

class Tf_zavesa : public platform::Form {
  public:
    explicit Tf_zavesa(Screens& screens);

  private:
    void FormPaint();

    Screens& screens_;
    PaintGuard paintGuard_{screens_, *this};
};

}  // namespace kestrane
