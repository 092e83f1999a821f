// The set-up of a new mission at the first showing of its briefing: the scenario record, in a
// campaign its map, nations and money, the forces, the computer's port batteries and the
// starting technologies of both sides. The briefing screen calls these; they draw nothing.
#pragma once

#include "state/game.h"

namespace kestrane {

// Step one, before the labels are filled: marks the mission as set up (so a failure is not
// tried again), loads the scenario record and, in a campaign, finds it by the mission's ID and
// takes over its map, nations and money (start money plus the carried campaign money). False
// when the campaign's map could not be read (the map loader has reported it).
bool LoadBriefingScenario(Game& game);

// Step two: the forces when the first player unit is not on the map yet, the computer's port
// batteries and the starting technologies.
void SetUpBriefingForces(Game& game);

// Each side's starting technologies of the scenario record into TechBonusTable, applied to the
// side's units of the category.
void ApplyScenarioTechnologies(GameState& state);

}  // namespace kestrane
