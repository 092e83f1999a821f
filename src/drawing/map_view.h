// Map view and mini-map (U1_MAPA): redraws the map view EKR in the tactical or the strategic
// look from MapGrid, lays out and draws the mini-map SMPBox, its inverting view frame and single
// mini-map cells, and the selected unit's inverting range circle on the map view.
#pragma once

#include "drawing/battle_graphics.h"
#include "state/ids.h"

namespace kestrane {

// Tactical view composed off-screen in ViewBitmap and shown in one piece.
void RedrawMapView(BattleGraphics& g);
// The same, each cell copied straight to the map view (the paint handler's redraw).
void RedrawMapViewDirect(BattleGraphics& g);
// Strategic view: twice the cells at half size (25 cells of 30 px on a map with a side of 24).
void DrawOverviewMap(BattleGraphics& g);

void LayoutMiniMap(BattleGraphics& g);
void DrawMiniMap(BattleGraphics& g);
// Inverting: a second call with the same origin erases the frame.
void DrawMiniMapViewFrame(BattleGraphics& g, int originX, int originY);
// Terrain of (x, y) when both are non-zero, then the unit square of (x2, y2) when either is.
void DrawMiniMapCell(BattleGraphics& g, int x, int y, int x2, int y2);

// Inverting: a second call erases the circle. Only for player slots 1..89 with a range radius.
void DrawRangeCircle(BattleGraphics& g, UnitId id);

// Cells and cell size of the strategic view for the current map.
struct OverviewGrid {
    int cells, cellSize;
    double factor;
};
OverviewGrid OverviewGridFor(const GameState& s);

}  // namespace kestrane
