// Shared parts of the front-end screens.
#include "frontend/front_end_common.h"

#include <QTimer>

#include "battle/battle_view.h"
#include "battle/game_pictures.h"
#include "battle/sound_effects.h"
#include "frontend/other_screens.h"
#include "platform/dialogs.h"

namespace kestrane {

namespace {
constexpr int kClickSound = 253;
}

BattleView* BattleViewOf(Screens& screens) {
#if KESTRANE_HAS_BATTLE
    return screens.battle;
#else
    (void)screens;
    return nullptr;
#endif
}

platform::Form* BattleFormOf(Screens& screens) {
#if KESTRANE_HAS_BATTLE
    return screens.battle;
#else
    (void)screens;
    return nullptr;
#endif
}

void PlayClick(Screens& screens) {
    if (BattleView* view = BattleViewOf(screens)) PlaySoundEffect(*screens.game, view->Sounds(), kClickSound);
}

void DrawTransparentPicture(const Game& game, platform::Canvas& canvas, int x, int y,
                            const std::string& relativePath) {
    const QImage picture = LoadGamePicture(game, relativePath);
    canvas.DrawTransparent(x, y, picture, platform::AutoTransparentColor(picture));
}

void DrawPicture(const Game& game, platform::Canvas& canvas, int x, int y, const std::string& relativePath) {
    canvas.Draw(x, y, LoadGamePicture(game, relativePath));
}

std::string EditionPicture(const Game& game, const std::string& file) {
    return "\\BMP\\MENI" + std::to_string(game.globals.Edition) + file;
}

void ReportFileError(Screens& screens, const DataFileError& error) {
    screens.services.dialogs->ShowMessage(error.what(), "Error", platform::MessageIcon::Error);
}

void PaintErrors::Paint(Screens& screens, const std::function<void()>& paint) {
    try {
        paint();
        reported_.clear();
    } catch (const DataFileError& error) {
        if (reported_ == error.what()) return;
        reported_ = error.what();
        // Not from inside the paint: the box runs its own loop.
        QTimer::singleShot(0, [&screens, error] { ReportFileError(screens, error); });
    }
}

}  // namespace kestrane
