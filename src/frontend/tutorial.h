// TFTUTOR (U_TUTOR): the seven-page tutorial that explains the game by its differences from
// the classic game of ships hidden on squared paper. NEXT and BACK page through it (the rule is
// in tutorial_steps.h), CLOSE leaves it. It keeps nothing between showings.
#pragma once

#include <array>

#include "frontend/front_end_common.h"
#include "frontend/tutorial_steps.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/paint_box.h"
#include "screens/screen_common.h"
#include "screens/screens.h"

namespace kestrane {

class TFTUTOR : public platform::Form {
  public:
    explicit TFTUTOR(Screens& screens);

    // NEXT and BACK enabled, the first page selected, shown modally.
    void ShowFromFirstPage();

    int ActivePage() const { return PC->ActivePage(); }

  private:
    void FormActivate();
    void btNEXTClick();
    void btBACKClick();
    void btCLOSEClick();
    void LoadTutorialPagePicture();
    TutorialPosition Position() const;
    void Apply(const TutorialStep& step);
    void BuildPage(int page);
    platform::PaintBox& PageImage(int page);

    Screens& screens_;
    PaintGuard paintGuard_{screens_, *this};
    platform::Label* Label1;
    platform::PageControl* PC;
    platform::Button* btBACK;
    platform::Button* btNEXT;
    platform::Button* btCLOSE;
    std::array<platform::PaintBox*, TutorialPageCount> images_{};  // Image0 .. Image6
};

}  // namespace kestrane
