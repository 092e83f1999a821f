// Technology centre (U12_tech): the technologies of one kind at a time, coloured by whether the
// player has them, may buy them next or needs the previous mark first; the description of the
// selected one; BUY TECHNOLOGY. The table, states, refusals and the purchase live in
// tech_centre_rules.
#pragma once

#include <vector>

#include "engine/tech_centre_rules.h"
#include "platform/controls.h"
#include "platform/draw_grid.h"
#include "platform/form.h"
#include "screens/screen_common.h"
#include "screens/screens.h"

namespace kestrane {

class TF_TECH : public platform::Form {
  public:
    explicit TF_TECH(Screens& screens);

    const std::vector<TechEntry>& TechList() const { return list_; }
    int TechListKind() const { return kind_; }

    platform::Label* lbPare;
    platform::Button* btOKL;
    platform::Button* btFIR;
    platform::Button* btV;
    platform::Button* btRANGE;
    platform::DrawGrid* DG1;
    platform::Button* btKUPI;
    platform::Button* btKraj;

  private:
    void FormActivate();
    void FormPaint();
    void ChooseKind(int kind);
    void DG1DrawCell(platform::Canvas& c, int col, int row);
    void DrawTechDescription(int n);
    void btKUPIClick();
    void ShowPoints();

    Screens& screens_;
    PaintGuard paintGuard_{screens_, *this};
    platform::Label* Label1;
    platform::Label* Label2;
    std::vector<TechRow> table_;
    std::vector<TechEntry> list_;
    int kind_ = 1;
};

}  // namespace kestrane
