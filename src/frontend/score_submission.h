// The score submission form: nickname, address, tables, comments, and the prepared e-mail with the three
// score files handed to the user's mail program.
#pragma once

#include "battle/screens.h"
#include "platform/form.h"

namespace kestrane {

class TFSUBMIT : public platform::Form {
  public:
    explicit TFSUBMIT(Screens& screens);

  private:
    Screens& screens_;
};

}  // namespace kestrane
