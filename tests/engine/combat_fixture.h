// A small in-memory battle for the radar, attack and award tests: the class table, the
// stencils and units put straight on a 20 by 20 open sea.
#pragma once

#include <string>

#include "state/unit_classes.h"
#include "support/test_game.h"
#include "support/unit_placement.h"

namespace kestrane::testing {

struct CombatGame : TestGame {
    CombatGame() {
        BuildUnitClassTable(state());
        BuildRangeStencils(state());
        state().MapWidth = 20;
        state().MapHeight = 20;
    }

    // Puts a unit of the class on (x, y) with the class's values; a two-cell ship gets its
    // rear half on (x + rearDx, y + rearDy). Computer units start hidden.
    UnitId Place(UnitId id, int classCode, int x, int y, const std::string& name = "Unit", int rearDx = -1,
                 int rearDy = 0) {
        Placement placement;
        placement.name = name;
        placement.rearOffset = std::pair{rearDx, rearDy};
        return PlaceTestUnit(state(), id, classCode, x, y, placement);
    }

    void PutOn(UnitId id, int x, int y) { PutOnMap(state(), id, x, y); }

    UnitRecord& U(UnitId id) { return state().Units[id]; }
};

}  // namespace kestrane::testing
