// The developer's display options: sea and land drawing, land tile set.
#include "frontend/display_options.h"

namespace kestrane {

TF_OPT::TF_OPT(Screens& screens) : platform::Form(696, 623), screens_(screens) {}

}  // namespace kestrane
