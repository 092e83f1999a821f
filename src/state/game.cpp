// The game context.
#include "state/game.h"

#include <stdexcept>

namespace kestrane {

ScreenServices& Game::Screen() const {
    if (screen == nullptr) throw std::logic_error("no screen attached to the game");
    return *screen;
}

}  // namespace kestrane
