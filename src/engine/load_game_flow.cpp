// LOAD GAME's game-state side; the menu's captions and the briefing are the front end's.
#include "engine/load_game_flow.h"

#include "engine/enemy_groups.h"
#include "engine/port_capture.h"
#include "state/saved_game.h"
#include "state/unit_classes.h"
#include "state/unit_creation.h"

namespace kestrane {
namespace {

// The group records as the game reset leaves them.
void ClearGroups(GameState& s) {
    for (int g = 1; g <= MaxGroups; ++g) {
        GroupRecord group;
        group.GroupNo = static_cast<std::uint8_t>(g);
        group.GroupSectorType = ' ';
        s.Groups[g] = group;
    }
}

}  // namespace

bool LoadGameFlow(Game& game) {
    GameState& s = game.state;
    BuildUnitClassTable(s);
    if (!LoadGame(game)) return false;
    s.GameOver = 0;
    s.RedrawAfterLoad = 1;
    s.LoadedGame = 1;
    ClearGroups(s);
    BuildEnemyGroups(s);
    // The file has no room for the deployment under way; units still off the map bring it back,
    // and the battle screen lists them again.
    if (DeploymentCanGoOn(s)) {
        s.AirDeploymentMode = 1;
        s.UnitsToDeploy = static_cast<std::uint8_t>(UnitsWaitingForPlacement(s));
        s.DeployingUnit = 0;
    }
    return true;
}

}  // namespace kestrane
