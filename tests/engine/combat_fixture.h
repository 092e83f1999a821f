// A small in-memory battle for the radar, attack and award tests: the class table, the
// stencils and units put straight on a 20 by 20 open sea.
#pragma once

#include <string>

#include "state/unit_classes.h"
#include "support/test_game.h"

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
        GameState& s = state();
        const UnitClassRecord& c = s.UnitClassTable[classCode];
        UnitRecord& u = s.Units[id];
        u.TIP = static_cast<std::uint8_t>(classCode);
        u.Alive = 1;
        u.IME = name;
        u.RangeClass = c.RangeClass;
        u.oklop = c.Armor;
        u.PALJBA = c.DefaultFire;
        u.VID = IsComputerId(id) ? 0 : 1;
        PutOn(id, x, y);
        if (classCode >= 50 && classCode <= 79) {
            UnitRecord& r = s.Units[RearHalfOf(id)];
            r.TIP = u.TIP;
            r.Alive = 1;
            r.VID = u.VID;
            PutOn(RearHalfOf(id), x + rearDx, y + rearDy);
        }
        return id;
    }

    void PutOn(UnitId id, int x, int y) {
        UnitRecord& u = state().Units[id];
        u.X = static_cast<std::uint8_t>(x);
        u.Y = static_cast<std::uint8_t>(y);
        u.POZADINA = state().MapGrid(x, y);
        state().MapGrid(x, y) = id;
    }

    UnitRecord& U(UnitId id) { return state().Units[id]; }
};

}  // namespace kestrane::testing
