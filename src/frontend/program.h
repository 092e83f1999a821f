// The program: its services, the one game, every screen created once and hidden, the message
// loop with the main menu as the main window, and what the battle-side screens ask of the front
// end (end of mission, OBJECTIVE, tutorial, backdrop, exit).
#pragma once

#include <memory>
#include <string>

#include "battle/screens.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "state/game.h"

namespace kestrane {

class Program : public FrontEndScreens {
  public:
    // The start-up runs on `dataRoot`; the services are the real ones.
    explicit Program(const std::string& dataRoot);
    ~Program() override;

    Game& GetGame() { return game_; }
    Screens& GetScreens() { return screens_; }

    // Shows the main menu and runs the message loop until the program ends; the exit code.
    int Run();

    void ShowEndOfMission() override;
    void ShowObjective() override;
    void ShowTutorial() override;
    void CloseCurtain() override;
    void ExitProgram() override;

  private:
    Game game_;
    platform::QtDialogs dialogs_;
    platform::QtProcessRunner runner_;
    platform::ShellServices shell_{runner_};
    std::unique_ptr<platform::SoundPlayer> sound_;
    Screens screens_;
};

}  // namespace kestrane
