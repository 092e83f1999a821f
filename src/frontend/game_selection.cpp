// The screen declared in the header of the same name.
#include "frontend/game_selection.h"

namespace kestrane {

TF04_SIDE::TF04_SIDE(Screens& screens) : Form(800, 600), screens_(screens) {
    SetBorderless(true);
    SBtNEXT = new platform::Button(this, 608, 560, 181, 33, "START GAME",
                                   platform::FontSpec::Pixels("MS Sans Serif", 13, true), true);
}

void TF04_SIDE::SetStartEnabled(bool enabled) {
    SBtNEXT->setEnabled(enabled);
}

}  // namespace kestrane
