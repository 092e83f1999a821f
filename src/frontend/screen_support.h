// The front-end screens' shared header: what every screen shares, the paint guard among it,
// is in screens/screen_common.h.
#pragma once

#include "screens/screen_common.h"
