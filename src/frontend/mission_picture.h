// TF_JPG (U44_JPG): the mission picture shown before a mission's first turn, with the game type
// and the mission name above it; a click anywhere but on the two texts closes it.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "screens/screen_common.h"
#include "screens/screens.h"

namespace kestrane {

class TF_JPG : public platform::Form {
  public:
    explicit TF_JPG(Screens& screens);

  private:
    void FormActivate();
    void FormPaint();

    Screens& screens_;
    PaintGuard paintGuard_{screens_, *this};
    platform::Label* Label1;
    platform::Label* Label2;
};

}  // namespace kestrane
