// BattleView: the Qt side of the screen seam for the map. It owns the map view EKR (18 by 18
// cells of 42 px at (1, 1) of the battle screen), the mini-map SMPBox, the game pictures with
// the cell and view bitmaps, and the sound effects, and implements the ScreenServices drawing
// operations over them, so the engine runs against it exactly as against the headless fake.
// The battle log, the panels, the banner, the buttons, the labels, the message dialog, the file
// dialogs and the end of the mission belong to the battle screen form, which derives from this
// class and supplies them.
#pragma once

#include <memory>

#include "drawing/battle_graphics.h"
#include "drawing/sound_effects.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/paint_box.h"
#include "state/screen_services.h"

namespace kestrane {

class BattleView : public ScreenServices {
  public:
    // `form` is the battle screen; the paint boxes are made as its children.
    BattleView(Game& game, platform::Form& form, platform::SoundPlayer& sound, platform::Dialogs& dialogs);
    ~BattleView() override;

    BattleGraphics& Graphics() { return graphics_; }
    GamePictures& Pictures() { return graphics_.pictures; }
    SoundEffects& Sounds() { return sounds_; }
    platform::PaintBox& MapView() { return *mapView_; }
    platform::PaintBox& MiniMap() { return *miniMap_; }

    // Start of a battle for a new or loaded mission: the opaque sea list, the view bitmaps and
    // the mini-map's place.
    void PrepareBattle();

    void DelayMs(int milliseconds) override;
    void ProcessPendingMessages() override;
    bool IsBattleScreenActive() const override;

    void DrawTerrainCell(std::uint16_t tileCode, int x, int y) override;
    void DrawUnit(UnitId id, UnitHalf half) override;
    void DrawExplosionFrame(int frame) override;
    void CopyCellToView(int x, int y) override;
    bool IsCellInView(int x, int y) const override;
    void UpdateShipCorners(UnitId id, int mode) override;
    void RedrawMapView() override;

    void DrawMiniMap() override;
    void DrawMiniMapCell(int oldX, int oldY, int newX, int newY) override;
    void DrawMiniMapViewFrame(int originX, int originY) override;
    void DrawRangeCircle(UnitId id) override;

    void PlaySoundEffect(int eventCode) override;
    void ShowMessageBox(const std::string& text) override;

    void LoadJungleTileset(const std::string& suffix) override;
    void LoadTextureImages(int mapRegion) override;
    void DrawMapLabels(int mapRegion) override;

  protected:
    Game& game_;
    platform::Form& form_;
    platform::Dialogs& dialogs_;

  private:
    BattleGraphics graphics_;
    SoundEffects sounds_;
    platform::PaintBox* mapView_;  // owned by the form
    platform::PaintBox* miniMap_;
};

}  // namespace kestrane
