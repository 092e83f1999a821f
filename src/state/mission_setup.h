// Mission set-up: turns the loaded scenario record into a playable mission in memory (map,
// both fleets from the fleet list, the computer's groups, deployment, special names, pictures).
#pragma once

#include <cstdint>

#include "state/fleet_list.h"
#include "state/game.h"
#include "state/unit_names.h"

namespace kestrane {

// Forms the computer's groups from the units' GRUPA. The engine owns the groups' rules, so the
// caller hands its builder in (the engine's SetUpMissionWithGroups does).
using GroupBuilder = void (*)(GameState&);

// Does nothing unless GameType is 1..3. Reads and checks both fleet blocks and the name lists
// they need before anything changes; a bad file (a fleet list without either block of the
// scenario among them) raises DataFileError and leaves the state as it was. Limits of the data
// (a block beyond a side's 100 slots, ships without room in the start blocks) are reported in a
// message box and the set-up goes on.
void SetUpMission(Game& game, GroupBuilder buildGroups);

// What creating one side's units from a block gave.
struct ForcesResult {
    int requested = 0;  // units the block asks for
    int made = 0;       // slots used (BrBROD or ComputerUnitCount)
    int unplaced = 0;   // ships left off the map for want of room (their slots stay free)
};

// Creates the units of side 0 (player) or 1 (computer) from the fleet list's block with key
// id + side, and reports data limits in a message box.
void CreateForcesFromTakt(Game& game, std::uint16_t id, std::uint8_t side);
// The same from a block already read; creation stops at the side's last slot. The name lists
// come from `names` when given (read there once), else from disk.
ForcesResult CreateForcesFromBlock(Game& game, const FleetBlock& block, int side,
                                   UnitNameLists* names = nullptr);

// Gives the scenario's special ships their names: the lowest id of each special class.
void NameSpecialShips(GameState& state);

}  // namespace kestrane
