// UnitPanels: composes the unit panels in the panel bitmap and shows them on ISPIS.
#include "battle/unit_panels.h"

#include "battle/screen_common.h"
#include "common/errors.h"
#include "platform/dialogs.h"

namespace kestrane {

struct UnitPanels::Bitmaps {
    platform::Bitmap InfoPanelBitmap{205, 290};
    platform::Bitmap OwnPanelBackground;
    platform::Bitmap EnemyPanelBackground;
};

UnitPanels::UnitPanels(platform::Form& form, BattleGraphics& graphics, Screens& screens)
    : form_(form),
      graphics_(graphics),
      screens_(screens),
      panel_(new platform::PaintBox(&form, 758, 200, 205, 257)) {}

UnitPanels::~UnitPanels() = default;

void UnitPanels::ReportFault(const std::string& text) {
    if (screens_.services.dialogs) screens_.services.dialogs->ShowMessage(text);
}

void UnitPanels::CreatePanelBitmaps() {
    if (bitmaps_) return;
    auto made = std::make_unique<Bitmaps>();
    try {
        made->OwnPanelBackground.LoadFromFile(DataFile(graphics_.game, "\\BMP\\MENI\\maska.BMP"));
        made->EnemyPanelBackground.LoadFromFile(DataFile(graphics_.game, "\\BMP\\MENI\\maska2.BMP"));
    } catch (const DataFileError& e) {
        ReportFault(e.what());
        return;
    }
    bitmaps_ = std::move(made);
}

void UnitPanels::FreePanelBitmaps() {
    bitmaps_.reset();
}

void UnitPanels::DrawUnitInfo(UnitId, bool) {}
void UnitPanels::DrawGroupPanel() {}
void UnitPanels::DrawAttributeBarOnScreen(UnitId, int) {}
void UnitPanels::ClearAttributeBarOnScreen(UnitId, int) {}
void UnitPanels::DrawActiveShipStrip() {}
void UnitPanels::ComposeUnitPanel(UnitId) {}

}  // namespace kestrane
