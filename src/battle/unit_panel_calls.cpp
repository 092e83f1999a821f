// The battle screen's information panel ISPIS, its bitmaps and the ship strip, drawn by the
// unit panels.
#include "battle/battle_screen.h"

namespace kestrane {

void TForm1::MakePanelBitmaps() {}
void TForm1::FreePanelBitmaps() {}
void TForm1::DrawGroupPanel() {}
void TForm1::ShowInfoPanel(bool) {}
void TForm1::DrawUnitInfo(UnitId, bool) {}
void TForm1::DrawAttributeBarOnScreen(UnitId, int) {}
void TForm1::DrawActiveShipStrip() {}

}  // namespace kestrane
