// TF2_MENI (U00_MENI): the main menu, the program's main window for the whole run. It owns the
// menu's buttons and what they start, the logo groups, the first activation (splash, desktop
// check, game pictures) and the paint. The game flows themselves run in the screens it opens.
#pragma once

#include <memory>

#include "frontend/front_end_common.h"
#include "frontend/logo_groups.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "screens/screen_common.h"
#include "screens/screens.h"

namespace kestrane {

class TF2_MENI : public platform::Form {
  public:
    explicit TF2_MENI(Screens& screens);

    // Shows or hides one edition's logo group.
    void ShowMenuLogoGroup(int group, bool visible);

  private:
    void FormCreate();
    void FormActivate();
    void FormPaint();
    void CheckDesktopAfterSplash();
    void StartNewGame(std::uint8_t gameType);

    void BTsSCENClick();
    void SBtCAMPClick();
    void SBtDEATHClick();
    void SBtLOADClick();
    void SBtHELPClick();
    void sbSKORClick();
    void SBtABOUTClick();
    void sbtGetmoregamesClick();
    void SBtEXITClick();
    void sbtTUTORClick();
    void SBoptionsClick();

    Screens& screens_;
    PaintGuard paintGuard_{screens_, *this};
    platform::Button* BTsSCEN;
    platform::Button* SBtCAMP;
    platform::Button* SBtDEATH;
    platform::Button* SBtLOAD;
    platform::Button* SBtHELP;
    platform::Button* sbSKOR;
    platform::Button* SBtABOUT;
    platform::Button* sbtGetmoregames;
    platform::Button* SBtEXIT;
    platform::Button* sbtTUTOR;
    platform::Button* SBoptions;
    platform::Label* lbVERZIJA;
    platform::Label* Shape3;
    std::unique_ptr<LogoGroups> logos_;
};

}  // namespace kestrane
