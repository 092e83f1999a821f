// The two lines that name a mission's purchase restriction, shown by the purchase screen and
// the briefing.
#pragma once

#include <string>

#include "state/game_state.h"

namespace kestrane {

struct RestrictionLines {
    std::string Line1, Line2;
};

RestrictionLines RestrictionTexts(const GameState& state, int code);

}  // namespace kestrane
