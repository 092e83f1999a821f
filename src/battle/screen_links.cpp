// Calls on the in-game screens and the message dialog from the battle screen.
#include "battle/screen_links.h"

#include "screens/screen_interfaces.h"

namespace kestrane {

void ShowHeadquarters(Screens& screens) {
    if (screens.hq) screens.hq->ShowModal();
}

void ShowPurchaseFromBattle(Screens& screens) {
    if (!screens.purchase) return;
    screens.purchase->Tag = 0;
    screens.purchase->ShowModal();
}

void ShowTechnologyCentre(Screens& screens) {
    if (screens.tech) screens.tech->ShowModal();
}

void ShowStateDump(Screens& screens) {
    if (screens.dump) screens.dump->ShowModeless();
}

// A turn message that comes while one is still open replaces it.
void ShowMessageDialogOf(Screens& screens) {
    if (!screens.message) return;
    if (screens.message->IsShowing()) screens.message->Close();
    screens.message->ShowModal();
}

}  // namespace kestrane
