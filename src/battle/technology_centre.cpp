// Technology centre (U12_tech): the lists of technologies by kind, their description and purchase.
#include "battle/technology_centre.h"

namespace kestrane {

TF_TECH::TF_TECH(Screens& screens) : platform::Form(800, 600), screens_(screens) {
    SetBorderless(true);
}

}  // namespace kestrane
