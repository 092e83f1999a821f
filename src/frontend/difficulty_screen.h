// U130_TEKST: the difficulty choice before a new game (Tag 0) and the country text that opens
// a campaign (Tag 1). Owns the three level buttons, the level chart with its rank insignia and
// the memo; the choice goes into Difficulty and nothing else of the game state is touched here.
#pragma once

#include <memory>

#include "frontend/front_end_rules.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_list.h"
#include "screens/screen_common.h"
#include "screens/screens.h"

namespace kestrane {

class TF130_TEKST : public platform::Form {
  public:
    explicit TF130_TEKST(Screens& screens);

    int Tag = 0;  // 0 difficulty, 1 country text

    platform::Button* SBtCAD;
    platform::Button* SBtCAP;
    platform::Button* SBtADM;
    platform::Label* LbTEZINA;
    platform::Memo* Memo;
    platform::Button* Button1;

  private:
    void FormActivate();
    void FormPaint();
    void SelectLevel(std::uint8_t difficulty);
    void Button1Click();
    void LoadRankInsignia();
    void DrawLevelChart();
    void DrawLevelChartItem(const ChartItem& item);
    void LoadCountryText();

    Screens& screens_;
    PaintGuard paintGuard_;
    std::unique_ptr<platform::PictureList> rankInsigniaImages_;
};

}  // namespace kestrane
