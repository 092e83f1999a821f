// A staged map scene on a default-data battle that shows every drawing rule at a known cell:
// sea variants, a move area, coverage levels on sea and land, a last-seen marker, an own port,
// a radar station, a diagonal two-cell ship with its corner pieces, a selected unit with its
// range circle, and a map label. Shared by the battle tests and the map renderer.
#pragma once

#include <optional>
#include <stdexcept>

#include "drawing/cell_drawing.h"
#include "state/move_area.h"
#include "state/tile_codes.h"
#include "state/unit_classes.h"
#include "state/unit_creation.h"
#include "support/default_mission.h"

namespace kestrane::testing_support {

struct MapScene {
    UnitId selected = 0;      // selected, its move area shown, its range circle on
    UnitId diagonalShip = 0;  // two-cell ship heading south-east
    UnitId radar = 0;         // class 108, heading south
    Cell seaCell;             // plain open sea
    Cell markerCell;          // last-seen marker of a cruiser (tile base 55)
    Cell portCell;            // the player's port
    Cell labelCell;           // a cell carrying a label piece; (0, 0) on a map without labels
    Cell coverSea[4];         // open sea with coverage levels 1..4
    Cell coverLand[2];        // land with coverage 3 and 4
    Cell moveMark;            // a marked cell of the move area
};

inline bool InView(const GameState& s, Cell c) {
    return c.x > s.ViewOriginX && c.x <= s.ViewOriginX + MapViewCols && c.y > s.ViewOriginY &&
           c.y <= s.ViewOriginY + MapViewRows;
}

// The first cell of the visible window for which `want` holds, scanning rows from `fromRow`.
template <typename Pred>
Cell FindInView(const char* what, const GameState& s, Pred want, int fromRow = 1) {
    for (int j = fromRow; j <= MapViewRows; ++j)
        for (int i = 1; i <= MapViewCols; ++i) {
            const Cell c{s.ViewOriginX + i, s.ViewOriginY + j};
            if (want(c)) return c;
        }
    throw std::runtime_error(std::string("scene: no cell in the view for the ") + what);
}

inline void Lift(GameState& s, UnitId id) {
    UnitRecord& u = s.Units[id];
    s.MapGrid(u.X, u.Y) = u.POZADINA;
}

// Expects a mission already set up (DefaultBattle::SetUpScenario).
inline MapScene StageMapScene(DefaultBattle& b) {
    Game& game = b.game;
    GameState& s = game.state;
    MapScene scene;

    // The player's own port decides the window; everything else is placed around it.
    for (int i = 1; i <= s.PortCount(); ++i)
        if (s.Ports[i].Owner == OwnerPlayer) {
            scene.portCell = {s.Ports[i].x, s.Ports[i].y};
            break;
        }
    b.CentreViewOn(scene.portCell.x, scene.portCell.y);
    // The computer's forces may start within sight of the port: the scene needs the open water
    // they would take, so they leave the window.
    for (int slot = 1; slot <= s.ComputerUnitCount; ++slot) {
        const UnitId halves[] = {ComputerUnitId(slot), RearHalfOf(ComputerUnitId(slot))};
        auto onCell = [&](UnitId id) {
            const UnitRecord& u = s.Units[id];
            return u.X != 0 && s.MapGrid(u.X, u.Y) == id;
        };
        auto seen = [&](UnitId id) { return onCell(id) && InView(s, {s.Units[id].X, s.Units[id].Y}); };
        if (!seen(halves[0]) && !seen(halves[1])) continue;
        for (const UnitId id : halves) {
            if (onCell(id)) Lift(s, id);
            s.Units[id].X = s.Units[id].Y = 0;
            s.Units[id].Alive = 0;
        }
    }

    auto open = [&](Cell c) { return s.MapGrid(c.x, c.y) == 0 && s.GpM(c.x, c.y) == 0; };
    auto openBlock = [&](Cell c, int w, int h) {
        for (int dx = 0; dx < w; ++dx)
            for (int dy = 0; dy < h; ++dy) {
                const Cell d{c.x + dx, c.y + dy};
                if (!InView(s, d) || !open(d)) return false;
            }
        return true;
    };

    // A diagonal two-cell ship: rear at (X - 1, Y - 1), front at (X, Y), heading south-east.
    UnitId ship = 0;
    for (int slot = 1; slot <= s.BrBROD && ship == 0; ++slot)
        if (IsLargeShip(s, s.Units[PlayerUnitId(slot)].TIP) && s.Units[PlayerUnitId(slot)].Alive)
            ship = PlayerUnitId(slot);
    if (ship == 0) throw std::runtime_error("scene: the player has no two-cell ship");
    const Cell shipBlock = FindInView("two-cell ship", s, [&](Cell c) { return openBlock(c, 4, 4); });
    Lift(s, ship);
    Lift(s, RearHalfOf(ship));
    PutUnitOnMap(game, ship, shipBlock.x + 2, shipBlock.y + 2, 0, SouthEast);
    PutUnitOnMap(game, RearHalfOf(ship), shipBlock.x + 1, shipBlock.y + 1, 0, SouthEast);
    s.Units[ship].VID = s.Units[RearHalfOf(ship)].VID = 1;
    UpdateShipCorners(b.view.Graphics(), ship, 0);
    scene.diagonalShip = ship;

    // The selected unit: the first single-cell surface ship, moved next to open water.
    UnitId selected = 0;
    for (int slot = 1; slot <= s.BrBROD && selected == 0; ++slot) {
        const UnitRecord& u = s.Units[PlayerUnitId(slot)];
        if (u.Alive && !IsLargeShip(s, u.TIP) && u.TIP >= 20 && u.TIP < 50) selected = PlayerUnitId(slot);
    }
    if (selected == 0) throw std::runtime_error("scene: the player has no single-cell ship");
    const Cell selBlock = FindInView(
        "selected unit", s, [&](Cell c) { return openBlock(c, 5, 5); }, 1);
    Lift(s, selected);
    PutUnitOnMap(game, selected, selBlock.x + 2, selBlock.y + 2, 0, East);
    s.Units[selected].VID = 1;
    s.Units[selected].Selected = 1;
    s.GMARKobj = selected;
    s.ShowRangeCircle = 1;
    ShowMoveArea(game, selected);
    scene.selected = selected;
    scene.moveMark = {selBlock.x + 3, selBlock.y + 2};

    // Coverage levels 1..4 on open sea, 3 and 4 on plain land.
    for (int level = 1; level <= 4; ++level) {
        const Cell c =
            FindInView("sea coverage", s, [&](Cell d) { return open(d) && d.y > scene.portCell.y - 8; });
        s.MapGrid(c.x, c.y) = static_cast<std::uint16_t>(10 * level);
        scene.coverSea[level - 1] = c;
    }
    auto plainLand = [&](Cell c) {
        const std::uint16_t v = s.MapGrid(c.x, c.y);
        const TerrainInfo t = DecodeTileCode(v);
        return v < PlayerIdBase && t.Layer >= 15 && t.Coverage == 0 && t.CornerCount == 0 &&
               s.MapFeatures(c.x, c.y) == 0;
    };
    for (int k = 0; k < 2; ++k) {
        const Cell c = FindInView("land coverage", s, plainLand);
        s.MapGrid(c.x, c.y) = static_cast<std::uint16_t>(s.MapGrid(c.x, c.y) + 10 * (3 + k));
        scene.coverLand[k] = c;
    }

    // A last-seen marker of a cruiser.
    scene.markerCell = FindInView("marker", s, open);
    s.MapGrid(scene.markerCell.x, scene.markerCell.y) = 5500;

    // A radar station on land, facing south.
    const UnitId radar = PlayerUnitId(s.BrBROD + 1);
    CreateUnit(game, radar, 108, 0);
    const Cell radarCell = FindInView("radar", s, plainLand);
    PutUnitOnMap(game, radar, radarCell.x, radarCell.y, 0, South);
    s.Units[radar].VID = 1;
    s.Units[radar].Alive = 1;
    scene.radar = radar;

    scene.seaCell =
        FindInView("open sea", s, [&](Cell c) { return open(c) && s.MapFeatures(c.x, c.y) == 0; });
    // Only the regions with sea and island names have label pieces.
    try {
        scene.labelCell = FindInView("label", s, [&](Cell c) {
            return s.MapFeatures(c.x, c.y) >= 900 && s.MapGrid(c.x, c.y) < PlayerIdBase;
        });
    } catch (const std::runtime_error&) {
        scene.labelCell = Cell{0, 0};
    }
    return scene;
}

}  // namespace kestrane::testing_support
