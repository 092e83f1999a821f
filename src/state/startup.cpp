// Start-up initialisation of the front end's globals and the game state.
#include "state/startup.h"

#include "state/resets.h"
#include "state/scenario_catalogue.h"
#include "state/unit_classes.h"

namespace kestrane {
namespace {

constexpr std::array<const char*, 3> kVersionStrings = {"Ver 1.41", "Ver 2.45", "Ver 2.27"};
constexpr std::array<std::uint8_t, 3> kFixedLayout = {1, 1, 1};
constexpr std::array<std::uint8_t, 3> kEditionTechnology = {1, 0, 0};

}  // namespace

void StartUpInitialisation(Game& game) {
    StartUpInitialisation(game, std::filesystem::current_path());
}

void StartUpInitialisation(Game& game, const std::filesystem::path& currentDirectory) {
    FrontEndGlobals& g = game.globals;
    // The whole directory: a cut path would point every file somewhere else.
    g.GameDir = currentDirectory.string();
    game.data = DataRoot(currentDirectory);

    g.SplashShown = 0;
    g.GameDataLoaded = 0;
    g.Edition = kBuildEdition;
    game.state.FogOfWar = 1;

    for (std::size_t e = 0; e < kVersionStrings.size(); ++e) g.VersionStrings[e] = kVersionStrings[e];
    g.FixedLayout = kFixedLayout;
    g.EditionTechnology = kEditionTechnology;
    g.GFINALE = 1;

    BuildUnitClassTable(game.state);
    WriteScenarioDatabase(game);  // a release build (GFINALE 1) writes nothing
    game.state.GameMode = 1;
    ResetGameState(game.state);
    ResetCampaignState(game.state);
}

}  // namespace kestrane
