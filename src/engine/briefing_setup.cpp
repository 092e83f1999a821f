// Mission set-up of the briefing.
#include "engine/briefing_setup.h"

#include "common/errors.h"
#include "engine/mission_start.h"
#include "state/map_file.h"
#include "state/port_batteries.h"
#include "state/scenario_file.h"
#include "state/tech_bonus.h"

namespace kestrane {

namespace {
// LoadBriefingScenario fills the scenario record and, for a campaign, the map, nations and money;
// SetUpBriefingForces then builds on that record, so it must run second. In other game types the
// slot, map and money are used as already set.
constexpr std::uint8_t kCampaign = 3;
}

bool LoadBriefingScenario(Game& game) {
    GameState& s = game.state;
    s.MissionInitialised = 1;
    if (s.GameType == kCampaign) {
        s.ScenarioSlot = FindScenarioByCode(game, s.ScenarioId);
        // Slot 0 would read as a missing record; name the file instead of loading nothing.
        if (s.ScenarioSlot == 0)
            throw DataFileError(ScenarioFilePath(game).string(),
                                "no mission with ID " + std::to_string(s.ScenarioId));
    }
    LoadScenario(game, s.ScenarioSlot);
    if (s.GameType == kCampaign) {
        const ScenarioRecord& r = s.CurrentScenario;
        // The map number must be taken over before LoadMapFile uses it, and the grid is
        // initialised before the file is read into it.
        s.MapNumber = r.MapNumber;
        s.PlayerNation = r.PlayerNation;
        s.ComputerNation = r.ComputerNation;
        s.PlayerMoney = r.StartMoney + s.Campaign.CarriedMoney;
        InitMapGrid(s);
        return LoadMapFile(game, s.MapNumber);
    }
    return true;
}

void SetUpBriefingForces(Game& game) {
    GameState& s = game.state;
    // An X of 0 means the first player unit has no place yet; otherwise the existing forces are
    // kept. Technologies come last, when the units they apply to are there.
    if (s.Unit(FirstUnitId).X == 0) SetUpMissionWithGroups(game);
    PlaceEnemyPortArtillery(game, s.CurrentScenario.ArtilleryPer100, s.CurrentScenario.ArtilleryTypes);
    ApplyScenarioTechnologies(s);
}

void ApplyScenarioTechnologies(GameState& state) {
    for (int side = 1; side <= 2; ++side) {
        // Sides run from 1 to 2 but the array starts at 0, hence the - 1.
        for (const ScenarioBonus& b : state.CurrentScenario.StartBonuses[side - 1]) {
            if (b.Category == 0) continue;
            // A kind outside 1 to 5 sets no new level, yet the category's bonuses are still
            // applied.
            if (b.Kind >= 1 && b.Kind <= 5) SetTechBonus(state, side, b.Category, b.Kind, b.Level);
            ApplyTechBonusesToCategory(state, side, b.Category, ApplyAtStart);
        }
    }
}

}  // namespace kestrane
