// The battle screen's calls on the screens and panels that other files own: the in-game
// screens opened by its buttons, the message dialog, and the unit panels with their bitmaps.
// A screen that the registry does not hold (a test that builds the battle screen alone) is
// skipped.
#pragma once

#include "screens/screens.h"

namespace kestrane {

void ShowHeadquarters(Screens& screens);
// The purchase screen with its tag 0: opened from the battle.
void ShowPurchaseFromBattle(Screens& screens);
void ShowTechnologyCentre(Screens& screens);
// The state dump, without waiting.
void ShowStateDump(Screens& screens);
// The message dialog, modal, with the text of the state's MessageCode.
void ShowMessageDialogOf(Screens& screens);

}  // namespace kestrane
