// Headquarters screen (U95_HQ): the roster of live player units, the objective count, the way to the other
// in-game screens and the two exits.
#include "battle/headquarters.h"

namespace kestrane {

TF95_HQ::TF95_HQ(Screens& screens) : platform::Form(800, 600), screens_(screens) {
    SetBorderless(true);
}

}  // namespace kestrane
