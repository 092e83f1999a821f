// TF85_KRAJ (U85_KRAJ): the end-of-mission screen. It shows the result over the nation's
// picture with the rank, the mission and campaign scores, the medal and the tables of lost and
// destroyed units; a score that enters its table asks for the player's name and opens the hall
// of fame. Leaving it resets the game and returns to the menu, or in a running campaign
// announces the next mission and opens its briefing. The rules are in state/score_table and
// state/campaign.
#pragma once

#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_list.h"
#include "screens/screen_common.h"
#include "screens/screens.h"

namespace kestrane {

class TF85_KRAJ : public platform::Form {
  public:
    explicit TF85_KRAJ(Screens& screens);

    // The controls, for the program's tests and the hall of fame's entry.
    platform::Label* lbTEXT;
    platform::Label* lbRANK;
    platform::Label* lbmisSCORE;
    platform::Label* LBcamSCORE;
    platform::Button* SBtOK;
    platform::Button* SBttOK2;
    platform::Label* SHenter;
    platform::Label* LBenter;
    platform::Edit* edIME;

  private:
    void FormActivate();
    void FormPaint();
    void FormClick();
    void SBtOKClick();
    void SBttOK2Click();
    void edIMEKeyPress();
    void OfferScoreEntry();
    void LeaveEndScreen();
    void ContinueAfterEnd();
    void SetNextMissionCaption(std::uint16_t slot);
    void DrawLossTables();
    void LoadResultMedals();

    Screens& screens_;
    PaintGuard paintGuard_;
    std::uint8_t ResultPageShown = 0;
    platform::PictureList ResultMedalImages{70, 100, true};
    bool medalsLoaded_ = false;
    bool activated_ = false;
};

}  // namespace kestrane
