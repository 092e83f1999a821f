// The mission picture shown before a mission's first turn.
#include "frontend/mission_picture.h"

namespace kestrane {

TF_JPG::TF_JPG(Screens& screens) : platform::Form(800, 600), screens_(screens) {}

}  // namespace kestrane
