// Calls on the in-game screens and the message dialog from the battle screen.
#include "battle/screen_links.h"

namespace kestrane {

void ShowHeadquarters(Screens&) {}
void ShowPurchaseFromBattle(Screens&) {}
void ShowTechnologyCentre(Screens&) {}
void ShowStateDump(Screens&) {}
void ShowMessageDialogOf(Screens&) {}

}  // namespace kestrane
