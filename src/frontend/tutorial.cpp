// The seven-page tutorial.
#include "frontend/tutorial.h"

namespace kestrane {

TFTUTOR::TFTUTOR(Screens& screens) : platform::Form(792, 521), screens_(screens) {}

void TFTUTOR::ShowFromFirstPage() {
    ShowModal();
}

}  // namespace kestrane
