// The full-screen backdrop behind the front-end screens and the battle.
#include "frontend/backdrop.h"

namespace kestrane {

Tf_zavesa::Tf_zavesa(Screens& screens) : platform::Form(1024, 768), screens_(screens) {}

}  // namespace kestrane
