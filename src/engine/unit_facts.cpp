// Unit facts shared by the engine modules.
#include "engine/unit_facts.h"

#include <algorithm>

namespace kestrane {

// Each side counts for at most 100 cells, whatever larger size the state holds.
bool IsOnMap(const GameState& s, int x, int y) {
    const int w = std::min<int>(s.MapWidth, 100);
    const int h = std::min<int>(s.MapHeight, 100);
    return x >= 1 && x <= w && y >= 1 && y <= h;
}

std::string UnitLogName(const GameState& s, UnitId id) {
    const UnitRecord& u = s.Units[id];
    std::string name = u.IME.str();
    // A name of blanks only becomes empty, and the result is then the code and one blank.
    const auto first = name.find_first_not_of(' ');
    name = first == std::string::npos ? std::string()
                                      : name.substr(first, name.find_last_not_of(' ') - first + 1);
    return s.ClassOf(u).Code.str() + " " + name;
}

}  // namespace kestrane
