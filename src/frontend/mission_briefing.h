// u80_UVOD: the briefing of the mission about to be played or being played. Its first
// activation for a new mission sets the mission up (through the engine's set-up steps); later
// activations, the headquarters' OBJECTIVE and the first showing after a load only fill the
// labels. OK leads to the mission picture and the battle screen, Production to the purchase.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "screens/screen_common.h"
#include "screens/screens.h"

namespace kestrane {

class TF08_UVOD : public platform::Form {
  public:
    explicit TF08_UVOD(Screens& screens);

    // The labels, hints as their tooltips.
    platform::Label* LbIMEkamp;
    platform::Label* IMzastava;
    platform::Label* lbKSC;
    platform::Label* LBvreme;
    platform::Label* LBtxSCEN;
    platform::Label* LbIMEsc;
    platform::Label* LBtextOBJ1;
    platform::Label* lbCILJ1;
    platform::Label* LBtextOBJ2;
    platform::Label* lbCILJ2;
    platform::Label* Label1;
    platform::Label* Label2;
    platform::Label* Label3;
    platform::Label* lbT1;
    platform::Label* lbT2;
    platform::Label* lbT3;
    platform::Label* lbTXrest;
    platform::Label* lbREST1;
    platform::Label* lbREST2;
    platform::Label* Label20;
    platform::Label* lbPP;
    platform::Label* LBLEVtext;
    platform::Label* lbLEV;
    platform::Button* SBTproduct;
    platform::Button* SBTok;
    platform::Button* sbtTUTOR;

  private:
    void FormActivate();
    void SetUpNewMission();
    void ShowBriefingInfo();
    void FormPaint();
    void DrawCampaignMedals();
    void CloseBriefing();
    void SBTproductClick();
    void ShowBattle();
    void LeaveFailedMission();

    Screens& screens_;
    PaintGuard paintGuard_;
    // The set-up of this mission failed: OK leads back to the menu, never into the battle.
    bool setUpFailed_ = false;
};

}  // namespace kestrane
