// The unit-name lists "BAZE/IME/F30_N<code>.TXT" of the eight nations: 20 names in every class
// section that the class aliases lead to.
#pragma once

#include <set>
#include <string>

#include "file_output.h"

namespace kestrane::datagen {

// The text of one nation's list (nation 1..8).
std::string FormatNameList(int nation);
void WriteNameLists(const OutputTree& out);
// Every word the names of a nation are made of (ship names, places, the designations' words), so
// a check can tell a whole word from one cut short.
std::set<std::string> NameWords(int nation);

}  // namespace kestrane::datagen
