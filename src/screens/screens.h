// The program's screens, each created once at start-up and held here for the whole run, and
// the services they share. Screens reach one another only through this registry: a screen of
// another room by the interface of screen_interfaces.h or as a plain window, the front end's
// few screens that the battle side opens through FrontEndScreens, which the front end
// implements.
#pragma once

namespace kestrane {

struct Game;

namespace platform {
class Dialogs;
class ShellServices;
class SoundPlayer;
class ProcessRunner;
class Form;
}  // namespace platform

// Battle-side screens that other rooms reach (screen_interfaces.h).
class BattleScreen;
class MessageScreen;
class PurchaseScreen;

// Front-end screens, by name for the front end's own use.
class TF2_MENI;     // main menu
class TF0_KARA;     // splash
class TF04_SIDE;    // game selection
class TF08_UVOD;    // mission briefing
class TF85_KRAJ;    // end of mission
class TF88_SKOR;    // hall of fame
class TF130_TEKST;  // difficulty and country text
class TFTUTOR;      // tutorial
class TFSUBMIT;     // score submission
class TF_JPG;       // mission picture
class Tf_zavesa;    // backdrop
class TF_OPT;       // display options

// What the battle-side screens ask of the front end.
class FrontEndScreens {
  public:
    virtual ~FrontEndScreens() = default;
    // The end-of-mission screen, modal; returns when the player has left it.
    virtual void ShowEndOfMission() = 0;
    // The briefing as the headquarters' OBJECTIVE screen, without waiting.
    virtual void ShowObjective() = 0;
    // The tutorial from its first page with NEXT and BACK enabled, modal.
    virtual void ShowTutorial() = 0;
    // CurtainShown := 0 and the backdrop closed, when it is up.
    virtual void CloseCurtain() = 0;
    // The program ends: the start-up display mode comes back when it was changed, the main
    // menu closes and the message loop ends. Nothing is saved.
    virtual void ExitProgram() = 0;
};

// Services of the whole program; the real ones in the game, recording ones in tests.
struct ProgramServices {
    platform::Dialogs* dialogs = nullptr;
    platform::ShellServices* shell = nullptr;
    platform::SoundPlayer* sound = nullptr;
    platform::ProcessRunner* processes = nullptr;
};

struct Screens {
    Game* game = nullptr;
    ProgramServices services;

    BattleScreen* battle = nullptr;      // TForm1
    MessageScreen* message = nullptr;    // TF70_PORUKA
    platform::Form* hq = nullptr;        // TF95_HQ
    PurchaseScreen* purchase = nullptr;  // TF6_KUPI
    platform::Form* tech = nullptr;      // TF_TECH
    platform::Form* fleet = nullptr;     // TF90_FLOTA
    platform::Form* dump = nullptr;      // TFservis (developer build)

    TF2_MENI* menu = nullptr;
    TF0_KARA* splash = nullptr;
    TF04_SIDE* selection = nullptr;
    TF08_UVOD* briefing = nullptr;
    TF85_KRAJ* endOfMission = nullptr;
    TF88_SKOR* hallOfFame = nullptr;
    TF130_TEKST* difficulty = nullptr;
    TFTUTOR* tutorial = nullptr;
    TFSUBMIT* submit = nullptr;
    TF_JPG* missionPicture = nullptr;
    Tf_zavesa* curtain = nullptr;
    TF_OPT* options = nullptr;

    FrontEndScreens* frontEnd = nullptr;
};

}  // namespace kestrane
