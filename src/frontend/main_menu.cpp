// The main menu: buttons, logo groups, first activation and paint.
#include "frontend/main_menu.h"

#include "drawing/game_pictures.h"
#include "drawing/sound_effects.h"
#include "engine/load_game_flow.h"
#include "frontend/backdrop.h"
#include "frontend/difficulty_screen.h"
#include "frontend/display_mode.h"
#include "frontend/display_options.h"
#include "frontend/game_selection.h"
#include "frontend/hall_of_fame.h"
#include "frontend/mission_briefing.h"
#include "frontend/splash_screen.h"
#include "frontend/tutorial.h"
#include "screens/screen_common.h"
#include "screens/screen_interfaces.h"

namespace kestrane {

namespace {

// Builds the menu's buttons from a table and turns a click into a change of the shared game state
// followed by the opening of another screen. The other screens are reached through the shared
// Screens struct at the moment of use, because Program creates the menu before the rest.
// Activation runs the splash, the desktop check and the loading of graphics and sounds in that
// order, with flags in the game globals deciding which steps are still due. Death match, mission
// and campaign all go through StartNewGame and differ there by their type code.
constexpr int kButtonWidth = 170;
constexpr int kButtonHeight = 33;
constexpr int kMenuLogoRise = 350;
constexpr int kAboutMessage = 53;

// One row of the button table. The member pointers name the field that receives the created button
// and the method its click runs, so a new button needs a field, a handler and a row.
struct MenuButton {
    platform::Button* TF2_MENI::*button;
    const char* caption;
    int left, top;
    void (TF2_MENI::*onClick)();
    bool red;
    bool hidden;         // nothing shows it
    int edition2Shift;   // edition 2 spaces the buttons out
    bool edition2Red;    // edition 2's colours: red or yellow
    bool edition2Small;  // edition 2's 13-point captions
};

}  // namespace

// Needs screens.game set beforehand, since the edition is read from it here. Button fonts, colours
// and positions are settled once at this point, while the version text and the pictures follow the
// edition at each paint.
TF2_MENI::TF2_MENI(Screens& screens) : platform::Form(ScreenWidth, ScreenHeight), screens_(screens) {
    SetBorderless(true);
    SetColor(platform::Color(192, 192, 192));
    setWindowTitle("Kestrane");
    static constexpr MenuButton kButtons[] = {
        {&TF2_MENI::BTsSCEN, "NEW MISSION", 2, 50, &TF2_MENI::BTsSCENClick, false, false, -13, true, true},
        {&TF2_MENI::SBtCAMP, "NEW CAMPAIGN", 2, 103, &TF2_MENI::SBtCAMPClick, false, false, 1, false, true},
        {&TF2_MENI::SBtDEATH, "DEATH MATCH", 1, 155, &TF2_MENI::SBtDEATHClick, false, false, 15, true, true},
        {&TF2_MENI::SBtLOAD, "LOAD GAME", 2, 205, &TF2_MENI::SBtLOADClick, false, false, 29, false, false},
        {&TF2_MENI::SBtHELP, "HELP", 2, 300, &TF2_MENI::SBtHELPClick, false, false, 71, false, false},
        {&TF2_MENI::sbSKOR, "HALL OF FAME", 2, 349, &TF2_MENI::sbSKORClick, false, false, 85, false, false},
        {&TF2_MENI::SBtABOUT, "ABOUT", 3, 396, &TF2_MENI::SBtABOUTClick, false, false, 99, false, false},
        {&TF2_MENI::sbtGetmoregames, "GET MORE GAMES", 3, 442, &TF2_MENI::sbtGetmoregamesClick, false, false,
         113, false, false},
        {&TF2_MENI::SBtEXIT, "EXIT GAME", 4, 488, &TF2_MENI::SBtEXITClick, true, false, 127, true, false},
        {&TF2_MENI::sbtTUTOR, "TUTORIAL", 202, 300, &TF2_MENI::sbtTUTORClick, false, true, 57, false, false},
        {&TF2_MENI::SBoptions, "OPTIONS", 201, 251, &TF2_MENI::SBoptionsClick, false, true, 0, false, false},
    };
    const bool edition2 = screens.game->globals.Edition == 2;
    for (const MenuButton& b : kButtons) {
        auto font = platform::FontSpec::Pixels("Arial", 15, true);
        font.Color = b.red ? platform::Color(255, 0, 0) : platform::Color(0, 0, 255);
        int top = b.top;
        // Edition 2 moves a button by its own shift: HELP goes from 300 to 300 + 71 = 371, NEW
        // MISSION from 50 up to 50 - 13 = 37.
        if (edition2) {
            // Replaces the whole font, so it has to come before the colour is set on the next line
            // or that colour would be lost.
            if (b.edition2Small) font = platform::FontSpec::Points("Arial", 13, true);
            font.Color = b.edition2Red ? platform::Color(255, 0, 0) : platform::Color(255, 255, 0);
            top += b.edition2Shift;
        }
        auto* button =
            new platform::Button(this, b.left, top, kButtonWidth, kButtonHeight, b.caption, font, true);
        // The handler is copied into the closure; capturing the loop reference b instead would tie
        // the click to a name that ends with the loop.
        button->OnClick = [this, handler = b.onClick] { (this->*handler)(); };
        button->setVisible(!b.hidden);
        this->*b.button = button;
    }
    auto versionFont = platform::FontSpec::Pixels("Arial", 15, true);
    versionFont.Color = platform::Color(255, 0, 0);
    // Created empty; FormPaint fills in the version string of the current edition.
    lbVERZIJA = new platform::Label(this, 34, 7, 120, 18, "", versionFont);
    Shape3 = new platform::Label(this, 19, 9, 12, 12, "", versionFont, platform::Color(255, 255, 0));
    logos_ = std::make_unique<LogoGroups>(this, kMenuLogoRise);
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    // Closed by the window system: the program ends as by EXIT GAME, but only from the menu
    // itself; a mission or another screen running over it (the menu keeps its own taskbar
    // entry) is never lost that way.
    OnCloseRequest = [this] {
        if (IsActive() && screens_.frontEnd) screens_.frontEnd->ExitProgram();
    };
    // Must follow the creation of logos_, which FormCreate dereferences through ShowMenuLogoGroup.
    FormCreate();
}

void TF2_MENI::FormCreate() {
    const FrontEndGlobals& g = screens_.game->globals;
    if (g.FixedLayout[g.Edition] == 1) {
        SetClientSize(ScreenWidth, ScreenHeight);
        CenterOnScreen();
    }
    // Shows the group whose number equals the edition and hides the others; an edition outside 0
    // to 2 would hide all three.
    for (int group = 0; group < 3; ++group) ShowMenuLogoGroup(group, group == g.Edition);
}

void TF2_MENI::ShowMenuLogoGroup(int group, bool visible) {
    logos_->Show(group, visible);
}

// Runs at each activation. An early return after the splash leaves GameDataLoaded at 0, so nothing
// is loaded for a program that is about to end.
void TF2_MENI::FormActivate() {
    FrontEndGlobals& g = screens_.game->globals;
    if (g.SplashShown == 0) {
        screens_.splash->ShowModal();
        if (!IsShowing()) return;  // the splash could not set the desktop up: the program ends
        if (screens_.splash->EndOnDesktopTooSmall()) return;
        if (g.FixedLayout[g.Edition] == 1) CheckDesktopAfterSplash();
    }
    if (g.GameDataLoaded == 0) {
        // Both loads share one guarded step, so an exception from the graphics also skips the
        // sounds.
        Guarded(screens_, [&] {
            LoadGameGraphics(*screens_.game, screens_.battle->Pictures());
            PreloadSoundEffects(*screens_.game, screens_.battle->Sounds());
        });
        // Set whatever the guarded load returned, so loading is tried once and later activations
        // pass it by.
        g.GameDataLoaded = 1;
    }
}

// Asks the splash for the desktop size again after it has closed and stores the answer inverted:
// the global is 1 when the size is not a game display mode. The battle screen then gets its scroll
// panels and quick help page 0.
void TF2_MENI::CheckDesktopAfterSplash() {
    FrontEndGlobals& g = screens_.game->globals;
    const platform::ScreenFacts desktop = screens_.splash->QueryDesktop();
    const bool fits = IsGameDisplayMode(desktop.Width, desktop.Height);
    g.ScreenNot1024x768 = fits ? 0 : 1;
    screens_.battle->ShowScrollPanels(!fits);
    if (!fits) screens_.battle->ShowQuickHelpPage(0);
}

void TF2_MENI::FormPaint() {
    const Game& game = *screens_.game;
    lbVERZIJA->setText(platform::FromLatin1(game.globals.VersionStrings[game.globals.Edition]));
    platform::Canvas& canvas = GetCanvas();
    // Painted from back to front: the full background first, then the transparent pictures over it
    // and the frame last. Each picture has its own guarded run, so a failure in one does not stop
    // the next.
    paintGuard_.Run([&] { DrawPicture(game, canvas, 0, 0, EditionPicture(game, "\\uvod1024.bmp")); });
    paintGuard_.Run(
        [&] { DrawTransparentPicture(game, canvas, 747, 99, EditionPicture(game, "\\ZNAK.BMP")); });
    paintGuard_.Run([&] { DrawTransparentPicture(game, canvas, 777, 257, "\\BMP\\MENI\\LOGO.BMP"); });
    DrawFormFrame(canvas, ScreenWidth, ScreenHeight);
}

// Prepares the shared state for game type 1 (death match), 2 (single mission) or 3 (campaign) and
// opens the difficulty screen. State is set before that screen is shown, because a modal call
// returns after the player has finished with it.
void TF2_MENI::StartNewGame(std::uint8_t gameType) {
    GameState& s = screens_.game->state;
    // Goes together with showing the curtain: Program::CloseCurtain does nothing while this flag
    // is 0.
    screens_.game->globals.CurtainShown = 1;
    screens_.curtain->ShowModeless();
    screens_.battle->SetViewSwitchCaption("STR");
    s.GameOver = 0;
    s.GameType = gameType;
    // A campaign keeps the slot it finds; the other two types start from slot 1.
    if (gameType != 3) s.ScenarioSlot = 1;
    screens_.selection->SetStartEnabled(false);
    screens_.difficulty->Tag = 0;
    // A campaign's difficulty screen leads on by itself; the handler returns at once.
    if (gameType == 3)
        screens_.difficulty->ShowModeless();
    else
        screens_.difficulty->ShowModal();
}

void TF2_MENI::SBtDEATHClick() {
    PlayClick(screens_);
    StartNewGame(1);
}

void TF2_MENI::BTsSCENClick() {
    PlayClick(screens_);
    StartNewGame(2);
}

void TF2_MENI::SBtCAMPClick() {
    PlayClick(screens_);
    StartNewGame(3);
}

void TF2_MENI::SBtLOADClick() {
    PlayClick(screens_);
    screens_.battle->SetViewSwitchCaption("STR");
    // A false result stays in the menu; the briefing opens just for a game that was loaded.
    if (!LoadGameFlow(*screens_.game)) return;
    screens_.briefing->ShowModal();
}

void TF2_MENI::SBtHELPClick() {
    PlayClick(screens_);
    const Game& game = *screens_.game;
    // The edition number is part of the folder name: edition 2 opens "\help2\help.htm".
    OpenHelpPage(screens_, DataFile(game, "\\help" + std::to_string(game.globals.Edition) + "\\help.htm"));
}

void TF2_MENI::sbSKORClick() {
    PlayClick(screens_);
    screens_.hallOfFame->ScoreTableMode = 1;
    screens_.hallOfFame->ShowModal();
}

void TF2_MENI::SBtABOUTClick() {
    PlayClick(screens_);
    // The message screen takes no argument, so its message is chosen through the shared state
    // before it is shown.
    screens_.game->state.MessageCode = kAboutMessage;
    screens_.message->ShowModal();
}

void TF2_MENI::sbtGetmoregamesClick() {
    const Game& game = *screens_.game;
    OpenHelpPage(screens_,
                 DataFile(game, "\\help" + std::to_string(game.globals.Edition) + "\\games\\index.htm"));
}

void TF2_MENI::SBtEXITClick() {
    PlayClick(screens_);
    // Restores a changed display mode, closes the battle screen and this menu, then ends the loop;
    // a repeated call returns at once.
    screens_.frontEnd->ExitProgram();
}

void TF2_MENI::sbtTUTORClick() {
    PlayClick(screens_);
    screens_.tutorial->ShowFromFirstPage();
}

void TF2_MENI::SBoptionsClick() {
    screens_.options->ShowModal();
}

}  // namespace kestrane
