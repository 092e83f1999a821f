// Fleet overview (U90_FLOTA): the order of battle in eight boxes, or the losses of both sides.
#include "battle/fleet_overview.h"

namespace kestrane {

TF90_FLOTA::TF90_FLOTA(Screens& screens) : platform::Form(800, 600), screens_(screens) {
    SetBorderless(true);
}

}  // namespace kestrane
