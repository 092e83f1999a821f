// U75_PORUKA: the message dialog TF70_PORUKA, the game's one modal notice. Which notice it
// shows (turn briefing, port change, deployment, warnings, about box) follows the game's
// MessageCode when it is shown; the texts come from message_texts. Any click or key closes it;
// the turn briefing offers SAVE GAME, which saves the previous turn.
#pragma once

#include <string>

#include "ingame/message_texts.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "screens/screen_common.h"
#include "screens/screen_interfaces.h"
#include "screens/screens.h"

namespace kestrane {

class TF70_PORUKA : public MessageScreen {
  public:
    explicit TF70_PORUKA(Screens& screens);

  private:
    template <typename F>
    void Guarded(F&& handler);
    void Report(const std::string& text);
    void FormActivate();
    void FormPaint();
    void CloseNotice();
    void LB2Click();
    void BTsaveClick();

    Screens& screens_;
    PaintGuard paintGuard_{screens_, *this};
    std::string caption_;
    int shownCode_ = 0;
    platform::Label* LB1;
    platform::Label* lbObjective;
    platform::Label* lb0;
    platform::Label* LB2;
    platform::Label* LB3;
    platform::Label* LB4;
    platform::Label* lb5;
    platform::Button* BTsave;
};

}  // namespace kestrane
