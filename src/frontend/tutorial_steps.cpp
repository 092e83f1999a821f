// NEXT and BACK of the tutorial. The click sounds only at the ends: on the step onto the last
// (first) page and when the button is pressed there.
#include "frontend/tutorial_steps.h"

namespace kestrane {

namespace {
constexpr int kLastPage = TutorialPageCount - 1;
}

TutorialStep StepNext(TutorialPosition from) {
    TutorialStep step{from};
    if (from.page >= kLastPage) {
        step.click = true;
        return step;
    }
    step.to.page = from.page + 1;
    step.pageChanged = true;
    if (from.page == 0) step.to.backEnabled = true;
    if (step.to.page == kLastPage) {
        step.to.nextEnabled = false;
        step.click = true;
    }
    return step;
}

TutorialStep StepBack(TutorialPosition from) {
    TutorialStep step{from};
    if (from.page <= 0) {
        step.click = true;
        return step;
    }
    step.to.page = from.page - 1;
    step.pageChanged = true;
    if (from.page == kLastPage) step.to.nextEnabled = true;
    if (step.to.page == 0) {
        step.to.backEnabled = false;
        step.click = true;
    }
    return step;
}

}  // namespace kestrane
