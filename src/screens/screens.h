// The program's screens, each created once at start-up and held here for the whole run, and
// the services they share. Screens reach one another only through this registry. The battle
// folder cannot include the front end, so the few front-end screens that the in-game screens
// open are reached through FrontEndScreens, which the front end implements.
#pragma once

namespace kestrane {

struct Game;

namespace platform {
class Dialogs;
class ShellServices;
class SoundPlayer;
class ProcessRunner;
}  // namespace platform

// Battle-side screens.
class TForm1;       // battle screen
class TF70_PORUKA;  // message dialog
class TF95_HQ;      // headquarters
class TF6_KUPI;     // unit purchase
class TF_TECH;      // technology centre
class TF90_FLOTA;   // fleet overview
class TFservis;     // state dump (developer build)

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

    TForm1* battle = nullptr;
    TF70_PORUKA* message = nullptr;
    TF95_HQ* hq = nullptr;
    TF6_KUPI* purchase = nullptr;
    TF_TECH* tech = nullptr;
    TF90_FLOTA* fleet = nullptr;
    TFservis* dump = nullptr;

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
