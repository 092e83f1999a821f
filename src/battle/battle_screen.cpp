// TForm1: the battle screen's window, its activation, paint, buttons and screen services.
#include "battle/battle_screen.h"

#include <QColor>

#include "state/game.h"

namespace kestrane {

TForm1::TForm1(Screens& screens)
    : platform::Form(1024, 768),
      BattleView(*screens.game, *this, *screens.services.sound, *screens.services.dialogs),
      screens_(screens) {
    SetColor(QColor(128, 128, 128));
}

TForm1::~TForm1() = default;

void TForm1::ShowScrollPanels(bool) {}
void TForm1::ShowQuickHelpPage(int) {}
void TForm1::SetViewSwitchCaption(const std::string& caption) {
    Graphics().viewSwitchCaption = caption;
}
void TForm1::StartDeploymentPrompt() {}

void TForm1::DrawUnitInfo(UnitId, bool) {}
void TForm1::DrawAttributeBarOnScreen(UnitId, int) {}
void TForm1::DrawActiveShipStrip() {}
void TForm1::SetRepairEnabled(bool) {}
void TForm1::SetHqEnabled(bool) {}
void TForm1::SetMoneyLabel(const std::string&) {}
void TForm1::SetScoreLabel(const std::string&) {}
void TForm1::InsertLogLine(int, const std::string&) {}
void TForm1::ClearLog() {}
void TForm1::ShowPhaseBanner(const PhaseBanner&) {}
void TForm1::ShowMessageDialog() {}
std::optional<std::string> TForm1::AskSaveFile(const std::string&, const std::string&, const std::string&) {
    return std::nullopt;
}
std::optional<std::string> TForm1::AskOpenFile(const std::string&, const std::string&) {
    return std::nullopt;
}
void TForm1::ShowEndOfMission() {}

}  // namespace kestrane
