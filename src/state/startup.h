// Program start-up (U0_START): the front end's global values, the unit-class table and both
// resets, set before the first screen exists. No screen is touched here.
#pragma once

#include <filesystem>

#include "state/game.h"

namespace kestrane {

inline constexpr std::uint8_t kBuildEdition = 0;

// Runs the start-up with the process's current directory as the data root.
void StartUpInitialisation(Game& game);
// The same with a given directory; the whole path is kept, however long.
void StartUpInitialisation(Game& game, const std::filesystem::path& currentDirectory);

}  // namespace kestrane
