// The program: its services, the one game, every screen created once and hidden in the fixed
// order (the main menu first: it is the main window), the message loop, and what the
// battle-side screens ask of the front end (end of mission, OBJECTIVE, tutorial, backdrop,
// exit). Nothing is written at exit.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"
#include "screens/screens.h"
#include "state/game.h"

namespace kestrane {

class Program : public FrontEndScreens {
  public:
    // The start-up runs on `dataRoot`; without given services (tests give recording ones) the
    // real dialogs, shell, processes and sound are used.
    explicit Program(const std::string& dataRoot, const ProgramServices* services = nullptr);
    ~Program() override;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Game& GetGame() { return game_; }
    Screens& GetScreens() { return screens_; }

    // Shows the main menu and runs the message loop until the program ends; the exit code.
    int Run();

    void ShowEndOfMission() override;
    void ShowObjective() override;
    void ShowTutorial() override;
    void CloseCurtain() override;
    void ExitProgram() override;

    // Ends the message loop and every loop nested in it; tests put their own.
    std::function<void()> EndLoop;

  private:
    void CreateScreens();
    // Every screen but the options (which has its own place) centred on the desktop again.
    void CentreScreens();
    template <class Screen>
    Screen* Create();

    Game game_;
    std::vector<std::shared_ptr<void>> ownServices_;
    Screens screens_;
    std::vector<std::unique_ptr<platform::Form>> forms_;  // in the order of creation
    bool exiting_ = false;
};

}  // namespace kestrane
