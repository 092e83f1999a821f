// Everything datagen_world writes, in one call.
#pragma once

#include "file_output.h"

namespace kestrane::datagen {

void WriteWorldData(const OutputTree& out);

}  // namespace kestrane::datagen
