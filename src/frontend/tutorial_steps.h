// How NEXT and BACK move through the tutorial's pages, free of any screen: the page they lead
// to, which buttons are enabled afterwards, and whether the click sounds.
#pragma once

namespace kestrane {

inline constexpr int TutorialPageCount = 7;

struct TutorialPosition {
    int page = 0;
    bool nextEnabled = true;
    bool backEnabled = false;
    bool operator==(const TutorialPosition&) const = default;
};

struct TutorialStep {
    TutorialPosition to;
    bool click = false;  // the click sound plays
    bool pageChanged = false;
};

TutorialStep StepNext(TutorialPosition from);
TutorialStep StepBack(TutorialPosition from);

}  // namespace kestrane
