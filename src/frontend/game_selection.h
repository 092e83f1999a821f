// U04_SIDE: the list of death matches, missions or campaigns of the scenario file, the map
// preview and the information panel of the picked row. Picking a row takes it over into the
// game state; START GAME goes on to the briefing or the country text.
#pragma once

#include "battle/screens.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace kestrane {

class TF04_SIDE : public platform::Form {
  public:
    explicit TF04_SIDE(Screens& screens);

    int Tag = 0;  // 0 while the list is refilled: selections then load nothing
    void SetStartEnabled(bool enabled);

  private:
    Screens& screens_;
    platform::Button* SBtNEXT = nullptr;
};

}  // namespace kestrane
