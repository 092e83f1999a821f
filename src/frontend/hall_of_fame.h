// TF88_SKOR (U88_SKOR): the hall of fame, one of the three score tables at a time with each
// row's name, flag, game, medals, score and rank; its buttons switch tables, clear the table
// shown and open the score submission. The table file is reread at every paint; the file rules
// live in state/score_table.
#pragma once

#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_list.h"
#include "screens/screen_common.h"
#include "screens/screens.h"

namespace kestrane {

class TF88_SKOR : public platform::Form {
  public:
    explicit TF88_SKOR(Screens& screens);

    // The table shown, 1 death match, 2 mission, 3 campaign. The end of a mission sets it before
    // showing the screen; closing the screen puts it back to 1, the table the main menu opens.
    std::uint8_t ScoreTableMode = 1;

  private:
    void FormActivate();
    void FormPaint();
    void btOKClick();
    void btCLEANClick();
    void btDMClick();
    void ctMISClick();
    void btCAMClick();
    void btSUBMITClick();
    void ShowTable(std::uint8_t mode);
    void LoadHallMedals();
    void DrawScoreTable(std::uint8_t mode);

    Screens& screens_;
    PaintGuard paintGuard_;
    platform::PictureList HallMedalImages{70, 100, true};
    platform::Label* Label1;
    platform::Label* lbIME;
    platform::Button* btOK;
    platform::Button* btCLEAN;
    platform::Button* btSUBMIT;
    platform::Button* btDM;
    platform::Button* ctMIS;
    platform::Button* btCAM;
};

}  // namespace kestrane
