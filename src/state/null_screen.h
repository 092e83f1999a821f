// NullScreen: a screen on which nothing happens (no window is active, no cell is in view, every
// file dialog is cancelled). Tests and fuzz targets derive their screens from it and override
// only what they watch, so a new screen operation needs one do-nothing body here; the battle
// screen implements the interface itself.
#pragma once

#include "state/screen_services.h"

namespace kestrane {

class NullScreen : public ScreenServices {
  public:
    void DelayMs(int) override {}
    void ProcessPendingMessages() override {}
    bool IsBattleScreenActive() const override { return false; }
    void DrawTerrainCell(std::uint16_t, int, int) override {}
    void DrawUnit(UnitId, UnitHalf) override {}
    void DrawExplosionFrame(int) override {}
    void CopyCellToView(int, int) override {}
    bool IsCellInView(int, int) const override { return false; }
    void UpdateShipCorners(UnitId, int) override {}
    void RedrawMapView() override {}
    void DrawMiniMap() override {}
    void DrawMiniMapCell(int, int, int, int) override {}
    void DrawMiniMapViewFrame(int, int) override {}
    void DrawUnitInfo(UnitId, bool) override {}
    void DrawAttributeBarOnScreen(UnitId, int) override {}
    void DrawActiveShipStrip() override {}
    void DrawRangeCircle(UnitId) override {}
    void SetRepairEnabled(bool) override {}
    void SetHqEnabled(bool) override {}
    void SetMoneyLabel(const std::string&) override {}
    void SetScoreLabel(const std::string&) override {}
    void InsertLogLine(int, const std::string&) override {}
    void ClearLog() override {}
    void ShowPhaseBanner(const PhaseBanner&) override {}
    void PlaySoundEffect(int) override {}
    void ShowMessageDialog() override {}
    void ShowMessageBox(const std::string&) override {}
    std::optional<std::string> AskSaveFile(const std::string&, const std::string&,
                                           const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> AskOpenFile(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    void LoadJungleTileset(const std::string&) override {}
    void LoadTextureImages(int) override {}
    void DrawMapLabels(int) override {}
    void ShowEndOfMission() override {}
};

}  // namespace kestrane
