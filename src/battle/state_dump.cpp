// State dump (U_SERVIS): the developer's view of the game state in four list boxes.
#include "battle/state_dump.h"

namespace kestrane {

TFservis::TFservis(Screens& screens) : platform::Form(800, 600), screens_(screens) {
    SetBorderless(true);
}

}  // namespace kestrane
