// A fresh game for a test in one line: fixed seed, fake screen attached.
#pragma once

#include <memory>

#include "state/game.h"
#include "support/fake_screen.h"

namespace kestrane {

struct TestGame {
    Game game{12345u};
    FakeScreen screen{&game.state};
    TestGame() { game.screen = &screen; }
    GameState& state() { return game.state; }
};

}  // namespace kestrane
