#include "frontend/end_of_mission.h"

namespace kestrane {

TF85_KRAJ::TF85_KRAJ(Screens& screens) : platform::Form(800, 600), screens_(screens) {
    SetBorderless(true);
}

}  // namespace kestrane
