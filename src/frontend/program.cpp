// The program: services, game, screens and the message loop. This is the composition root:
// it alone (with main.cpp) includes the header of every screen of every room, to create them.
#include "frontend/program.h"

#include "battle/battle_screen.h"
#include "drawing/battle_view.h"
#include "frontend/backdrop.h"
#include "frontend/difficulty_screen.h"
#include "frontend/display_options.h"
#include "frontend/end_of_mission.h"
#include "frontend/front_end_common.h"
#include "frontend/game_selection.h"
#include "frontend/hall_of_fame.h"
#include "frontend/main_menu.h"
#include "frontend/mission_briefing.h"
#include "frontend/mission_picture.h"
#include "frontend/score_submission.h"
#include "frontend/splash_screen.h"
#include "frontend/tutorial.h"
#include "ingame/fleet_overview.h"
#include "ingame/headquarters.h"
#include "ingame/message_dialog.h"
#include "ingame/state_dump.h"
#include "ingame/technology_centre.h"
#include "ingame/unit_purchase.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "platform/threaded_sound.h"
#include "platform/widget.h"
#include "screens/screen_common.h"
#include "state/startup.h"

namespace kestrane {

namespace {

ProgramServices RealServices(std::vector<std::shared_ptr<void>>& owned) {
    auto dialogs = std::make_shared<platform::QtDialogs>();
    auto runner = std::make_shared<platform::QtProcessRunner>();
    auto shell = std::make_shared<platform::ShellServices>(*runner);
    auto sound = std::make_shared<platform::ThreadedSoundPlayer>();
    owned = {dialogs, runner, shell, sound};
    return {dialogs.get(), shell.get(), sound.get(), runner.get()};
}

}  // namespace

Program::Program(const std::string& dataRoot, const ProgramServices* services)
    : EndLoop([] { platform::ExitEventLoop(0); }) {
    StartUpInitialisation(game_, dataRoot);
    screens_.game = &game_;
    screens_.services = services ? *services : RealServices(ownServices_);
    screens_.frontEnd = this;
    CreateScreens();
    game_.screen = screens_.battle;
}

Program::~Program() {
    game_.screen = nullptr;
    exiting_ = true;  // closing windows now is no exit of the player's
    while (!forms_.empty()) forms_.pop_back();
}

template <class Screen>
Screen* Program::Create() {
    auto screen = std::make_unique<Screen>(screens_);
    Screen* raw = screen.get();
    forms_.push_back(std::move(screen));
    return raw;
}

void Program::CreateScreens() {
    screens_.menu = Create<TF2_MENI>();
    screens_.splash = Create<TF0_KARA>();
    screens_.purchase = Create<TF6_KUPI>();
    screens_.battle = Create<TForm1>();
    screens_.dump = Create<TFservis>();
    screens_.selection = Create<TF04_SIDE>();
    screens_.briefing = Create<TF08_UVOD>();
    screens_.endOfMission = Create<TF85_KRAJ>();
    screens_.fleet = Create<TF90_FLOTA>();
    screens_.message = Create<TF70_PORUKA>();
    screens_.hq = Create<TF95_HQ>();
    screens_.hallOfFame = Create<TF88_SKOR>();
    screens_.difficulty = Create<TF130_TEKST>();
    screens_.tutorial = Create<TFTUTOR>();
    screens_.submit = Create<TFSUBMIT>();
    screens_.missionPicture = Create<TF_JPG>();
    screens_.tech = Create<TF_TECH>();
    screens_.curtain = Create<Tf_zavesa>();
    screens_.options = Create<TF_OPT>();
}

void Program::CentreScreens() {
    for (const auto& form : forms_)
        if (form.get() != static_cast<platform::Form*>(screens_.options)) form->CenterOnScreen();
}

int Program::Run() {
    // Only the program's own exit ends the loop, never a window that happens to be the last.
    platform::SetQuitOnLastWindowClosed(false);
    // The display-mode switch changes the desktop after the screens were placed on it.
    platform::OnScreenGeometryChanged([this] { CentreScreens(); });
    screens_.menu->ShowModeless();
    // The menu's first activation may already have ended the program (a signal during the
    // loading, a desktop that could not be switched); there is no loop left to run then.
    if (exiting_) return 0;
    return platform::RunEventLoop();
}

void Program::ShowEndOfMission() {
    screens_.endOfMission->ShowModal();
}

void Program::ShowObjective() {
    screens_.briefing->ShowModeless();
}

void Program::ShowTutorial() {
    screens_.tutorial->ShowFromFirstPage();
}

void Program::CloseCurtain() {
    if (game_.globals.CurtainShown == 0) return;
    game_.globals.CurtainShown = 0;
    screens_.curtain->Close();
}

void Program::ExitProgram() {
    if (exiting_) return;
    exiting_ = true;
    const FrontEndGlobals& g = game_.globals;
    // A desktop the program did not change is never touched.
    if (g.DisplayModeChanged == 1) {
        const auto& mode = g.SavedScreenMode;
        ChangeDisplayMode(screens_, mode[0], mode[1], mode[2], mode[3]);
    }
    if (platform::Form* battle = screens_.battle) battle->Close();
    screens_.menu->Close();
    EndLoop();
}

}  // namespace kestrane
