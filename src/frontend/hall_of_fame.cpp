#include "frontend/hall_of_fame.h"

namespace kestrane {

TF88_SKOR::TF88_SKOR(Screens& screens) : platform::Form(800, 600), screens_(screens) {
    SetBorderless(true);
}

}  // namespace kestrane
