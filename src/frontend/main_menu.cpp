// The main menu, the program's main window: its buttons, logo groups, first activation and paint.
#include "frontend/main_menu.h"

namespace kestrane {

TF2_MENI::TF2_MENI(Screens& screens) : platform::Form(1024, 768), screens_(screens) {}

}  // namespace kestrane
