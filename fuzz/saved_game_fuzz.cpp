// Fuzz target: the saved-game loader over a file in memory, against the small fuzz world. A
// refused file must leave the state exactly as it was; nothing but DataFileError may escape.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "common/errors.h"
#include "fuzz_world.h"
#include "state/game.h"
#include "state/null_screen.h"
#include "state/saved_game.h"

using namespace kestrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const GameState menu = FuzzMenuState();
    static const std::vector<std::uint8_t> menuRecords = EncodeSavedGame(CaptureSavedGame(menu));
    static NullScreen screen;
    static Game game;
    game.data = DataRoot(FuzzDataRoot());
    game.screen = &screen;
    game.state = menu;
    try {
        LoadSavedGameBytes(game, "fuzz.sav", std::span(data, size));
    } catch (const DataFileError&) {
        if (EncodeSavedGame(CaptureSavedGame(game.state)) != menuRecords ||
            !(game.state.MapGrid == menu.MapGrid))
            std::abort();  // a refused file changed the state
        return 0;
    }
    // A loaded game saves again and that file loads.
    const std::vector<std::uint8_t> again = EncodeSavedGame(CaptureSavedGame(game.state));
    LoadSavedGameBytes(game, "again.sav", again);
    return 0;
}
