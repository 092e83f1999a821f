// Routines shared by every screen.
#include "screens/screen_common.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

#include "common/errors.h"
#include "drawing/battle_view.h"
#include "drawing/palette.h"
#include "platform/dialogs.h"
#include "platform/picture_files.h"
#include "platform/shell.h"
#include "platform/widget.h"
#include "screens/screen_interfaces.h"
#include "state/rounding.h"

namespace kestrane {

// The thin line is one path, from the bottom left up to the corner and then right. The thick one
// runs two pixels inside the far edges: on an 800 by 600 form along y 598 and x 798, where a
// centred 3 px pen covers 597 to 599 and 797 to 799.
void DrawFormFrame(platform::Canvas& canvas, int width, int height) {
    const platform::Color oldColor = canvas.PenColor();
    const int oldWidth = canvas.PenWidth();
    canvas.SetPenColor(kBlack);
    canvas.SetPenWidth(1);
    canvas.MoveTo(0, height);
    canvas.LineTo(0, 0);
    canvas.LineTo(width, 0);
    canvas.SetPenWidth(3);
    canvas.MoveTo(0, height - 2);
    canvas.LineTo(width - 2, height - 2);
    canvas.LineTo(width - 2, 0);
    canvas.SetPenColor(oldColor);
    canvas.SetPenWidth(oldWidth);
}

std::string NationName(std::uint8_t nation) {
    static constexpr std::array<const char*, 8> kNames = {"United States", "Third Reich", "Great Britain",
                                                          "Japan",         "Canada",      "Australia",
                                                          "New Zealand",   "Italy"};
    // Checked before the subtraction, since nation 0 would index far past the table; 8 reads entry
    // 7, "Italy", and 9 gives the empty text.
    if (nation < 1 || nation > kNames.size()) return "";
    return kNames[nation - 1];
}

// Works on its own copy of the font. The smallest size is returned unmeasured, so a long text can
// still be wider than the box: from 12 down to 8, only 12, 11, 10 and 9 are measured. A font
// already at or below the limit comes back unchanged.
platform::FontSpec FittedFont(platform::FontSpec font, const std::string& text, int width, int smallest) {
    while (font.PixelSize > smallest && platform::TextAdvance(font, text) > width) --font.PixelSize;
    return font;
}

void ShadowedText(platform::Canvas& canvas, int x, int y, const std::string& text, platform::Color shadow,
                  platform::Color face) {
    platform::FontSpec f = canvas.Font();
    f.Color = shadow;
    // The shadow has to be drawn first so that the face covers it where they overlap. The canvas
    // keeps the font in the face colour afterwards.
    canvas.SetFont(f);
    canvas.TextOut(x + 1, y + 1, text);
    f.Color = face;
    canvas.SetFont(f);
    canvas.TextOut(x, y, text);
}

int ScaledFontSize(const Game& game, double baseSize) {
    // With a FontScale of 1.25, a base of 10 gives 12.5 and becomes 12, while 14 gives 17.5 and
    // becomes 18.
    return static_cast<int>(RoundHalfEven(game.globals.FontScale * baseSize));
}

std::string DataFile(const Game& game, const std::string& relativePath) {
    return game.data.Resolve(relativePath).string();
}

platform::Picture ScreenPicture(const Game& game, const std::string& relativePath) {
    return platform::CachedPicture(DataFile(game, relativePath));
}

BattleView* ActiveBattleView(Screens& screens) {
    if (screens.battle != nullptr) return screens.battle;
    // The cast gives null both when no screen is set and when the screen is not a battle view.
    return screens.game != nullptr ? dynamic_cast<BattleView*>(screens.game->screen) : nullptr;
}

GamePictures* ActivePictures(Screens& screens) {
    BattleView* view = ActiveBattleView(screens);
    return view != nullptr ? &view->Pictures() : nullptr;
}

void PlayEffect(Screens& screens, int code) {
    // The game's own screen comes first here, so the fallback can only find the registered battle
    // screen. With neither, the sound is dropped.
    if (screens.game != nullptr && screens.game->screen != nullptr)
        screens.game->screen->PlaySoundEffect(code);
    else if (BattleView* view = ActiveBattleView(screens))
        view->PlaySoundEffect(code);
}

void PlayClick(Screens& screens) {
    PlayEffect(screens, kClickSound);
}

void ShowPlainMessage(Screens& screens, const std::string& text) {
    if (screens.services.dialogs != nullptr) screens.services.dialogs->ShowMessage(text);
}

void OpenHelpPage(Screens& screens, const std::string& page) {
    if (!std::filesystem::is_regular_file(page)) {
        ShowPlainMessage(screens, "The help page " + page + " is missing.");
        return;
    }
    // The browser helper can also fail after it started; the player hears of that as well.
    const auto report = [&screens, page] {
        ShowPlainMessage(screens, "The help page " + page + " could not be opened.");
    };
    // A missing shell service and a refused start are reported at once. A later failure runs the
    // same callback, which therefore holds its own copy of the page name; it refers to the
    // registry, which must still exist then.
    if (screens.services.shell == nullptr || !screens.services.shell->OpenInBrowser(page, report)) report();
}

bool AskYesNo(Screens& screens, const std::string& text) {
    // Without a dialog service the answer counts as no.
    return screens.services.dialogs != nullptr && screens.services.dialogs->AskYesNo(text);
}

std::string FailureText(const std::exception& e) {
    // Gives bad indexes one fixed text, so the index and bounds in the exception do not reach the
    // player.
    if (dynamic_cast<const RangeCheckError*>(&e)) return RangeCheckError::kMessage;
    return e.what();
}

// What the action changed before it threw stays changed. Exceptions not derived from
// std::exception pass through.
bool Guarded(Screens& screens, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        if (screens.services.dialogs != nullptr)
            screens.services.dialogs->ShowMessage(FailureText(e), "", platform::MessageIcon::Error);
        return false;
    }
}

bool PaintGuard::Run(const std::function<void()>& drawing) {
    try {
        drawing();
        return true;
    } catch (const std::exception& e) {
        // The showing is compared only on a failure; a new one forgets the texts recorded during
        // the last.
        if (form_.Showings() != showing_) {
            showing_ = form_.Showings();
            shown_.clear();
        }
        const std::string text = FailureText(e);
        // Data paths are matched regardless of case: one file asked for in two spellings is
        // one failure.
        std::string key = text;
        // The cast to unsigned char is needed because tolower is undefined for negative values.
        // Only the key is lowered; the box shows the original spelling.
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        // Recorded before the box is queued, so repaints that fail before the event loop runs do
        // not queue it again.
        if (!shown_.insert(key).second) return false;
        // A plain pointer to the registry is captured in place of the guard itself, and the text
        // by value, because the exception is gone when the box opens.
        Screens* screens = &screens_;
        // Dropped with the form: a test's screens may be gone before the loop runs again.
        platform::Defer(&form_, [screens, text] {
            if (screens->services.dialogs != nullptr)
                screens->services.dialogs->ShowMessage(text, "", platform::MessageIcon::Error);
        });
        return false;
    }
}

}  // namespace kestrane
