// Unit purchase screen (U05_KUPI): the grid of the purchasable classes with their attributes,
// price and the units bought in this visit, BUY UNIT and REMOVE UNIT on the selected row, the
// points and the mission's restriction, and FINISH, which creates what was bought. The rules
// live in purchase_rules.
#pragma once

#include "engine/purchase_rules.h"
#include "platform/controls.h"
#include "platform/draw_grid.h"
#include "platform/form.h"
#include "screens/screen_common.h"
#include "screens/screen_interfaces.h"
#include "screens/screens.h"

namespace kestrane {

class TF6_KUPI : public PurchaseScreen {
  public:
    explicit TF6_KUPI(Screens& screens);

    const PurchaseList& Purchases() const { return list_; }

    platform::DrawGrid* DG1;
    platform::Label* LbLOVA;
    platform::Label* lbREST1;
    platform::Label* lbREST2;
    platform::Button* btKUPI;
    platform::Button* btVRATI;
    platform::Button* BTfinish;

  private:
    void FormShow();
    void FormPaint();
    void DG1DrawCell(platform::Canvas& c, int col, int row);
    void DrawStatBoxes(platform::Canvas& c, int col, int value, int bonus);
    void ChangeSelected(int mode);
    void BTfinishClick();

    Screens& screens_;
    PaintGuard paintGuard_{screens_, *this};
    PurchaseList list_;
    bool open_ = false;
};

}  // namespace kestrane
