// Game: the one context through which every routine reaches the game state and its services
// (front-end globals, random numbers, data root, screen). The program holds exactly one.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "state/data_path.h"
#include "state/game_state.h"
#include "state/random.h"

namespace kestrane {

class ScreenServices;

// The front end's global values, set at start-up and by the splash screen.
struct FrontEndGlobals {
    std::string GameDir;  // the whole data root; never cut
    std::uint8_t Edition = 0;
    std::array<std::string, 3> VersionStrings{};
    std::array<std::uint8_t, 3> FixedLayout{};
    std::array<std::uint8_t, 3> EditionTechnology{};
    std::uint8_t GFINALE = 1;  // final (release) build: 0 shows the developer texts and controls
    double FontScale = 1.0;
    std::uint8_t SplashShown = 0;
    std::uint8_t GameDataLoaded = 0;
    std::uint8_t DisplayModeChanged = 0;
    std::array<std::int32_t, 4> SavedScreenMode{};
    std::uint8_t ScreenNot1024x768 = 0;
    std::uint8_t CurtainShown = 0;
};

struct Game {
    std::unique_ptr<GameState> statePtr = std::make_unique<GameState>();
    GameState& state = *statePtr;
    FrontEndGlobals globals;
    Random random;
    DataRoot data;
    ScreenServices* screen = nullptr;

    Game() = default;
    explicit Game(std::uint32_t seed) : random(seed) {}
    // The screen seam; throws std::logic_error when none is attached.
    ScreenServices& Screen() const;

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
};

}  // namespace kestrane
