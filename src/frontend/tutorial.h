// The seven-page tutorial.
#pragma once

#include "battle/screens.h"
#include "platform/form.h"

namespace kestrane {

class TFTUTOR : public platform::Form {
  public:
    explicit TFTUTOR(Screens& screens);
    // NEXT and BACK enabled, the first page selected, shown modally.
    void ShowFromFirstPage();

  private:
    Screens& screens_;
};

}  // namespace kestrane
