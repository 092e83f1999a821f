// The developer's dump of the game state as four lists of text lines, under the field names
// the game's own records use. Reads the state only.
#pragma once

#include <string>
#include <vector>

#include "state/game_state.h"

namespace kestrane {

struct StateDumpLines {
    std::vector<std::string> Game;      // scalars and groups
    std::vector<std::string> Lists;     // contact lists and the player's units
    std::vector<std::string> Computer;  // the computer's units
    std::vector<std::string> Zones;     // zones, sectors and rails
};

StateDumpLines BuildStateDump(const GameState& state);

}  // namespace kestrane
