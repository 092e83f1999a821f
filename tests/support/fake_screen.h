// FakeScreen: a recording stand-in for the battle screen in headless tests.
// DelayMs advances a virtual clock instead of sleeping, message dialogs return at once,
// and the fire-target wait runs a scripted step.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "state/null_screen.h"

namespace kestrane {

struct GameState;

class FakeScreen : public NullScreen {
  public:
    explicit FakeScreen(GameState* state = nullptr) : state_(state) {}

    // What happened, one line per call, e.g. "DelayMs 300", "CopyCellToView 4 5".
    std::vector<std::string> calls;
    std::vector<std::string> log;  // battle log, top line first
    std::vector<std::string> messageBoxes;
    std::vector<int> messageDialogCodes;
    std::vector<int> sounds;
    std::vector<PhaseBanner> banners;
    long long nowMs = 0;
    bool active = true;
    bool recordDrawing = false;  // cell drawing is frequent; record it only when a test asks
    std::string moneyLabel, scoreLabel;
    bool repairEnabled = false, hqEnabled = true;
    int endOfMissionShown = 0;

    // Called on each pass of the fire-target wait; it must end the wait (by firing) eventually.
    std::function<void()> onProcessMessages;
    // Answers of the file dialogs; nothing means cancelled.
    std::optional<std::string> saveAnswer, openAnswer;
    // Guard against a wait that the script never ends.
    int maxMessagePasses = 100000;

    void DelayMs(int ms) override;
    void ProcessPendingMessages() override;
    bool IsBattleScreenActive() const override { return active; }

    void DrawTerrainCell(std::uint16_t tile, int x, int y) override;
    void DrawUnit(UnitId id, UnitHalf half) override;
    void DrawExplosionFrame(int frame) override;
    void CopyCellToView(int x, int y) override;
    bool IsCellInView(int x, int y) const override;
    void UpdateShipCorners(UnitId id, int mode) override;
    void RedrawMapView() override { Record("RedrawMapView"); }

    void DrawMiniMap() override { Record("DrawMiniMap"); }
    void DrawMiniMapCell(int ox, int oy, int nx, int ny) override;
    void DrawMiniMapViewFrame(int ox, int oy) override;

    void DrawUnitInfo(UnitId id, bool show) override;
    void DrawAttributeBarOnScreen(UnitId id, int bar) override;
    void DrawActiveShipStrip() override { Record("DrawActiveShipStrip"); }
    void DrawRangeCircle(UnitId id) override;
    void SetRepairEnabled(bool e) override;
    void SetHqEnabled(bool e) override;
    void SetMoneyLabel(const std::string& t) override { moneyLabel = t; }
    void SetScoreLabel(const std::string& t) override { scoreLabel = t; }

    void InsertLogLine(int index, const std::string& line) override;
    void ClearLog() override;
    void ShowPhaseBanner(const PhaseBanner& b) override;
    void PlaySoundEffect(int code) override;

    void ShowMessageDialog() override;
    void ShowMessageBox(const std::string& text) override;
    std::optional<std::string> AskSaveFile(const std::string& title, const std::string& folder,
                                           const std::string& name) override;
    std::optional<std::string> AskOpenFile(const std::string& title, const std::string& folder) override;

    void LoadJungleTileset(const std::string& suffix) override;
    void LoadTextureImages(int region) override;
    void DrawMapLabels(int region) override;
    void ShowEndOfMission() override;

    // How many recorded calls start with the given text.
    int Count(const std::string& prefix) const;

  private:
    void Record(std::string line) { calls.push_back(std::move(line)); }
    // Callers return early when drawing is not recorded, so no text is built for it.
    void RecordDrawing(std::string line) { calls.push_back(std::move(line)); }
    GameState* state_;
};

}  // namespace kestrane
