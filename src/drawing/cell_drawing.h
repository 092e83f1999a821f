// Terrain and unit drawing (U1_CRTANJE): composes one map cell in the cell bitmap from its tile
// code or its unit (picture, strength bars, class icon, selection mark), keeps the corner pieces
// of diagonal two-cell ships in GpM and the tile codes, and holds the pause.
// It never copies to the screen except where UpdateShipCorners redraws its two cells.
#pragma once

#include <cstdint>

#include "drawing/battle_graphics.h"
#include "state/ids.h"
#include "state/map_view_window.h"

namespace kestrane {

void DrawTerrainCell(BattleGraphics& g, std::uint16_t code, int x, int y);
void DrawUnit(BattleGraphics& g, UnitId id);
void DrawUnitBars(BattleGraphics& g, UnitId id);
void DrawUnitClassIcon(BattleGraphics& g, UnitId id, int heading);
// mode 1 erases the ship's two corner entries, any other value writes them.
void UpdateShipCorners(BattleGraphics& g, UnitId id, int mode);

// Sea cell of the tactical view for map cell (x, y).
int TerrainTileVariant(const BattleGraphics& g, int x, int y);

struct LastSeenMarker {
    int picture = -1;   // cell of MapSymbolImages; -1 none
    int classCode = 0;  // class whose icon the marker shows
};
LastSeenMarker LastSeenMarkerTile(int tileBase);

// Front halves and single-cell units (slot 100 of each side excluded).
constexpr bool IsPrimaryUnitId(unsigned id) {
    return (id >= PlayerIdBase + 1 && id <= PlayerIdBase + 99) ||
           (id >= ComputerIdBase + 1 && id <= ComputerIdBase + 99);
}

// Draws the class's own corner piece when a two-cell ship stands beside that corner.
bool CornerShipPresent(BattleGraphics& g, int x, int y, int corner, int side);

// Pause on a monotonic clock, sleeping; processes no window messages and paints nothing.
void DelayMs(int ms);

// Copies the cell bitmap to the map view at map cell (x, y); clipped outside the view.
void CopyCellToView(BattleGraphics& g, int x, int y);

}  // namespace kestrane
