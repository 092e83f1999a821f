// ScreenServices: the one interface through which the game logic (state/, engine/) reaches
// the screen. Pure C++, no toolkit types. Every operation has its effect on the screen when
// it returns (a modal dialog: when the player has closed it), so a following pause shows it.
// The Qt battle screen implements it; tests use a recording fake with a virtual clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "state/ids.h"

namespace kestrane {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The end-of-phase banner's look and text.
struct PhaseBanner {
    Rgb Fill;
    Rgb Text;
    std::string Caption;
    bool Visible = false;
    bool operator==(const PhaseBanner&) const = default;
};

enum class UnitHalf : std::uint8_t { Front = 0, Rear = 1 };

class ScreenServices {
  public:
    virtual ~ScreenServices() = default;

    // Pauses and the player's turn of the message loop.
    virtual void DelayMs(int milliseconds) = 0;
    // One pass of pending window messages, run in a loop by the fire-target wait while the game
    // mode is 2; the map's click handler ends the wait by firing. A pass that left the mission throws.
    virtual void ProcessPendingMessages() = 0;
    virtual bool IsBattleScreenActive() const = 0;

    // Map cells and view. Cells are composed in the cell bitmap, then copied to the view.
    virtual void DrawTerrainCell(std::uint16_t tileCode, int x, int y) = 0;
    virtual void DrawUnit(UnitId id, UnitHalf half) = 0;
    virtual void DrawExplosionFrame(int frame) = 0;
    virtual void CopyCellToView(int x, int y) = 0;
    virtual bool IsCellInView(int x, int y) const = 0;
    virtual void UpdateShipCorners(UnitId id, int mode) = 0;  // 1 erase, 0 write
    virtual void RedrawMapView() = 0;

    // Mini-map; (0, 0) stands for "none".
    virtual void DrawMiniMap() = 0;
    virtual void DrawMiniMapCell(int oldX, int oldY, int newX, int newY) = 0;
    virtual void DrawMiniMapViewFrame(int originX, int originY) = 0;

    // Panels, buttons and labels.
    virtual void DrawUnitInfo(UnitId id, bool show) = 0;
    virtual void DrawAttributeBarOnScreen(UnitId id, int bar) = 0;  // 1 fire, 2 armour
    virtual void DrawActiveShipStrip() = 0;
    virtual void DrawRangeCircle(UnitId id) = 0;
    virtual void SetRepairEnabled(bool enabled) = 0;
    virtual void SetHqEnabled(bool enabled) = 0;
    virtual void SetMoneyLabel(const std::string& text) = 0;  // LBpare
    virtual void SetScoreLabel(const std::string& text) = 0;  // LbSKOR

    // Battle log: index 0 is the top line.
    virtual void InsertLogLine(int index, const std::string& line) = 0;
    virtual void ClearLog() = 0;

    // Phase banner.
    virtual void ShowPhaseBanner(const PhaseBanner& banner) = 0;

    // Sounds: movement (class code), hit (100 + attacker class), sinking (250).
    virtual void PlaySoundEffect(int eventCode) = 0;

    // Dialogs. The message dialog shows the text chosen by the state's MessageCode.
    virtual void ShowMessageDialog() = 0;
    virtual void ShowMessageBox(const std::string& text) = 0;
    // File dialogs with their titles: the chosen path, or nothing when the player cancels.
    virtual std::optional<std::string> AskSaveFile(const std::string& title, const std::string& startFolder,
                                                   const std::string& proposedName) = 0;
    virtual std::optional<std::string> AskOpenFile(const std::string& title,
                                                   const std::string& startFolder) = 0;

    // Pictures prepared by the mission set-up.
    virtual void LoadJungleTileset(const std::string& suffix) = 0;
    virtual void LoadTextureImages(int mapRegion) = 0;
    virtual void DrawMapLabels(int mapRegion) = 0;

    // End of a mission: closes the battle screen and shows the end-of-mission screen modally.
    virtual void ShowEndOfMission() = 0;
};

}  // namespace kestrane
