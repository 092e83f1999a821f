// The splash: font scale, display-mode check and switch, loading of the game pictures.
#include "frontend/splash_screen.h"

#include "drawing/cell_drawing.h"
#include "drawing/game_pictures.h"
#include "drawing/sound_effects.h"
#include "frontend/backdrop.h"
#include "frontend/difficulty_screen.h"
#include "frontend/display_mode.h"
#include "frontend/end_of_mission.h"
#include "frontend/game_selection.h"
#include "frontend/hall_of_fame.h"
#include "frontend/main_menu.h"
#include "frontend/mission_briefing.h"
#include "frontend/mission_picture.h"
#include "frontend/score_submission.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "screens/screen_common.h"
#include "screens/screen_interfaces.h"

namespace kestrane {

namespace {
constexpr int kSplashLogoRise = 360;
constexpr int kPictureStrips = 17;
constexpr int kNoticeTop = 28;
}  // namespace

bool RunDisplayModeHelper(Screens& screens, int width, int height, int bitsPerPixel) {
    const std::string helper = DataFile(*screens.game, DisplayModeHelperFile);
    // True means that the helper was started, not that the mode has changed; the caller has to
    // allow time for that.
    if (screens.services.shell->StartDisplayModeHelper(helper, width, height, bitsPerPixel)) return true;
    screens.services.dialogs->ShowMessage(HelperStartFailedText, "Error", platform::MessageIcon::Warning);
    return false;
}

bool ChangeDisplayMode(Screens& screens, int width, int height, int /*colours*/, int bitsPerPixel) {
    return RunDisplayModeHelper(screens, width, height, bitsPerPixel);
}

void SetForm800x600(platform::Form& form) {
    form.SetClientSize(800, 600);
    // Centring comes after the resize because the position depends on the new size.
    form.CenterOnScreen();
}

void SetForm1024x768(platform::Form& form) {
    form.SetClientSize(ScreenWidth, ScreenHeight);
    form.CenterOnScreen();
}

TF0_KARA::TF0_KARA(Screens& screens)
    : platform::Form(ScreenWidth, ScreenHeight), Delay(DelayMs), screens_(screens) {
    SetBorderless(true);
    SetColor(platform::colors::Black);
    auto red = platform::FontSpec::Pixels("Arial", 15, true);
    red.Color = platform::Color(255, 0, 0);
    LBverzija = new platform::Label(this, 21, 7, 120, 18, "", red);
    Shape3 = new platform::Label(this, 8, 10, 12, 12, "", red, platform::Color(255, 255, 0));
    auto loading = platform::FontSpec::Pixels("Courier New", 13, true);
    loading.Color = platform::Color(255, 255, 0);
    lBLOAD = new platform::Label(this, 478, 642, 100, 15, "LOADING...", loading);
    lBLOAD->hide();
    ProgressBar1 = new platform::ProgressBar(this, 368, 658, 281, 17, kPictureStrips + 1);
    ProgressBar1->hide();
    auto note = platform::FontSpec::Pixels("Arial", 11, false);
    note.Color = platform::Color(255, 255, 0);
    Label1 =
        new platform::Label(this, 383, 680, 280, 14, "BEST PERFORMANCE WITH RESOLUTION 1024x768  ", note);
    logos_ = std::make_unique<LogoGroups>(this, kSplashLogoRise);
    Timer1 = std::make_unique<platform::Timer>(100, true, [this] { Timer1Timer(); });
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };

    const FrontEndGlobals& g = screens_.game->globals;
    if (g.FixedLayout[g.Edition] == 1) SetForm1024x768(*this);
    for (int group = 0; group < 3; ++group) ShowSplashLogoGroup(group, group == g.Edition);
}

void TF0_KARA::ShowSplashLogoGroup(int group, bool visible) {
    logos_->Show(group, visible);
}

void TF0_KARA::FormActivate() {
    FrontEndGlobals& g = screens_.game->globals;
    g.FontScale = FontScaleFor(QueryDesktop().PixelsPerInch);
    // Painting goes off before the check below, which turns it on again once the display mode is
    // settled.
    paintEnabled_ = false;
    LBverzija->SetText(g.VersionStrings[g.Edition]);
    // The taskbar refresh of the original desktop has no counterpart here: another program's
    // windows are never touched. Showing the splash has already brought it to the front.
    g.SplashShown = 1;
    CheckScreenResolution();
    // With the minimum at 1, the starting position 1 is an empty bar and not one step of progress.
    ProgressBar1->setMinimum(1);
    ProgressBar1->setMaximum(kPictureStrips + 1);
}

void TF0_KARA::CheckScreenResolution() {
    FrontEndGlobals& g = screens_.game->globals;
    platform::Canvas& canvas = GetCanvas();
    auto font = platform::FontSpec::Points("CURIER NEW", 8, true);
    font.Color = platform::Color(255, 255, 0);  // black would not show on the splash's black fill
    canvas.SetFont(font);
    canvas.SetBrushStyle(platform::BrushStyle::Clear);
    // The loading starts once the mode is settled, never from the events the notice lets by.
    Timer1->SetEnabled(false);

    const platform::ScreenFacts desktop = QueryDesktop();
    g.SavedScreenMode = ScreenModeOf(desktop.Width, desktop.Height, desktop.BitsPerPixel);
    if (IsGameDisplayMode(desktop.Width, desktop.Height)) {
        g.DisplayModeChanged = 0;
        paintEnabled_ = true;
        Timer1->SetEnabled(true);
    } else {
        // The waits process no events: the window must be on the screen before the notice.
        WaitUntilExposed();
        // Below the version line, which would cover the notice's first word at (10, 15).
        canvas.TextOut(10, kNoticeTop, ChangingResolutionText());
        Delay(1000);
        if (ChangeDisplayMode(screens_, ScreenWidth, ScreenHeight, g.SavedScreenMode[2],
                              g.SavedScreenMode[3])) {
            Delay(4000);
            paintEnabled_ = true;
            g.DisplayModeChanged = 1;
            Timer1->SetEnabled(true);
        } else {
            screens_.services.dialogs->ShowMessage(AutomaticChangeFailedText());
            // The program ends first, so that closing the splash activates no menu that would
            // load the pictures after all.
            if (screens_.frontEnd) screens_.frontEnd->ExitProgram();
            Close();
            return;
        }
    }
    // FixedLayout is 1 in every edition of this build, so the sizes are always fixed.
    if (g.DisplayModeChanged == 1 || IsGameDisplayMode(desktop.Width, desktop.Height) ||
        g.FixedLayout[g.Edition] == 1)
        SizeSecondaryForms();
}

bool TF0_KARA::EndOnDesktopTooSmall() {
    // Asked once the splash's loop has run: a switch shows in the desktop's facts only after
    // the window system's events were taken in.
    const platform::ScreenFacts desktop = QueryDesktop();
    if (!IsDesktopTooSmall(desktop.Width, desktop.Height)) return false;
    if (screens_.services.dialogs)
        screens_.services.dialogs->ShowMessage(DesktopTooSmallText(desktop.Width, desktop.Height), "",
                                               platform::MessageIcon::Warning);
    if (screens_.frontEnd) screens_.frontEnd->ExitProgram();
    return true;
}

// Gives the other screens their fixed sizes, skipping those not created. The battle screen gets
// the large size only when the edition has a fixed layout. The menu, the curtain and the splash
// keep their size and are only moved.
void TF0_KARA::SizeSecondaryForms() {
    std::vector<platform::Form*> small = {screens_.missionPicture};
    small.insert(small.end(), {screens_.selection, screens_.briefing, screens_.difficulty});
    small.insert(small.end(), {screens_.hq, screens_.tech, screens_.purchase, screens_.fleet});
    small.insert(small.end(), {screens_.endOfMission, screens_.hallOfFame, screens_.submit});
    for (platform::Form* form : small)
        if (form) SetForm800x600(*form);
    const FrontEndGlobals& g = screens_.game->globals;
    if (platform::Form* battle = screens_.battle; battle && g.FixedLayout[g.Edition] == 1)
        SetForm1024x768(*battle);
    // The screens that size themselves at creation are centred again: the switch may have
    // changed the desktop they were centred on.
    for (platform::Form* form : std::initializer_list<platform::Form*>{screens_.menu, screens_.curtain, this})
        if (form) form->CenterOnScreen();
}

void TF0_KARA::Timer1Timer() {
    // Ticks that come before the splash is active, or after loading has begun, do nothing.
    if (!IsActive() || !isEnabled()) return;
    // Disabling the form makes the test above reject a further tick, so loading cannot start a
    // second time while this one runs.
    setEnabled(false);
    Timer1->SetEnabled(false);  // later ticks would do nothing
    // Set before the work starts, so it records that loading was begun, not that it succeeded.
    screens_.game->globals.GameDataLoaded = 1;
    lBLOAD->show();
    ProgressBar1->show();
    ProgressBar1->SetPosition(1);
    // Pictures and sounds share one guarded block: an exception from the pictures skips the sounds
    // as well. The callback moves the bar on by one for each report from the loader.
    Guarded(screens_, [this] {
        LoadGameGraphics(*screens_.game, screens_.battle->Pictures(),
                         [this] { ProgressBar1->SetPosition(ProgressBar1->Position() + 1); });
        PreloadSoundEffects(*screens_.game, screens_.battle->Sounds());
    });
    // Keeps the finished splash in view for two and a half seconds.
    Delay(2500);
    Close();
}

void TF0_KARA::FormPaint() {
    if (!paintEnabled_) return;
    const Game& game = *screens_.game;
    platform::Canvas& canvas = GetCanvas();
    paintGuard_.Run([&] { DrawPicture(game, canvas, 0, 0, EditionPicture(game, "\\sareni1024.JPG")); });
    paintGuard_.Run(
        [&] { DrawTransparentPicture(game, canvas, 747, 99, EditionPicture(game, "\\ZNAK.BMP")); });
    paintGuard_.Run([&] { DrawTransparentPicture(game, canvas, 777, 257, "\\BMP\\MENI\\LOGO.BMP"); });
}

}  // namespace kestrane
