// Unit purchase screen (U05_KUPI): the grid of purchasable classes, buying and removing, FINISH.
#include "battle/unit_purchase.h"

namespace kestrane {

TF6_KUPI::TF6_KUPI(Screens& screens) : platform::Form(800, 600), screens_(screens) {
    SetBorderless(true);
}

}  // namespace kestrane
