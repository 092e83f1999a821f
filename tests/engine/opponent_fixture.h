// A small in-memory sea for the computer opponent's tests: class tables, an open map, units put
// straight on it, and zones, sectors, groups and ports written by hand.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "engine/enemy_states.h"
#include "state/tech_bonus.h"
#include "state/unit_classes.h"
#include "support/scripted_player.h"
#include "support/test_game.h"

namespace kestrane::testing {

// Builds GameState by direct writes, so a test can start from exactly the position it needs
// without loading a scenario. The constructor sets up the tables and a square map of zero cells,
// and the helpers then add to that one shared state. Computer and Player return the unit ids that
// Group takes as members. Unit, zone and group counts only ever rise to the highest number used,
// while sectors and ports are appended and return their new index.
inline constexpr std::uint16_t kLandTile = 55500;

struct OpponentGame : TestGame {
    explicit OpponentGame(int width = 30) {
        GameState& s = state();
        BuildUnitClassTable(s);
        BuildRangeStencils(s);
        ClearTechBonuses(s);
        s.MapWidth = s.MapHeight = width;
        s.MapGrid.Fill(0);
        s.GameMode = 1;
        s.GVREME = 1;
    }

    // The count follows the highest slot, not the number of calls: placing only slot 3 gives at
    // least 3, and placing slot 1 afterwards leaves it there.
    UnitId Computer(int slot, int cls, int x, int y, int heading = 0) {
        const UnitId id = ComputerUnitId(slot);
        PlaceTestUnit(game, id, cls, x, y, heading);
        state().ComputerUnitCount = static_cast<std::uint8_t>(std::max<int>(state().ComputerUnitCount, slot));
        return id;
    }
    UnitId Player(int slot, int cls, int x, int y, int heading = 0) {
        const UnitId id = PlayerUnitId(slot);
        PlaceTestUnit(game, id, cls, x, y, heading);
        state().BrBROD = static_cast<std::uint8_t>(std::max<int>(state().BrBROD, slot));
        return id;
    }
    // Both corners are included, and each cell is overwritten whatever it held, so a unit or port
    // already there loses its map code.
    void Land(int x0, int y0, int x1, int y1) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) state().MapGrid(x, y) = kLandTile;
    }

    ZoneRecord& Zone(int z, int size, int ox, int oy, std::initializer_list<int> links = {}, int port = 0) {
        ZoneRecord& zone = state().Zones[z];
        zone.Size = static_cast<std::uint8_t>(size);
        zone.OriginX = static_cast<std::uint8_t>(ox);
        zone.OriginY = static_cast<std::uint8_t>(oy);
        // Clearing first drops links from an earlier call; the new ones fill entries from 1,
        // leaving entry 0 at zero.
        zone.Links.Fill(0);
        int k = 1;
        for (int l : links) zone.Links[k++] = static_cast<std::uint8_t>(l);
        zone.ZonePort = static_cast<std::uint8_t>(port);
        // Zones up to StartZoneCount leave ZoneCount alone; above it the count is the zone number
        // less 4.
        if (z > StartZoneCount)
            state().ZoneCount = static_cast<std::uint8_t>(std::max<int>(state().ZoneCount, z - 4));
        return zone;
    }
    // A free sector of the given type and room with one rail from (ax, ay) to (bx, by) in all slots.
    int Sector(int z, char type, int room, int ax, int ay, int bx, int by) {
        ZoneRecord& zone = state().Zones[z];
        // Sectors count from 1, and Zone does not reset this count, so describing a zone again
        // keeps its sectors.
        const int n = ++zone.SectorCount;
        SectorRecord& sec = zone.Sectors[n];
        sec.SectorType = type;
        sec.VELICINA = static_cast<std::uint8_t>(room);
        sec.OccupyingGroup = 0;
        for (int r = 1; r <= 3; ++r) sec.Rails[r] = RailRecord{0, ax, ay, bx, by, 3};
        return n;
    }
    void Group(int g, int zone, std::initializer_list<UnitId> members) {
        GroupRecord& group = state().Groups[g];
        // The whole record is reset first, so GroupSize counts up from the fresh record and old
        // members do not linger in BRODOVI.
        group = GroupRecord{};
        group.GroupNo = static_cast<std::uint8_t>(g);
        group.GroupZone = group.PreviousZone = static_cast<std::uint8_t>(zone);
        int k = 1;
        for (UnitId id : members) {
            group.BRODOVI[k++] = id;
            ++group.GroupSize;
            // Membership is held on both sides, in the group's list and in the unit's own GRUPA
            // and ZONA, and the two must agree.
            state().Units[id].GRUPA = static_cast<std::uint8_t>(g);
            state().Units[id].ZONA = static_cast<std::uint8_t>(zone);
        }
        state().GroupCount = static_cast<std::uint8_t>(std::max<int>(state().GroupCount, g));
    }
    // A port record; the cell gets the tile of its owner and class.
    int Port(int x, int y, int owner, int portClass, int zone) {
        GameState& s = state();
        // Entry 0 is no port: its x holds the port count, so the first port added to an empty list
        // gets index 1.
        const int p = ++s.Ports[0].x;
        s.Ports[p] = PortRecord{static_cast<std::uint8_t>(x),
                                static_cast<std::uint8_t>(y),
                                static_cast<std::uint8_t>(owner),
                                static_cast<std::uint8_t>(owner),
                                static_cast<std::uint8_t>(zone),
                                static_cast<std::uint8_t>(portClass),
                                0};
        // Class 1 gives 3700 for the player and 3800 for any other owner; every other class gives
        // 3900 or 4000.
        const int base = portClass == 1 ? (owner == OwnerPlayer ? 37 : 38) : (owner == OwnerPlayer ? 39 : 40);
        s.MapGrid(x, y) = static_cast<std::uint16_t>(base * 100);
        return p;
    }
    UnitRecord& U(UnitId id) { return state().Units[id]; }
};

}  // namespace kestrane::testing
