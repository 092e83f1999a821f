// The splash and loading screen, the font scale, the desktop check and the display-mode switch.
#include "frontend/splash_screen.h"

namespace kestrane {

TF0_KARA::TF0_KARA(Screens& screens) : platform::Form(1024, 768), screens_(screens) {}

}  // namespace kestrane
