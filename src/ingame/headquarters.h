// Headquarters screen (U95_HQ): the roster of the player's live units with their fire, armour
// and speed, the objective count, the buttons to the other in-game screens, the help pages,
// the two exits, and the "Sound Effects" switch of every sound of the game.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "screens/screen_common.h"
#include "screens/screens.h"
#include "state/ids.h"

namespace kestrane {

class TF95_HQ : public platform::Form {
  public:
    explicit TF95_HQ(Screens& screens);

    platform::Button* btBUY;
    platform::Button* sbtTECH;
    platform::Button* BTobj;
    platform::Button* btORDER;
    platform::Button* btLOSSES;
    platform::Button* sbtTUTOR;
    platform::Button* btHELP;
    platform::Button* btEND;
    platform::Button* btWIN;
    platform::Button* btRETURN;
    platform::CheckBox* cbSound;

  private:
    void FormActivate();
    void FormPaint();
    void DrawHQRoster();
    void DrawUnitRow(UnitId id, int x, int y);
    void btBUYClick();
    void sbtTECHClick();
    void BTobjClick();
    void ShowFleet(int mode);
    void sbtTUTORClick();
    void btHELPClick();
    void btENDClick();
    void btWINClick();
    void btRETURNClick();
    void cbSoundClick();

    Screens& screens_;
    PaintGuard paintGuard_{screens_, *this};
};

}  // namespace kestrane
