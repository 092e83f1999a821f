// TForm1 (U1_GLAVNI): the battle screen, the window in which a mission is played. It owns the
// layout of the window and its controls, the activation that sets a battle up, the paint, the
// buttons that open the in-game screens, Alt+F4 and the quick-help pages; it supplies the
// screen services that the map drawing (BattleView) does not: battle log, panels, banner,
// buttons, labels, message dialog, file dialogs and the hand-over at the end of the mission.
// The map's mouse orders, air deployment and group move, and scrolling live in their own files
// (map_mouse.cpp, air_deployment.cpp, scrolling.cpp) as members of this class.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_view.h"
#include "battle/screens.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/paint_box.h"
#include "platform/timer.h"

namespace kestrane {

class TForm1 : public platform::Form, public BattleView {
  public:
    explicit TForm1(Screens& screens);
    ~TForm1() override;

    // The four direction panels N, W, E, S.
    void ShowScrollPanels(bool show);
    // 1..4 shows that quick-help page and hides the others; 0 hides all.
    void ShowQuickHelpPage(int page);
    // "STR" in the tactical view, "TAC" in the strategic one.
    void SetViewSwitchCaption(const std::string& caption);
    // Restarts the deployment prompt (after aircraft or batteries were bought).
    void StartDeploymentPrompt();

    // The rest of the screen services.
    void DrawUnitInfo(UnitId id, bool show) override;
    void DrawAttributeBarOnScreen(UnitId id, int bar) override;
    void DrawActiveShipStrip() override;
    void SetRepairEnabled(bool enabled) override;
    void SetHqEnabled(bool enabled) override;
    void SetMoneyLabel(const std::string& text) override;
    void SetScoreLabel(const std::string& text) override;
    void InsertLogLine(int index, const std::string& line) override;
    void ClearLog() override;
    void ShowPhaseBanner(const PhaseBanner& banner) override;
    void ShowMessageDialog() override;
    std::optional<std::string> AskSaveFile(const std::string& title, const std::string& startFolder,
                                           const std::string& proposedName) override;
    std::optional<std::string> AskOpenFile(const std::string& title, const std::string& startFolder) override;
    void ShowEndOfMission() override;

  private:
    Screens& screens_;
};

}  // namespace kestrane
