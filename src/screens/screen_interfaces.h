// The screens that one room's screens open or drive in another room, as the small interfaces
// those screens implement. The registry holds them by these types, so the front end and the
// in-game screens reach the battle screen, the message dialog and the purchase without its
// header (the program's composition root alone includes every screen).
#pragma once

#include <string>

#include "drawing/battle_view.h"
#include "platform/form.h"
#include "screens/screens.h"
#include "state/game.h"

namespace kestrane {

// The battle screen: its window and the battle view it draws through.
class BattleScreen : public platform::Form, public BattleView {
  public:
    BattleScreen(int width, int height, Screens& screens)
        : platform::Form(width, height),
          BattleView(*screens.game, *this, *screens.services.sound, *screens.services.dialogs) {}

    // The four direction panels N, W, E, S.
    virtual void ShowScrollPanels(bool show) = 0;
    // 1..4 shows that quick-help page and hides the others; 0 hides all.
    virtual void ShowQuickHelpPage(int page) = 0;
    // "STR" in the tactical view, "TAC" in the strategic one.
    virtual void SetViewSwitchCaption(const std::string& caption) = 0;
    // Restarts the deployment prompt (after aircraft or batteries were bought).
    virtual void StartDeploymentPrompt() = 0;
};

// The message dialog of the notices.
class MessageScreen : public platform::Form {
  public:
    using platform::Form::Form;
    // The caption of the next show only (message 55 shows the next mission's name from it).
    std::string CaptionOverride;
};

// The unit purchase.
class PurchaseScreen : public platform::Form {
  public:
    using platform::Form::Form;
    int Tag = 0;  // 0 opened from the battle screen, 100 from the headquarters
};

}  // namespace kestrane
