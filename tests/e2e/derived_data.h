// Small data roots derived at test time from the session's copy of the default one, written
// through the game's own codecs before the game starts (nothing of the game runs meanwhile).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "state/fleet_list.h"
#include "state/game_state.h"
#include "state/score_table.h"

namespace kestrane::e2e {

// The first scenario record with that ID in BAZE/SCEN/SCENARIO0.FLS, changed by `edit` and
// written back in place.
void EditScenario(const std::string& dataRoot, std::uint16_t id,
                  const std::function<void(ScenarioRecord&)>& edit);

// Replaces the body of the fleet-list block `key` (scenario ID, + 1 for the computer's side) in
// BAZE/TAKT.TXT by the groups given; the rest of the 20 groups are empty.
void SetFleetBlock(const std::string& dataRoot, std::uint16_t key, const std::vector<FleetGroup>& groups);

// PEARL HARBOR (ID 42, the first mission of the USN SUNDRA campaign, row 17 of the missions):
// hold the major ports for one turn at CAPTAIN, with one battleship against no enemy fleet. The
// player's first STAND ends the only turn and wins it.
inline constexpr std::uint16_t kOneTurnDefenceId = 42;
inline constexpr int kOneTurnDefenceMissionRow = 17;
void MakeOneTurnDefence(const std::string& dataRoot);

// A saved game (turn 1, 3000 points) of scenario 65 at CAPTAIN in which a port battery waits to
// fire at the start of the next turn: the battery beside an own port, a computer destroyer on
// the sea beside it, free land near the port for a bought aircraft, the view over the three
// (PlaceBatteryBesideEnemy). Map cells, as the game counts them from 1.
struct BatteryWait {
    std::string fileName;  // in the data root's SAVE folder
    int viewX = 0, viewY = 0;
    int enemyX = 0, enemyY = 0;
    int freeLandX = 0, freeLandY = 0;
};
BatteryWait StageBatteryWait(const std::string& dataRoot);

// The score table of a mode (1 death match, 2 mission, 3 campaign) as the file holds it.
ScoreTable ReadScoreFile(const std::string& dataRoot, int mode);

}  // namespace kestrane::e2e
