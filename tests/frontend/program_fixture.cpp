// The program rig's helpers.
#include "program_fixture.h"

#include "frontend/main_menu.h"

namespace kestrane::testing_support {

// Turning the menu into a platform::Form needs its complete type, so this is defined here, where
// main_menu.h is included.
platform::Form& ProgramRig::Menu() {
    return *S().menu;
}

void ProgramRig::StartMenu() {
    Menu().ShowModeless();
}

int ProgramRig::Clicks() const {
    int n = 0;
    for (const std::string& played : sound.Played)
        if (played.find("1CLICK") != std::string::npos) ++n;
    return n;
}

}  // namespace kestrane::testing_support
