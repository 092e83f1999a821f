#include "frontend/score_submission.h"

namespace kestrane {

TFSUBMIT::TFSUBMIT(Screens& screens) : platform::Form(800, 600), screens_(screens) {
    SetBorderless(true);
}

}  // namespace kestrane
