// The difficulty and country-text screen.
#include "frontend/difficulty_screen.h"

#include <sstream>

#include "common/errors.h"
#include "drawing/game_pictures.h"
#include "frontend/front_end_rules.h"
#include "frontend/game_selection.h"
#include "frontend/mission_briefing.h"
#include "screens/screen_common.h"
#include "state/file_contents.h"

namespace kestrane {

namespace {

const platform::Color kNavy(0, 0, 128), kRed(255, 0, 0), kGrey(128, 128, 128), kBlue(0, 0, 255),
    kSilver(192, 192, 192);

platform::FontSpec ArialBold(int pixels, platform::Color colour) {
    platform::FontSpec f = platform::FontSpec::Pixels("Arial", pixels, true);
    f.Color = colour;
    return f;
}

// The chosen level is set apart by size and colour: 14 points in red against 10 points in navy.
// These specs replace the 16-pixel font the constructor gives the buttons.
platform::FontSpec LevelCaption(bool chosen) {
    platform::FontSpec f = platform::FontSpec::Points("Arial", chosen ? 14 : 10, true);
    f.Color = chosen ? kRed : kNavy;
    return f;
}

// Accepts both LF and CRLF text, since one trailing carriage return is dropped from each line.
// Blank lines are kept, but a final newline adds no extra line: "A\r\n\r\nB\n" gives "A", "" and
// "B". Empty text gives an empty list.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

constexpr const char* kLevelChartFile = "/BAZE/LEVEL.TXT";
constexpr const char* kPortraits[] = {"\\BMP\\1\\CADET.JPG", "\\BMP\\1\\CAPTAIN.JPG",
                                      "\\BMP\\1\\ADMIRAL.JPG"};
// Runs parallel to kPortraits: FormPaint pairs the two by index.
constexpr int kPortraitLeft[] = {23, 271, 521};

}  // namespace

TF130_TEKST::TF130_TEKST(Screens& screens) : Form(800, 600), screens_(screens), paintGuard_(screens, *this) {
    SetBorderless(true);
    SBtCAD = new platform::Button(this, 37, 353, 217, 33, "CADET", ArialBold(16, kRed), true);
    SBtCAP = new platform::Button(this, 291, 353, 217, 33, "CAPTAIN", ArialBold(16, kRed), true);
    SBtADM = new platform::Button(this, 545, 353, 217, 33, "ADMIRAL", ArialBold(16, kRed), true);
    LbTEZINA = new platform::Label(this, 271, 390, 300, 24, "SELECT DIFFICULTY LEVEL", ArialBold(19, kNavy));
    Memo = new platform::Memo(this, 33, 38, 737, 505, ArialBold(16, platform::colors::Black), kSilver);
    Memo->SetFrameless();
    Button1 = new platform::Button(this, 328, 556, 145, 31, "OK", ArialBold(19, platform::colors::Black));

    SBtCAD->OnClick = [this] { SelectLevel(Cadet); };
    SBtCAP->OnClick = [this] { SelectLevel(Captain); };
    SBtADM->OnClick = [this] { SelectLevel(Admiral); };
    Button1->OnClick = [this] { Button1Click(); };
    // A close request is ignored: OK is the one way on and nothing here leads back.
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
}

// Tag, set by the caller before showing, picks the mode: 0 is the difficulty choice, 1 the country
// text. Everything specific to a mode is hidden first, so a reused form shows nothing of its
// previous mode. The level buttons and their label come back only in FormPaint.
void TF130_TEKST::FormActivate() {
    Memo->hide();
    LbTEZINA->hide();
    SBtCAD->SetFontSpec(LevelCaption(false));
    SBtCAP->SetFontSpec(LevelCaption(true));
    SBtADM->SetFontSpec(LevelCaption(false));
    for (platform::Button* b : {SBtCAD, SBtCAP, SBtADM}) b->hide();
    // Matches the caption highlighted above, so pressing OK without choosing a level plays as
    // Captain. An earlier choice does not survive a new activation.
    if (Tag == 0) screens_.game->state.Difficulty = Captain;
    if (Tag == 1) {
        Memo->show();
        Guarded(screens_, [this] { LoadCountryText(); });
    }
}

void TF130_TEKST::LoadCountryText() {
    const Game& game = *screens_.game;
    const std::uint8_t nation = game.state.PlayerNation;
    platform::FontSpec font =
        platform::FontSpec::Points("Arial", ScaledFontSize(game, nation == 2 ? 10 : 12), true);
    platform::ApplyFont(*Memo, font);
    // Cleared before the path is looked up, so a nation without a text file shows an empty memo
    // and not the text of the nation before it.
    Memo->clear();
    const std::optional<std::string> path = CountryTextPath(nation);
    if (!path) return;
    Memo->SetLines(SplitLines(ReadFileContents(DataFile(game, *path))));
    Memo->CenterAllLines();
}

void TF130_TEKST::FormPaint() {
    platform::Canvas& c = GetCanvas();
    if (Tag == 0) {
        // Each picture on its own: the level buttons come whatever is missing.
        const Game& game = *screens_.game;
        for (platform::Button* b : {SBtCAD, SBtCAP, SBtADM}) b->show();
        LbTEZINA->show();
        paintGuard_.Run(
            [&] { c.Draw(0, 0, ScreenPicture(game, MenuPicturePath(game.globals.Edition, "\\LEVEL.JPG"))); });
        paintGuard_.Run([this] {
            // The insignia are cut once and kept until OK is pressed. They must exist before the
            // chart is drawn, because its insignia items dereference the list; a failed load
            // therefore skips the chart too.
            if (!rankInsigniaImages_) LoadRankInsignia();
            DrawLevelChart();
        });
        paintGuard_.Run([&] {
            // DrawLevelChart leaves the brush clear, so the solid style has to be set again before
            // the grey boxes are filled.
            c.SetBrushStyle(platform::BrushStyle::Solid);
            c.SetBrushColor(kGrey);
            for (int i = 0; i < 3; ++i) {
                // The box starts 3 pixels inside the portrait's corner and is filled first, so the
                // portrait goes over it. For the first one the box spans x 26 to 102 and the
                // picture starts at x 23.
                const int left = kPortraitLeft[i] + 3;
                c.FillRect(left, 75, left + 76, 168);
                c.Draw(kPortraitLeft[i], 72, ScreenPicture(game, kPortraits[i]));
            }
        });
    }
    DrawFormFrame(c, width(), height());
}

void TF130_TEKST::LoadRankInsignia() {
    const Game& game = *screens_.game;
    // The scratch bitmap of the cut is part of the picture set; a missing one is reported.
    ScreenPicture(game, "\\BMP\\bmPOM1.BMP");
    const platform::Picture sheet = ScreenPicture(game, "\\BMP\\MR_CIN.BMP");
    auto list = std::make_unique<platform::PictureList>(kInsigniaWidth, kInsigniaHeight, false);
    // The eight insignia lie one below the other, 16 pixels apart, with tops at 0, 16 and so on to
    // 112. The member is assigned only after all cuts succeed, so it never holds a partial list.
    for (int i = 0; i < 8; ++i) list->AppendCut(sheet, 0, 16 * i);
    rankInsigniaImages_ = std::move(list);
}

void TF130_TEKST::DrawLevelChart() {
    platform::Canvas& c = GetCanvas();
    c.SetPenColor(kBlue);
    c.SetPenWidth(1);
    c.SetBrushStyle(platform::BrushStyle::Clear);
    // The right edges fall at 255, 507 and 759, one column for each level.
    for (int n = 1; n <= 3; ++n) c.Rectangle(ChartColumnLeft(n) - 3, 85, 42 * 6 * n + 3, 343);
    const std::string file = DataFile(*screens_.game, kLevelChartFile);
    const std::vector<ChartItem> items = ParseLevelChart(file, ReadFileContents(file));
    // An empty chart would leave the three columns bare without a word.
    if (items.empty()) throw DataFileError(file, "holds no chart item");
    // This pen is for the empty insignia frames, which set only their brush.
    c.SetPenColor(kGrey);
    c.SetPenWidth(3);
    for (const ChartItem& item : items) DrawLevelChartItem(item);
    c.SetPenWidth(1);
}

void TF130_TEKST::DrawLevelChartItem(const ChartItem& item) {
    platform::Canvas& c = GetCanvas();
    const ChartPlacement p = PlaceChartItem(screens_.game->state, item);
    switch (p.kind) {
        case ChartPlacement::Kind::Unit:
            if (GamePictures* pictures = ActivePictures(screens_)) {
                pictures->PlayerUnitImages.Draw(c, p.x, p.y, p.cell);
                // A negative rearCell means the unit has no second picture; otherwise the rear
                // goes 42 pixels below the front.
                if (p.rearCell >= 0) pictures->PlayerUnitImages.Draw(c, p.x, p.y + 42, p.rearCell);
            }
            break;
        case ChartPlacement::Kind::Insignia:
            rankInsigniaImages_->Draw(c, p.x, p.y, p.cell);
            break;
        case ChartPlacement::Kind::EmptyFrame:
            c.SetBrushStyle(platform::BrushStyle::Clear);
            c.Rectangle(p.x, p.y, p.x + kInsigniaWidth, p.y + kInsigniaHeight);
            break;
        case ChartPlacement::Kind::Nothing:
            break;
    }
}

// The level is stored at once, so OK has nothing left to save. All three captions are reset
// together, which keeps exactly one highlighted.
void TF130_TEKST::SelectLevel(std::uint8_t difficulty) {
    PlayClick(screens_);
    screens_.game->state.Difficulty = difficulty;
    SBtCAD->SetFontSpec(LevelCaption(difficulty == Cadet));
    SBtCAP->SetFontSpec(LevelCaption(difficulty == Captain));
    SBtADM->SetFontSpec(LevelCaption(difficulty == Admiral));
}

void TF130_TEKST::Button1Click() {
    PlayClick(screens_);
    Memo->clear();
    if (Tag == 0) rankInsigniaImages_.reset();
    Close();
    // The country text leads on to the briefing, the difficulty choice to the scenario selection.
    if (Tag == 1) {
        if (screens_.briefing) screens_.briefing->ShowModal();
        return;
    }
    TF04_SIDE* selection = screens_.selection;
    if (!selection) return;
    selection->Tag = 0;
    // A scenario file that cannot be read is reported and the selection does not open: the
    // player is back at the menu, without the backdrop over it.
    if (!Guarded(screens_, [selection] { selection->ResetGameList(); })) {
        if (screens_.game->globals.CurtainShown == 1 && screens_.frontEnd) screens_.frontEnd->CloseCurtain();
        return;
    }
    // Tag stays 0 while the list is reset and becomes 1 only once that has succeeded, just before
    // the selection opens.
    selection->Tag = 1;
    selection->ShowModal();
}

}  // namespace kestrane
