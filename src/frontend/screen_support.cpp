// Shared helpers of the front-end screens.
#include "frontend/screen_support.h"

#include <QTimer>

#include "battle/battle_view.h"
#include "battle/screen_common.h"
#include "common/errors.h"
#include "platform/dialogs.h"
#include "platform/picture_files.h"

namespace kestrane {

void PlayClick(Screens& screens) {
    if (screens.game && screens.game->screen) screens.game->screen->PlaySoundEffect(kClickSound);
}

GamePictures* ScreenPictures(Screens& screens) {
    if (!screens.game) return nullptr;
    auto* view = dynamic_cast<BattleView*>(screens.game->screen);
    return view ? &view->Pictures() : nullptr;
}

QImage LoadDataPicture(const Game& game, const std::string& relativePath) {
    return platform::LoadPicture(DataFile(game, relativePath));
}

std::string FailureText(const std::exception& e) {
    if (dynamic_cast<const RangeCheckError*>(&e)) return RangeCheckError::kMessage;
    return e.what();
}

namespace {
void Show(Screens& screens, const std::string& text) {
    if (screens.services.dialogs)
        screens.services.dialogs->ShowMessage(text, "", platform::MessageIcon::Error);
}
}  // namespace

bool RunGuarded(Screens& screens, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        Show(screens, FailureText(e));
        return false;
    }
}

void PaintGuard::Run(const std::function<void()>& paint) {
    try {
        paint();
    } catch (const std::exception& e) {
        const std::string text = FailureText(e);
        if (text == lastShown_) return;
        lastShown_ = text;
        Screens* screens = &screens_;
        QTimer::singleShot(0, [screens, text] { Show(*screens, text); });
    }
}

}  // namespace kestrane
