// Headquarters screen: layout, paint and roster, and the handlers, each of which first plays
// the button sound. What the roster lists and where lives in fleet_tables.
#include "ingame/headquarters.h"

#include "drawing/battle_view.h"
#include "drawing/game_pictures.h"
#include "drawing/palette.h"
#include "drawing/sound_effects.h"
#include "engine/fleet_tables.h"
#include "engine/mission_rules.h"
#include "ingame/fleet_overview.h"
#include "ingame/in_game_common.h"
#include "ingame/technology_centre.h"
#include "ingame/unit_purchase.h"
#include "platform/widget.h"
#include "screens/screen_common.h"
#include "state/unit_families.h"

namespace kestrane {

namespace {

// Builds the headquarters form, draws the player's roster on it and leads to the other in-game
// screens and the two exits. The constructor makes the buttons through one lambda that plays the
// sound and then runs the button's action. FormActivate refreshes the button colours and the sound
// tick, while FormPaint redraws background, objective and roster from the game state. Both exits
// set GameOver before they close this form and the battle screen.
constexpr int kButtonSound = 253;
constexpr int kButtonWidth = 187, kButtonHeight = 33;

// The screens shown modally over this one open once the button's click has been delivered: a
// nested loop started inside the mouse release lets the window system hand that release to this
// form again when the player clicks on the screen above, which would close it.
void Deferred(platform::Widget* form, std::function<void()> action) {
    platform::Defer(form, std::move(action));
}

platform::FontSpec ButtonFont(platform::Color color) {
    platform::FontSpec f = platform::FontSpec::Pixels("Courier New", 16, true);
    f.Color = color;
    return f;
}

// Box k (from 0) of a bar: a 3-pixel square with a yellow copy one pixel right and down.
void DrawBar(platform::Canvas& c, int x, int y, int count, platform::Color color) {
    // Boxes stand 5 pixels apart, so a count of 3 puts them at x, x + 5 and x + 10. The yellow
    // copy is filled first, otherwise it would cover part of the coloured square. A count of zero
    // draws nothing.
    for (int k = 0; k < count; ++k) {
        const int left = x + 5 * k;
        c.SetBrushColor(kYellow);
        c.FillRect(left + 1, y + 6, left + 4, y + 9);
        c.SetBrushColor(color);
        c.FillRect(left, y + 5, left + 3, y + 8);
    }
}

}  // namespace

TF95_HQ::TF95_HQ(Screens& screens) : platform::Form(800, 600), screens_(screens) {
    SetBorderless(true);
    auto title = platform::FontSpec::Pixels("Courier New", 40, true);
    title.Color = kYellow;
    new platform::Label(this, 75, 8, 80, 44, "HQ", title);
    title.Color = platform::colors::Black;
    new platform::Label(this, 72, 6, 80, 44, "HQ", title);

    auto button = [this](int left, int top, int width, const char* caption, platform::Color color,
                         const char* hint, std::function<void()> action) {
        auto* b =
            new platform::Button(this, left, top, width, kButtonHeight, caption, ButtonFont(color), true);
        if (hint != nullptr) b->setToolTip(hint);
        // The action is captured by copy because the lambda's parameter is gone by the time a
        // click arrives. The sound is started in the click itself, even where the action is
        // deferred.
        b->OnClick = [this, action] {
            PlayEffect(screens_, kButtonSound);
            action();
        };
        return b;
    };
    btBUY = button(573, 22, kButtonWidth, " UNIT PRODUCTION", kNavy, "Purchase new units",
                   [this] { Deferred(this, [this] { btBUYClick(); }); });
    sbtTECH = button(574, 66, 185, "TECHNOLOGY", kNavy, nullptr,
                     [this] { Deferred(this, [this] { sbtTECHClick(); }); });
    BTobj = button(573, 109, kButtonWidth, "OBJECTIVE", platform::colors::Black,
                   "Mission objective, victory conditions, quick help", [this] { BTobjClick(); });
    btORDER = button(574, 152, kButtonWidth, "ORDER OF BATTLE", platform::colors::Black, nullptr,
                     [this] { ShowFleet(1); });
    btLOSSES = button(574, 200, kButtonWidth, "DESTROYED UNITS", platform::colors::Black,
                      "List of friendly/enemy destroyed units", [this] { ShowFleet(2); });
    sbtTUTOR = button(575, 247, kButtonWidth, "TUTORIAL", platform::colors::Black, nullptr,
                      [this] { Deferred(this, [this] { sbtTUTORClick(); }); });
    btHELP =
        button(575, 293, kButtonWidth, "HELP", platform::colors::Black, nullptr, [this] { btHELPClick(); });
    btEND = button(575, 341, kButtonWidth, "EXIT TO MENU", platform::colors::Black,
                   "QUIT THE GAME AND BACK TO MENU", [this] { btENDClick(); });
    btWIN = button(574, 388, kButtonWidth, "EXIT TO WINDOWS", kRed, nullptr, [this] { btWINClick(); });
    btRETURN = button(573, 436, kButtonWidth, "RETURN TO GAME", kNavy, nullptr, [this] { btRETURNClick(); });

    auto soundFont = platform::FontSpec::Pixels("Arial", 11, true);
    soundFont.Color = kYellow;
    cbSound = new platform::CheckBox(this, 692, 3, 97, 15, "Sound Effects", soundFont, true);
    platform::ApplyBackground(*cbSound, kNavy);
    cbSound->OnClick = [this] { cbSoundClick(); };

    // The technology centre belongs to the editions that have it.
    const auto& tech = screens_.game->globals.EditionTechnology;
    const int edition = screens_.game->globals.Edition;
    // The range test comes before the lookup, so an Edition of -1 or one past the table hides the
    // button instead of indexing outside EditionTechnology.
    sbtTECH->setVisible(edition >= 0 && edition < static_cast<int>(tech.size()) && tech[edition] != 0);

    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { paintGuard_.Run([this] { FormPaint(); }); };
    // A click on the form itself or a close request acts like RETURN TO GAME, but without the
    // button sound, which is played by the button lambda.
    OnClick = [this](int, int) { btRETURNClick(); };
    OnCloseRequest = [this] { btRETURNClick(); };
}

void TF95_HQ::FormActivate() {
    // GameType can differ from one showing to the next, so the two captions get their colour here
    // and not just in the constructor: yellow in DeathMatch, black otherwise.
    const platform::Color exits =
        screens_.game->state.GameType == DeathMatch ? kYellow : platform::colors::Black;
    btEND->SetFontSpec(ButtonFont(exits));
    btRETURN->SetFontSpec(ButtonFont(exits));
    // The box takes its tick from the battle view's sound state, the same state cbSoundClick
    // changes. With no active view it keeps the tick it had.
    if (BattleView* view = ActiveBattleView(screens_)) cbSound->SetChecked(view->Sounds().SoundOn);
}

void TF95_HQ::FormPaint() {
    const Game& game = *screens_.game;
    platform::Canvas& c = GetCanvas();
    if (game.state.GameType >= DeathMatch && game.state.GameType <= Campaign)
        paintGuard_.Run([&] { c.Draw(0, 0, ScreenPicture(game, MenuPicturePath(game, "HQ.BMP"))); });
    if (GamePictures* pictures = ActivePictures(screens_))
        pictures->FlagImages.Draw(c, 13, 13, game.state.PlayerNation - 1);
    c.SetPenColor(platform::colors::Black);
    c.MoveTo(1, 49);
    c.LineTo(569, 49);
    c.MoveTo(13, 50);
    c.LineTo(566, 50);
    DrawHQRoster();
    DrawFormFrame(c, width(), height());
}

void TF95_HQ::DrawHQRoster() {
    const Game& game = *screens_.game;
    platform::Canvas& c = GetCanvas();
    c.SetBrushStyle(platform::BrushStyle::Clear);
    const GameState& s = game.state;
    if (const std::string line = HqObjectiveLine(s); !line.empty()) {
        const bool escort = s.MissionObjectives[1].Kind == EscortToPort;
        // The escort line is set at 10 points and not bold, other objectives at 11 and bold. The
        // text is drawn twice, yellow first and then black one pixel up and left, so the yellow
        // reads as a shadow.
        platform::FontSpec f =
            platform::FontSpec::Points("Arial", ScaledFontSize(game, escort ? 10 : 11), !escort);
        f.Color = kYellow;
        c.SetFont(f);
        c.TextOut(180, 26, line);
        f.Color = platform::colors::Black;
        c.SetFont(f);
        c.TextOut(179, 25, line);
    }
    const std::vector<RosterRow> rows = HqRoster(s);
    auto titles = [&](int x) {
        platform::FontSpec f = platform::FontSpec::Points("Arial", ScaledFontSize(game, 9));
        const struct {
            int dx;
            const char* text;
            platform::Color color;
        } cols[] = {{0, "Fire", kRed}, {35, "Armor", platform::colors::Black}, {86, "Speed", kNavy}};
        for (const auto& col : cols) {
            f.Color = col.color;
            c.SetFont(f);
            c.TextOut(x + col.dx, 56, col.text);
        }
    };
    titles(179);
    if (RosterHasRightColumn(rows)) {
        titles(479);
        c.SetPenColor(platform::colors::Black);
        c.MoveTo(305, 49);
        c.LineTo(305, 596);
    }
    for (const RosterRow& row : rows) DrawUnitRow(row.Id, row.X, row.Y);
    c.SetBrushStyle(platform::BrushStyle::Solid);
}

void TF95_HQ::DrawUnitRow(UnitId id, int x, int y) {
    const Game& game = *screens_.game;
    const GameState& s = game.state;
    const UnitRecord& u = s.Units[id];
    platform::Canvas& c = GetCanvas();
    platform::FontSpec f = platform::FontSpec::Points("Arial", ScaledFontSize(game, 9));
    c.SetFont(f);
    c.SetBrushStyle(platform::BrushStyle::Solid);
    c.SetBrushColor(kYellow);
    c.TextOut(x, y, s.ClassOf(u).Code.str());
    c.SetBrushStyle(platform::BrushStyle::Clear);
    f.Color = kNavy;
    c.SetFont(f);
    c.TextOut(x + 21, y + 1, u.IME.str());
    f.Color = kYellow;
    c.SetFont(f);
    c.TextOut(x + 20, y, u.IME.str());
    if (GamePictures* pictures = ActivePictures(screens_)) {
        // Heading 0 picks the cell. For a two-cell class with Picture 3 this is cell 24 at x +
        // 141, and cell 32 from the next picture row goes 21 pixels to its left, so the two halves
        // meet.
        DrawHalfSizeUnit(c, *pictures, x + 141, y, ClassPictureCell(s, u.TIP, 0));
        if (TwoCellClasses.Has(u.TIP))
            DrawHalfSizeUnit(c, *pictures, x + 120, y, (s.ClassOf(u).Picture + 1) * 8);
    }
    // The bars begin 172, 205 and 258 pixels from x. At 5 pixels a box, six boxes of PALJBA and
    // ten of oklop fit before the next bar begins.
    DrawBar(c, x + 172, y, u.PALJBA, kRed);
    DrawBar(c, x + 205, y, u.oklop, platform::colors::Black);
    DrawBar(c, x + 258, y, u.Speed, kNavy);
}

void TF95_HQ::btBUYClick() {
    if (screens_.purchase == nullptr) return;
    // Tag has to be set first, because ShowModal returns only after the purchase screen has
    // closed.
    screens_.purchase->Tag = 100;
    screens_.purchase->ShowModal();
}

void TF95_HQ::sbtTECHClick() {
    if (screens_.tech != nullptr) screens_.tech->ShowModal();
}

void TF95_HQ::BTobjClick() {
    if (screens_.frontEnd != nullptr) screens_.frontEnd->ShowObjective();
}

void TF95_HQ::ShowFleet(int mode) {
    // The mode is stored before the form is shown or repainted, since its FormPaint reads it. The
    // form is modeless and can already be open when the other button is pressed; then a repaint is
    // enough to switch the view.
    screens_.game->state.FleetViewMode = static_cast<std::uint8_t>(mode);
    if (screens_.fleet == nullptr) return;
    if (screens_.fleet->IsShowing())
        screens_.fleet->update();
    else
        screens_.fleet->ShowModeless();
}

void TF95_HQ::sbtTUTORClick() {
    if (screens_.frontEnd != nullptr) screens_.frontEnd->ShowTutorial();
}

void TF95_HQ::btHELPClick() {
    const Game& game = *screens_.game;
    OpenHelpPage(screens_, DataFile(game, "\\help" + std::to_string(game.globals.Edition) + "\\help.htm"));
}

void TF95_HQ::btENDClick() {
    // A refusal returns before anything changes. After a yes the result is recorded before any
    // screen closes, and EndGame comes last, after the call that closes the battle screen.
    // CurtainShown is cleared even when there is no front end to close the curtain.
    if (!AskYesNo(screens_, "Are you sure you want to quit the mission?")) return;
    Game& game = *screens_.game;
    game.state.GameOver = 1;
    game.state.GameResult = ResultAborted;
    Close();
    if (game.globals.CurtainShown != 0 && screens_.frontEnd != nullptr) screens_.frontEnd->CloseCurtain();
    game.globals.CurtainShown = 0;
    CloseBattleScreen(screens_, false);
    EndGame(game);
}

void TF95_HQ::btWINClick() {
    if (!AskYesNo(screens_, "Are you sure you want to quit the game?")) return;
    // GameResult is not set on this way out, which hides the battle screen before closing it and
    // ends in ExitProgram instead of EndGame.
    screens_.game->state.GameOver = 1;
    Close();
    CloseBattleScreen(screens_, true);
    if (screens_.frontEnd != nullptr) screens_.frontEnd->ExitProgram();
}

void TF95_HQ::btRETURNClick() {
    Close();
}

void TF95_HQ::cbSoundClick() {
    // Without an active battle view the click changes no sound setting, and the next FormActivate
    // that finds a view sets the tick from it again.
    if (BattleView* view = ActiveBattleView(screens_)) SetSoundOn(view->Sounds(), cbSound->Checked());
}

}  // namespace kestrane
