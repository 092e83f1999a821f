// The screen declared in the header of the same name.
#include "frontend/mission_briefing.h"

namespace kestrane {

TF08_UVOD::TF08_UVOD(Screens& screens) : Form(800, 600), screens_(screens) {
    SetBorderless(true);
}

}  // namespace kestrane
