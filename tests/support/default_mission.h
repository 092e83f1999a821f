// A battle on the default data root for tests, benchmarks and the map renderer: a battle screen
// form with a BattleView whose screen-form operations (log, panels, banner, dialogs) are
// recorded, the game pictures loaded, and a mission set up from the scenario file as the game
// selection and the briefing do it.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "drawing/battle_view.h"
#include "drawing/game_pictures.h"
#include "engine/mission_start.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/sound.h"
#include "state/scenario_file.h"
#include "state/startup.h"
#include "support/recording_services.h"
#include "support/scenario_setup.h"

namespace kestrane::testing_support {

struct Cell {
    int x = 0, y = 0;
};

// The operations of the battle screen form are not drawn here; they are written down.
class RecordingBattleView : public BattleView {
  public:
    using BattleView::BattleView;
    std::vector<std::string> calls;
    void DrawUnitInfo(UnitId id, bool show) override { Note("DrawUnitInfo", id, show); }
    void DrawAttributeBarOnScreen(UnitId id, int bar) override { Note("DrawAttributeBarOnScreen", id, bar); }
    void DrawActiveShipStrip() override { calls.push_back("DrawActiveShipStrip"); }
    void SetRepairEnabled(bool e) override { Note("SetRepairEnabled", e, 0); }
    void SetHqEnabled(bool e) override { Note("SetHqEnabled", e, 0); }
    void SetMoneyLabel(const std::string& t) override { calls.push_back("SetMoneyLabel " + t); }
    void SetScoreLabel(const std::string& t) override { calls.push_back("SetScoreLabel " + t); }
    void InsertLogLine(int index, const std::string& line) override {
        calls.push_back("InsertLogLine " + std::to_string(index) + " " + line);
    }
    void ClearLog() override { calls.push_back("ClearLog"); }
    void ShowPhaseBanner(const PhaseBanner& b) override { calls.push_back("ShowPhaseBanner " + b.Caption); }
    void ShowMessageDialog() override { calls.push_back("ShowMessageDialog"); }
    std::optional<std::string> AskSaveFile(const std::string&, const std::string&,
                                           const std::string&) override {
        return {};
    }
    std::optional<std::string> AskOpenFile(const std::string&, const std::string&) override { return {}; }
    void ShowEndOfMission() override { calls.push_back("ShowEndOfMission"); }

  private:
    void Note(const char* what, int a, int b) {
        calls.push_back(std::string(what) + " " + std::to_string(a) + " " + std::to_string(b));
    }
};

inline std::filesystem::path DefaultDataRoot() {
    return KESTRANE_DATA_ROOT;
}

struct DefaultBattle {
    platform::Form form{1024, 768};
    platform::SilentSoundPlayer sound;
    RecordingDialogs dialogs;
    Game game{12345u};
    RecordingBattleView view{game, form, sound, dialogs};

    DefaultBattle() {
        StartUpInitialisation(game, DefaultDataRoot());
        game.screen = &view;
        view.Sounds().delayMs = [](int) {};
        LoadGameGraphics(game, view.Pictures());
    }

    // The game selection's take-over of a scenario row, then the briefing's set-up.
    void SetUpScenario(std::uint16_t scenarioId, std::uint8_t difficulty = Captain) {
        GameState& s = game.state;
        s.Difficulty = difficulty;
        TakeOverScenario(game, ReadScenarioRecord(game, FindScenarioByCode(game, scenarioId)));
        SetUpMissionWithGroups(game);
        view.PrepareBattle();
    }

    void CentreViewOn(int x, int y) {
        GameState& s = game.state;
        s.ViewOriginX = std::clamp(x - MapViewCols / 2, 0, s.MapWidth - MapViewCols);
        s.ViewOriginY = std::clamp(y - MapViewRows / 2, 0, s.MapHeight - MapViewRows);
    }
};

}  // namespace kestrane::testing_support
