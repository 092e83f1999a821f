// TF70_PORUKA: lays the notice of message_texts out on the dialog's labels and pictures.
#include "ingame/message_dialog.h"

#include <algorithm>

#include "common/errors.h"
#include "drawing/picture_sheets.h"
#include "platform/dialogs.h"
#include "platform/picture_list.h"
#include "platform/shell.h"
#include "platform/widget.h"
#include "screens/screen_common.h"
#include "state/saved_game.h"

namespace kestrane {
namespace {

// Shows one notice at a time on a fixed set of labels and closes on a click or a key. FormActivate
// takes the code from MessageCode, has ComposeNotice turn it into lines and switches, and sets
// fonts, texts and visibility; FormPaint draws the background and flag for the same code. That
// code is kept in shownCode_, so painting and clicks follow the notice on show even if MessageCode
// changes. MessageCode must therefore be set before the dialog is activated.
constexpr int kWidth = 346;
constexpr int kHeight = 240;
constexpr int kLineWidth = 330;
constexpr int kLineHeight = 17;
constexpr int kFlagX = 146, kFlagY = 17;
constexpr const char* kHint = "CLICK TO CONTINUE";

platform::Color ToColour(NoticeColour c) {
    switch (c) {
        case NoticeColour::Yellow:
            return platform::Color(255, 255, 0);
        case NoticeColour::Black:
            return platform::Color(0, 0, 0);
        case NoticeColour::Red:
            return platform::Color(255, 0, 0);
        case NoticeColour::Navy:
        default:
            return platform::Color(0, 0, 128);
    }
}

platform::FontSpec Font(const char* name, int pixels, bool bold, platform::Color colour) {
    platform::FontSpec f = platform::FontSpec::Pixels(name, pixels, bold);
    f.Color = colour;
    return f;
}

// Labels grow to their text, as the class library's auto-sized labels do: a line as tall as its
// font, the objective caption as wide as its text.
void FitHeight(platform::Label& label) {
    // The width is kept and the height does not drop below 17. The label's current font is
    // measured, so this must run after SetFontSpec.
    label.resize(label.width(), std::max(kLineHeight, label.FontHeight()));
}

}  // namespace

TF70_PORUKA::TF70_PORUKA(Screens& screens) : MessageScreen(kWidth, kHeight), screens_(screens) {
    SetBorderless(true);
    CenterOnScreen();
    setToolTip(kHint);
    const auto line = [this](int left, int top, const platform::FontSpec& font) {
        auto* label = new platform::Label(this, left, top, kLineWidth, kLineHeight, "", font, std::nullopt,
                                          platform::TextAlign::Center);
        label->setToolTip(kHint);
        label->SetTopAligned();
        return label;
    };
    const platform::Color red(255, 0, 0), navy(0, 0, 128);
    LB1 = line(8, 1, Font("Courier New", 15, true, red));
    lbObjective =
        new platform::Label(this, 130, 50, 87, 14, "Mission Objective:", Font("Arial", 11, false, red));
    // Auto-sized: as wide as its text.
    lbObjective->resize(std::max(87, lbObjective->TextWidth() + 2), 14);
    lb0 = line(9, 62, Font("Arial", 13, true, red));
    LB2 = line(9, 85, Font("Courier New", 15, true, red));
    LB3 = line(9, 108, Font("Courier New", 13, true, navy));
    LB4 = line(9, 130, Font("Courier New", 13, true, navy));
    lb5 = line(9, 152, Font("Courier New", 13, true, navy));
    BTsave = new platform::Button(this, 2, 220, 78, 19, "SAVE GAME",
                                  Font("Times New Roman", 11, true, platform::colors::Black));
    BTsave->setToolTip("SAVE THE CURRENT GAME");
    BTsave->hide();

    // The labels have click handlers of their own beside the form's. The second line and the
    // objective text go through LB2Click, which may open a web page instead of closing, and the
    // caption's empty handler does nothing.
    for (platform::Label* closing : {LB1, LB3, LB4, lb5}) closing->OnClick = [this] { CloseNotice(); };
    LB2->OnClick = [this] { LB2Click(); };
    lb0->OnClick = [this] { LB2Click(); };
    lbObjective->OnClick = [] {};
    BTsave->OnClick = [this] { BTsaveClick(); };
    OnClick = [this](int, int) { CloseNotice(); };
    OnKeyDown = [this](int, platform::KeyModifiers) { CloseNotice(); };
    OnCloseRequest = [this] { CloseNotice(); };
    OnActivate = [this] { Guarded([this] { FormActivate(); }); };
    OnPaint = [this] { paintGuard_.Run([this] { FormPaint(); }); };
}

void TF70_PORUKA::FormActivate() {
    // CaptionOverride is used once: it moves to caption_ and is cleared. caption_ itself is not
    // reset, so a later activation without an override composes its notice with the same caption.
    if (!CaptionOverride.empty()) {
        caption_ = CaptionOverride;
        CaptionOverride.clear();
    }
    Game& game = *screens_.game;
    shownCode_ = game.state.MessageCode;
    const Notice notice = ComposeNotice(game, shownCode_, caption_);

    const std::array<platform::Label*, 5> lines = {LB1, LB2, LB3, LB4, lb5};
    // Entry i belongs to label i and to notice.Lines[i], so the three orders must match. The
    // colours are left at their default here and filled in from the notice inside the loop.
    const std::array<platform::FontSpec, 5> fonts = {
        Font("Courier New", 15, true, {}), Font("Courier New", 15, notice.SecondLineBold, {}),
        Font("Courier New", 13, true, {}), Font("Courier New", 13, true, {}),
        Font("Courier New", 13, true, {})};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        platform::FontSpec font = fonts[i];
        font.Color = ToColour(notice.Lines[i].Colour);
        lines[i]->SetFontSpec(FittedFont(font, notice.Lines[i].Text, kLineWidth));
        FitHeight(*lines[i]);
        lines[i]->SetText(notice.Lines[i].Text);
    }
    // Objective may be absent, and then lb0 keeps its earlier text; whether it is seen depends on
    // ShowObjective alone.
    if (notice.Objective) {
        platform::FontSpec font = Font("Arial", platform::PointsToPixels(notice.Objective->Points),
                                       notice.Objective->Bold, platform::Color(255, 0, 0));
        font.Underline = notice.Objective->Underline;
        lb0->SetFontSpec(FittedFont(font, notice.Objective->Text, kLineWidth));
        FitHeight(*lb0);
        lb0->SetText(notice.Objective->Text);
    }
    lbObjective->setVisible(notice.ShowObjective);
    lb0->setVisible(notice.ShowObjective);
    BTsave->setVisible(notice.ShowSave);
}

// A bad picture file or a value outside its table abandons only the handler under way.
template <typename F>
void TF70_PORUKA::Guarded(F&& handler) {
    // Only these two exception types are turned into an error message; others pass on to the
    // caller.
    try {
        handler();
    } catch (const DataFileError& e) {
        Report(e.what());
    } catch (const RangeCheckError& e) {
        Report(e.what());
    }
}

void TF70_PORUKA::Report(const std::string& text) {
    if (screens_.services.dialogs)
        screens_.services.dialogs->ShowMessage(text, "", platform::MessageIcon::Error);
}

void TF70_PORUKA::FormPaint() {
    Game& game = *screens_.game;
    platform::Canvas& canvas = GetCanvas();
    // A nation of 0 is changed to 1 in the game state itself, before background and flag are
    // chosen, and stays so after the paint. Flags count from 0 in the list, so nation 1 draws flag
    // 0.
    if (game.state.PlayerNation == 0) game.state.PlayerNation = 1;
    paintGuard_.Run([&] { canvas.Draw(0, 0, ScreenPicture(game, NoticeBackground(shownCode_))); });
    const GridSheet& sheet = kFlagSheet;
    platform::PictureList flags(sheet.cellW, sheet.cellH, sheet.transparent);
    flags.AppendSheet(ScreenPicture(game, std::string("\\BMP\\") + sheet.file), sheet.cols, sheet.rows,
                      sheet.pitchX, sheet.pitchY);
    flags.Draw(canvas, kFlagX, kFlagY, NoticeFlagNation(game.state, shownCode_) - 1);
}

void TF70_PORUKA::CloseNotice() {
    hide();
    Close();
    if (screens_.battle) screens_.battle->MapView().update();
}

void TF70_PORUKA::LB2Click() {
    // Code 53 is the one notice whose second line and objective text lead to the web address; the
    // dialog then stays open, even when there is no shell service.
    if (shownCode_ == 53) {
        if (screens_.services.shell) screens_.services.shell->OpenInBrowser(MakerWebAddress);
        return;
    }
    CloseNotice();
}

void TF70_PORUKA::BTsaveClick() {
    GameState& state = screens_.game->state;
    // The saved game holds the turn before this one, so loading it starts this turn afresh.
    struct TurnBack {
        GameState& s;
        explicit TurnBack(GameState& st) : s(st) { --s.GVREME; }
        // The destructor puts the count back at the end of the inner block, also when SaveGame
        // throws. With GVREME at 12 the game is saved with 11 and play goes on with 12.
        ~TurnBack() { ++s.GVREME; }
    };
    {
        TurnBack back(state);
        SaveGame(*screens_.game);
    }
    BTsave->hide();
    Close();
}

}  // namespace kestrane
