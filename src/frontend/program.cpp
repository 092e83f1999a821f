// The program: services, game, screens and the message loop.
#include "frontend/program.h"

#include <QApplication>

#include "frontend/backdrop.h"
#include "frontend/display_options.h"
#include "frontend/main_menu.h"
#include "frontend/mission_picture.h"
#include "frontend/splash_screen.h"
#include "frontend/tutorial.h"
#include "platform/threaded_sound.h"
#include "state/startup.h"

namespace kestrane {

Program::Program(const std::string& dataRoot) : sound_(std::make_unique<platform::ThreadedSoundPlayer>()) {
    StartUpInitialisation(game_, dataRoot);
    screens_.game = &game_;
    screens_.services = {&dialogs_, &shell_, sound_.get(), &runner_};
    screens_.frontEnd = this;
    screens_.menu = new TF2_MENI(screens_);
    screens_.splash = new TF0_KARA(screens_);
    screens_.tutorial = new TFTUTOR(screens_);
    screens_.missionPicture = new TF_JPG(screens_);
    screens_.curtain = new Tf_zavesa(screens_);
    screens_.options = new TF_OPT(screens_);
}

Program::~Program() {
    delete screens_.options;
    delete screens_.curtain;
    delete screens_.missionPicture;
    delete screens_.tutorial;
    delete screens_.splash;
    delete screens_.menu;
}

int Program::Run() {
    screens_.menu->ShowModeless();
    return QApplication::exec();
}

void Program::ShowEndOfMission() {}
void Program::ShowObjective() {}
void Program::ShowTutorial() {
    screens_.tutorial->ShowFromFirstPage();
}
void Program::CloseCurtain() {}
void Program::ExitProgram() {
    QApplication::quit();
}

}  // namespace kestrane
