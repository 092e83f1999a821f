// BattleView: the map's screen operations on the battle screen's paint boxes.
#include "drawing/battle_view.h"

#include "drawing/cell_drawing.h"
#include "drawing/map_labels.h"
#include "drawing/map_view.h"

namespace kestrane {

// Connects the engine's screen operations to the drawing routines, which take the shared
// BattleGraphics as their context. The constructor makes the two paint boxes and stores pointers
// to them, and to the form's canvas, in that context. Most operations then pass it on with their
// arguments unchanged. Cells are composed in one cell bitmap and reach the map through
// CopyCellToView, so a copy shows whichever cell was drawn last.
BattleView::BattleView(Game& game, platform::Form& form, platform::SoundPlayer& sound,
                       platform::Dialogs& dialogs)
    : game_(game), form_(form), dialogs_(dialogs), graphics_(game) {
    mapView_ = new platform::PaintBox(&form, 1, 1, MapViewCols * CellSize, MapViewRows * CellSize);
    // With 18 columns of 42 pixels the mini-map starts at x = 760.
    miniMap_ = new platform::PaintBox(&form, MapViewCols * CellSize + 4, 3, 200, 200);
    graphics_.mapView = mapView_;
    graphics_.miniMap = miniMap_;
    graphics_.screenCanvas = &form.GetCanvas();
    sounds_.player = &sound;
    CreateViewBitmaps(graphics_.pictures);
}

// Deletes neither paint box, as both belong to the form.
BattleView::~BattleView() = default;

// Needed for each new or loaded mission, because the constructor makes the view bitmaps but
// neither rebuilds the terrain images nor places the mini-map.
void BattleView::PrepareBattle() {
    RebuildTerrainImages(graphics_.pictures);
    CreateViewBitmaps(graphics_.pictures);
    LayoutMiniMap(graphics_);
}

void BattleView::DelayMs(int milliseconds) {
    // The namespace qualifier is essential: without it the name would find this method again and
    // recurse without end.
    kestrane::DelayMs(milliseconds);
}

void BattleView::ProcessPendingMessages() {
    platform::ProcessPendingEvents();
}

bool BattleView::IsBattleScreenActive() const {
    return form_.IsActive();
}

void BattleView::DrawTerrainCell(std::uint16_t tileCode, int x, int y) {
    kestrane::DrawTerrainCell(graphics_, tileCode, x, y);
}

// The id says which half it is; the half argument only mirrors it for the fake's record.
void BattleView::DrawUnit(UnitId id, UnitHalf) {
    kestrane::DrawUnit(graphics_, id);
}

void BattleView::DrawExplosionFrame(int frame) {
    // Drawn over whatever the cell bitmap holds, so the cell has to be composed first and copied
    // to the view afterwards.
    graphics_.pictures.ExplosionImages.Draw(graphics_.cell(), 0, 0, frame);
}

void BattleView::CopyCellToView(int x, int y) {
    kestrane::CopyCellToView(graphics_, x, y);
}

bool BattleView::IsCellInView(int x, int y) const {
    return kestrane::IsCellInView(game_.state, x, y);
}

void BattleView::UpdateShipCorners(UnitId id, int mode) {
    kestrane::UpdateShipCorners(graphics_, id, mode);
}

void BattleView::RedrawMapView() {
    kestrane::RedrawMapView(graphics_);
}

void BattleView::DrawMiniMap() {
    kestrane::DrawMiniMap(graphics_);
}

void BattleView::DrawMiniMapCell(int oldX, int oldY, int newX, int newY) {
    kestrane::DrawMiniMapCell(graphics_, oldX, oldY, newX, newY);
}

void BattleView::DrawMiniMapViewFrame(int originX, int originY) {
    kestrane::DrawMiniMapViewFrame(graphics_, originX, originY);
}

void BattleView::DrawRangeCircle(UnitId id) {
    kestrane::DrawRangeCircle(graphics_, id);
}

void BattleView::PlaySoundEffect(int eventCode) {
    kestrane::PlaySoundEffect(game_, sounds_, eventCode);
}

void BattleView::ShowMessageBox(const std::string& text) {
    dialogs_.ShowMessage(text);
}

void BattleView::LoadJungleTileset(const std::string& suffix) {
    kestrane::LoadJungleTileset(game_, graphics_.pictures, suffix);
}

void BattleView::LoadTextureImages(int mapRegion) {
    kestrane::LoadTextureImages(game_, graphics_.pictures, mapRegion);
}

void BattleView::DrawMapLabels(int mapRegion) {
    kestrane::DrawMapLabels(game_, graphics_.pictures, mapRegion);
}

}  // namespace kestrane
