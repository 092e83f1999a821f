// TF0_KARA (U_FKARA): the splash and loading screen of the menu's first activation. It owns the
// font scale, the desktop check with the switch through the display-mode helper, the loading
// of the game pictures under the progress bar, the fixed sizes of the other screens, and the
// display-mode routines the program's exits use to put the start-up mode back.
#pragma once

#include <functional>
#include <memory>

#include "frontend/front_end_common.h"
#include "frontend/logo_groups.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/screen.h"
#include "platform/timer.h"
#include "screens/screen_common.h"
#include "screens/screens.h"

namespace kestrane {

// Starts the display-mode helper for the given mode; the number of colours is not passed on.
// True when it started; otherwise the player is told and the result is false.
bool ChangeDisplayMode(Screens& screens, int width, int height, int colours, int bitsPerPixel);
bool RunDisplayModeHelper(Screens& screens, int width, int height, int bitsPerPixel);

// A form's fixed window sizes, centred on the screen.
void SetForm800x600(platform::Form& form);
void SetForm1024x768(platform::Form& form);

class TF0_KARA : public platform::Form {
  public:
    explicit TF0_KARA(Screens& screens);

    void CheckScreenResolution();
    // After the splash (and any switch) has run: a desktop still smaller than the game's layout
    // is named in a box and the program ends, the desktop put back where it was switched. True
    // then.
    bool EndOnDesktopTooSmall();
    void SizeSecondaryForms();
    void ShowSplashLogoGroup(int group, bool visible);

    // The desktop as the window system reports it, and the pause; tests put their own.
    std::function<platform::ScreenFacts()> QueryDesktop = platform::QueryScreenFacts;
    std::function<void(int)> Delay;

    platform::ProgressBar& Progress() { return *ProgressBar1; }

  private:
    void FormActivate();
    void FormPaint();
    void Timer1Timer();

    Screens& screens_;
    PaintGuard paintGuard_{screens_, *this};
    bool paintEnabled_ = false;  // SplashPaintEnabled: off while the display mode is under test
    platform::Label* LBverzija;
    platform::Label* Shape3;
    platform::Label* lBLOAD;
    platform::ProgressBar* ProgressBar1;
    platform::Label* Label1;
    std::unique_ptr<platform::Timer> Timer1;
    std::unique_ptr<LogoGroups> logos_;
};

}  // namespace kestrane
