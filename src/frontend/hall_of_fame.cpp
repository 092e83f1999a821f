// The hall of fame.
#include "frontend/hall_of_fame.h"

#include <array>

#include "common/errors.h"
#include "drawing/game_pictures.h"
#include "frontend/result_pictures.h"
#include "frontend/score_submission.h"
#include "platform/dialogs.h"
#include "screens/screen_common.h"
#include "state/score_table.h"

namespace kestrane {
namespace {

// Draws one of three score tables over a nation's backdrop. ScoreTableMode picks the table: the
// three table buttons set it through ShowTable, which asks for a repaint, and FormPaint passes it
// to DrawScoreTable, which loads the records and draws the rows. Activation loads the medal
// pictures those rows use. Clearing a table takes a confirmed question and ends in a repaint, so
// the screen follows the file.
constexpr platform::Color kRed{255, 0, 0}, kNavy{0, 0, 128}, kSilver{192, 192, 192};
// Element 0 belongs to mode 1. These names head the screen; kTableWords go into the question asked
// before a table is cleared.
constexpr std::array<const char*, 3> kTableNames{"DEATH MATCH", "MISSION", "CAMPAIGN"};
constexpr std::array<const char*, 3> kTableWords{"Death Match", "Mission", "Campaign"};
constexpr int kRowPitch = 34;

platform::FontSpec Font(const char* name, int pixels, platform::Color color, bool bold) {
    platform::FontSpec f = platform::FontSpec::Pixels(name, pixels, bold);
    f.Color = color;
    return f;
}

platform::FontSpec Scaled(const Game& game, const char* name, double points, platform::Color color,
                          bool bold) {
    platform::FontSpec f = platform::FontSpec::Points(name, ScaledFontSize(game, points), bold);
    f.Color = color;
    return f;
}

// A mode outside 1 to 3 falls back to 1, so the index stays within the array: mode 3 gives
// "CAMPAIGN", mode 0 or 7 "DEATH MATCH".
const char* TableName(std::uint8_t mode) {
    return kTableNames[(mode >= 1 && mode <= 3 ? mode : 1) - 1u];
}

}  // namespace

TF88_SKOR::TF88_SKOR(Screens& screens)
    : platform::Form(800, 600), screens_(screens), paintGuard_(screens, *this) {
    SetBorderless(true);
    const platform::FontSpec title = Font("Arial", 19, kNavy, true);
    Label1 = new platform::Label(this, 293, 6, 142, 22, "HALL OF FAME", title, std::nullopt,
                                 platform::TextAlign::Center);
    lbIME = new platform::Label(this, 293, 31, 141, 22, "", title, std::nullopt, platform::TextAlign::Center);
    btOK = new platform::Button(this, 696, 7, 97, 18, "OK", Font("Arial", 13, kRed, true));
    btCLEAN = new platform::Button(this, 152, 8, 121, 17, "CLEAR TABLE",
                                   Font("Arial", 12, platform::colors::Black, true));
    btSUBMIT = new platform::Button(this, 477, 6, 209, 20, "SUBMIT YOUR SCORE TO THE WEB",
                                    Font("Arial", 12, platform::colors::Black, true));
    const platform::FontSpec table = Font("Arial", 12, kNavy, true);
    btDM = new platform::Button(this, 478, 32, 96, 20, "DEATH MATCH", table);
    btDM->setToolTip("DEATH-MATCH SCORE TABLE");
    ctMIS = new platform::Button(this, 589, 32, 97, 20, "MISSION", table);
    ctMIS->setToolTip("MISSION SCORE TABLE");
    btCAM = new platform::Button(this, 697, 32, 96, 20, "CAMPAIGN", table);
    btCAM->setToolTip("CAMPAIGN SCORE TABLE");

    btOK->OnClick = [this] { btOKClick(); };
    OnCloseRequest = [this] { btOKClick(); };
    btCLEAN->OnClick = [this] { btCLEANClick(); };
    btSUBMIT->OnClick = [this] { btSUBMITClick(); };
    btDM->OnClick = [this] { btDMClick(); };
    ctMIS->OnClick = [this] { ctMISClick(); };
    btCAM->OnClick = [this] { btCAMClick(); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { ScoreTableMode = DeathMatch; };
}

void TF88_SKOR::FormActivate() {
    Guarded(screens_, [this] { LoadHallMedals(); });
    btCLEAN->show();
}

void TF88_SKOR::LoadHallMedals() {
    LoadMedals(*screens_.game, HallMedalImages);
}

void TF88_SKOR::FormPaint() {
    Game& game = *screens_.game;
    std::uint8_t nation = game.state.PlayerNation;
    // Without a player nation a random one serves for this paint only. PlayerNation itself stays
    // 0, so the next paint picks again and may show another backdrop.
    if (nation == 0) {
        game.random.Randomize();
        nation = static_cast<std::uint8_t>(1 + game.random.Next(4));
    }
    platform::Canvas& c = GetCanvas();
    paintGuard_.Run(
        [&] { c.Draw(0, 0, ScreenPicture(game, NationBackdropPath(game.globals.Edition, nation))); });
    paintGuard_.Run([&] {
        const platform::Picture emblem =
            ScreenPicture(game, "\\BMP\\MENI" + std::to_string(game.globals.Edition) + "\\ZNAK.BMP");
        platform::Bitmap stretched(68, 49);
        stretched.GetCanvas().StretchDraw(0, 0, 68, 49, emblem);
        c.DrawTransparent(10, 5, stretched.Image(), platform::AutoTransparentColor(emblem));
    });
    // Set at each paint because ScoreTableMode is public and can change without ShowTable, which
    // would leave an old name in the label.
    lbIME->setText(TableName(ScoreTableMode));
    DrawScoreTable(ScoreTableMode);
    DrawFormFrame(GetCanvas(), width(), height());
}

namespace {
// A rank starting at x 680 may be 116 pixels wide and still end before the frame.
constexpr int kRankRoom = 797 - 680 - 1;
}  // namespace

void TF88_SKOR::DrawScoreTable(std::uint8_t mode) {
    Game& game = *screens_.game;
    platform::Canvas& c = GetCanvas();
    // Zeroed first, so if the load fills nothing, the rows keep TableMode 0 and the table is drawn
    // empty.
    ScoreTable rows{};
    paintGuard_.Run([&] { rows = LoadScoreTable(game, mode); });

    c.SetPenMode(platform::PenMode::Copy);
    c.SetPenWidth(1);
    c.SetPenColor(kSilver);
    c.SetBrushColor(kSilver);
    c.SetBrushStyle(platform::BrushStyle::Solid);
    // Runs to ScoreTableRows inclusive: band 0 lies behind the headings, band k behind row k. Row
    // 1 gets y 100 to 117, and its text starts at 102.
    for (int i = 0; i <= ScoreTableRows; ++i) c.Rectangle(2, 66 + kRowPitch * i, 798, 83 + kRowPitch * i);

    // A clear brush keeps the text from painting a background box over the silver bands.
    c.SetBrushStyle(platform::BrushStyle::Clear);
    c.SetFont(Scaled(game, "Arial", 9, kRed, true));
    constexpr std::pair<int, const char*> kHeader[] = {
        {22, "NAME"}, {150, "MISSION"}, {283, "MEDALS"}, {625, "SCORE"}, {683, "RANK"}};
    for (auto [x, text] : kHeader) c.TextOut(x, 66, text);

    const platform::FontSpec regular = Scaled(game, "TIMES NEW ROMAN", 10, kRed, false);
    c.SetFont(regular);
    for (int k = 1; k <= ScoreTableRows; ++k) c.TextOut(3, 68 + kRowPitch * k, std::to_string(k));

    const GamePictures* pictures = ActivePictures(screens_);
    for (int k = 1; k <= ScoreTableRows; ++k) {
        const ScoreRecord& r = rows[static_cast<std::size_t>(k - 1)];
        // TableMode 0 marks an unused row; its number still shows, since the loop above has
        // already drawn the numbers.
        if (r.TableMode == 0) continue;
        const int y = 68 + kRowPitch * k;
        platform::FontSpec f = regular;
        f.Color = kNavy;
        c.SetFont(f);
        c.TextOut(17, y, r.PlayerName.str());
        c.TextOut(150, y, r.GameName.str());
        f.Color = kRed;
        f.Bold = true;
        c.SetFont(f);
        c.TextOut(635, y, std::to_string(r.Score));
        std::string rank;
        paintGuard_.Run([&] { rank = RankName(game, r.Nation, r.RankNumber); });
        // A long rank takes a smaller face, down to what fits before the frame at x 797.
        f = rank.size() > 15 ? Scaled(game, "TIMES NEW ROMAN", 9, platform::colors::Black, true) : f;
        // A short rank still carries the red of the score here, so the colour is set for both
        // cases.
        f.Color = platform::colors::Black;
        c.SetFont(FittedFont(f, rank, kRankRoom));
        c.TextOut(680, y, rank);
        if (pictures)
            c.StretchDraw(120, 65 + kRowPitch * k, 146, 82 + kRowPitch * k,
                          pictures->FlagImages.Cell(r.Nation - 1));
        // n counts on across the three kinds, so the medals form one line: two major victories and
        // one minor stand at x 284, 308 and 332.
        int n = 0;
        const int axis = IsAxisNation(r.Nation) ? kAxisMedals : 0;
        const std::uint8_t counts[3] = {r.MajorVictories, r.Victories, r.MinorVictories};
        for (int j = 0; j < 3; ++j)
            for (int m = 0; m < counts[j]; ++m) {
                ++n;
                platform::Bitmap medal(kMedalWidth, kMedalHeight, platform::colors::White);
                HallMedalImages.Draw(medal.GetCanvas(), 0, 0, j + axis);
                c.StretchDraw(260 + 24 * n, 61 + kRowPitch * k, 282 + 24 * n, 92 + kRowPitch * k,
                              medal.Image());
            }
    }
}

// Draws no table itself: update() asks for a repaint, in which FormPaint loads and draws the table
// of the new mode.
void TF88_SKOR::ShowTable(std::uint8_t mode) {
    PlayClick(screens_);
    ScoreTableMode = mode;
    lbIME->SetText(TableName(mode));
    update();
}

void TF88_SKOR::btDMClick() {
    ShowTable(DeathMatch);
}

void TF88_SKOR::ctMISClick() {
    ShowTable(Mission);
}

void TF88_SKOR::btCAMClick() {
    ShowTable(Campaign);
}

void TF88_SKOR::btOKClick() {
    PlayClick(screens_);
    Close();
}

void TF88_SKOR::btCLEANClick() {
    // Limits the mode as TableName does, so the table named in the question is the one cleared.
    const std::uint8_t mode = ScoreTableMode >= 1 && ScoreTableMode <= 3 ? ScoreTableMode : 1;
    const std::string question =
        std::string("Are you sure you want to delete ") + kTableWords[mode - 1u] + " Score Table?";
    // Without a dialog service no one can confirm, so nothing is deleted.
    if (!screens_.services.dialogs || !screens_.services.dialogs->AskYesNo(question)) return;
    // The guard is reset only when the clearing succeeded; the repaint follows either way and
    // reads the file again.
    if (Guarded(screens_, [&] { ClearScoreTable(*screens_.game, mode); })) paintGuard_.Reset();
    update();
}

void TF88_SKOR::btSUBMITClick() {
    if (screens_.submit) screens_.submit->ShowModal();
}

}  // namespace kestrane
