// The battle screen's information panel ISPIS, its bitmaps and the ship strip, drawn by the
// unit panels.
#include "battle/battle_screen.h"
#include "battle/unit_panels.h"

namespace kestrane {

void TForm1::MakePanelBitmaps() {
    panels_->CreatePanelBitmaps();
}

void TForm1::FreePanelBitmaps() {
    panels_->FreePanelBitmaps();
}

bool TForm1::PanelBitmapsReady() const {
    return panels_->PanelBitmapsReady();
}

void TForm1::DrawGroupPanel() {
    panels_->DrawGroupPanel();
}

void TForm1::ShowInfoPanel(bool show) {
    panels_->Panel().setVisible(show);
}

void TForm1::DrawUnitInfo(UnitId id, bool show) {
    panels_->DrawUnitInfo(id, show);
}

void TForm1::DrawAttributeBarOnScreen(UnitId id, int bar) {
    panels_->DrawAttributeBarOnScreen(id, bar);
}

void TForm1::DrawActiveShipStrip() {
    panels_->DrawActiveShipStrip();
}

}  // namespace kestrane
