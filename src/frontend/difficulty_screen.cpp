// The screen declared in the header of the same name.
#include "frontend/difficulty_screen.h"

namespace kestrane {

TF130_TEKST::TF130_TEKST(Screens& screens) : Form(800, 600), screens_(screens) {
    SetBorderless(true);
}

}  // namespace kestrane
