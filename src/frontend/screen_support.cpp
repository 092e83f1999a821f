// Shared helpers of the front-end screens.
#include "frontend/screen_support.h"

#include "platform/dialogs.h"
#include "platform/widget.h"

namespace kestrane {

namespace {
// Runs a form's painting so that a std::exception ends in a message box and does not leave the
// paint handler. Run catches it, and Show puts up the box later through Defer; without a dialog
// service nothing is shown.
void Show(Screens& screens, const std::string& text) {
    if (screens.services.dialogs)
        screens.services.dialogs->ShowMessage(text, "", platform::MessageIcon::Error);
}
}  // namespace

void PaintGuard::Run(const std::function<void()>& paint) {
    try {
        paint();
    } catch (const std::exception& e) {
        const std::string text = FailureText(e);
        // Each repaint would fail the same way and bring the box back. Only the last text is
        // remembered: failures A, A, B, A show three boxes.
        if (text == lastShown_) return;
        lastShown_ = text;
        Screens* screens = &screens_;
        // The closure holds its own copy of the text and a pointer to Screens, so it does not need
        // the guard when it runs.
        platform::Defer([screens, text] { Show(*screens, text); });
    }
}

}  // namespace kestrane
