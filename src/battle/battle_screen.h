// TForm1 (U1_GLAVNI): the battle screen, the window in which a mission is played. This file
// declares the window, its controls and timers; battle_screen.cpp owns the layout, activation,
// paint, buttons, Alt+F4 and the screen services; quick_help.cpp the help pages; map_mouse.cpp
// the map's mouse orders; air_deployment.cpp the deployment list and the group move;
// scrolling.cpp the scrolling, the view switch and the blinking. The decisions they take are in
// map_orders.h, without any drawing.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/map_orders.h"
#include "drawing/battle_view.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/paint_box.h"
#include "platform/timer.h"
#include "platform/widget.h"
#include "screens/screen_common.h"
#include "screens/screen_interfaces.h"
#include "screens/screens.h"

namespace kestrane {

class UnitPanels;

class TForm1 : public BattleScreen {
  public:
    explicit TForm1(Screens& screens);
    ~TForm1() override;

    void ShowScrollPanels(bool show) override;
    void ShowQuickHelpPage(int page) override;
    void SetViewSwitchCaption(const std::string& caption) override;
    void StartDeploymentPrompt() override;

    // The rest of the screen services.
    void DelayMs(int milliseconds) override;
    void ProcessPendingMessages() override;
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

    // Read by tests and benchmarks: the controls as the player sees them.
    struct Controls {
        platform::PaintBox* PBAVION = nullptr;
        platform::PaintBox *Plevi = nullptr, *Pgore = nullptr, *Pdole = nullptr, *Pdesni = nullptr;
        platform::Panel *pnGore = nullptr, *pnLevo = nullptr, *pnDesni = nullptr, *pnDole = nullptr;
        platform::Panel* Panel1 = nullptr;
        platform::Button *btSTAND = nullptr, *BtREPAIR = nullptr, *BTinfo = nullptr, *BtPARE = nullptr;
        platform::Button *sbtSTR = nullptr, *btHQ = nullptr, *sbtKupi = nullptr, *sbtTech = nullptr;
        platform::Label *LbSKOR = nullptr, *lbT = nullptr, *LBpare = nullptr, *lbX = nullptr, *lbY = nullptr;
        platform::Label* lbENDTURNPORUKA = nullptr;
        platform::Label* lbAktivirajQhelp = nullptr;
        platform::ListBox* LBinfo = nullptr;
        std::array<platform::Panel*, 4> helpPages{};  // pnHELP, pnHelp2, pnHELP3, pnHelp4
    };
    const Controls& Widgets() const { return c_; }
    UnitPanels& Panels() { return *panels_; }
    bool ScrollTimerRunning() const { return T1SKROL_.Enabled(); }
    int ScrollDirectionNow() const { return scrollDirection_; }
    // 1 while the selected unit is shown without its selection mark.
    int BlinkPhase() const { return blinkPhase_; }
    // One scroll step in a direction as the scroll timer runs it (for the benchmark, which
    // measures a step without the timer's 30 ms).
    void ScrollStepNow(int direction) {
        scrollDirection_ = direction;
        T1SKROLTimer();
    }

  private:
    // battle_screen.cpp
    void BuildControls();
    void BuildControlPanel();
    void FormCreate();
    void FormActivate();
    void FormPaint();
    void FormClose();
    void MouseOver(const platform::Widget* under);
    void FormKeyDown(int key, platform::KeyModifiers shift);
    // Alt+F4's exit: the message, then the program ends without saving.
    void ExitWithoutSaving();
    void TMavionTimer();
    void btHQClick();
    void sbtKupiClick();
    void sbtTechClick();
    void BTinfoClick();
    void BtPAREClick();
    void SetUpBattle();
    void PaintScreen();
    // Runs a handler; a bad data file or a range fault is reported and abandons only it.
    template <typename F>
    void Guarded(F&& handler);
    void SetLabel(platform::Label* label, const std::string& text);
    std::uint8_t EditionEntry(const std::array<std::uint8_t, 3>& table) const;

    // unit_panel_calls.cpp: the information panel ISPIS and the ship strip.
    void MakePanelBitmaps();
    void FreePanelBitmaps();
    void DrawGroupPanel();
    void ShowInfoPanel(bool show);
    bool PanelBitmapsReady() const;

    // quick_help.cpp
    void BuildQuickHelp();

    // map_mouse.cpp
    void EKRMouseDown(const platform::MouseEventInfo& e);
    void EKRMouseMove(const platform::MouseEventInfo& e);
    void EKRMouseUp(const platform::MouseEventInfo& e);
    void SMPBoxMouseDown(const platform::MouseEventInfo& e);
    void btSTANDClick();
    void BtREPAIRClick();
    void LeftClickOnMap(int px, int py);
    void RightClickOnMap(int px, int py);
    void PlaceDeployingUnit(int x, int y);
    void ClearGroupSelection();
    void DrawRubberBand(platform::Point from, platform::Point to);
    void RedrawCell(UnitId id);
    void ShowHoveredEnemy(int x, int y);
    void ShowCellReadout(int x, int y);

    // air_deployment.cpp
    void BeginAirDeployment();
    void DrawDeploymentRow(UnitId unit, bool show);
    void DrawDeploymentPager();
    platform::FontSpec ListFont() const;
    void EndAirDeployment(int messageCode = 51);
    void PBAVIONMouseDown(const platform::MouseEventInfo& e);
    void MoveGroup(int tx, int ty);
    void DrawMoveLine(UnitId unit);
    void DrawGoalSquare(int tx, int ty);

    // scrolling.cpp
    void EdgeStripMove(int direction);
    void StartPanelScroll(int direction);
    void StopScrolling() { T1SKROL_.SetEnabled(false); }
    void T1SKROLTimer();
    void ScrollViewStep(int ox, int oy, int a, int b);
    void sbtSTRClick();
    void TblinkTimer();

    void DrawPaintPicture(platform::Canvas& canvas, int x, int y, const std::string& relativePath);

    Screens& screens_;
    PaintGuard paintGuard_{screens_, *this};
    Controls c_;
    std::unique_ptr<UnitPanels> panels_;
    platform::Timer T1SKROL_;
    platform::Timer Tblink_;
    platform::Timer TMavion_;
    int scrollDirection_ = 0;
    int blinkPhase_ = 0;
    DeploymentWindow deployWindow_;  // the rows of the deployment list on PBAVION
    bool battleReady_ = false;       // the view bitmaps and the mini-map are laid out for a battle
    bool f4Held_ = false;
    platform::Point rubberOrigin_, rubberCorner_;
};

}  // namespace kestrane
