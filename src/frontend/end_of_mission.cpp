// The end-of-mission screen.
#include "frontend/end_of_mission.h"

#include <array>

#include "drawing/game_pictures.h"
#include "frontend/hall_of_fame.h"
#include "frontend/loss_tables.h"
#include "frontend/mission_briefing.h"
#include "frontend/result_pictures.h"
#include "platform/dialogs.h"
#include "screens/screen_common.h"
#include "screens/screen_interfaces.h"
#include "state/campaign.h"
#include "state/resets.h"
#include "state/scenario_file.h"
#include "state/score_table.h"

namespace kestrane {
namespace {

// Shows the result of a finished game, takes a name for a qualifying score and moves the game on.
// FormActivate fills the labels and FormPaint draws the picture, tables and medal while
// ResultPageShown is 1. The first OK goes to OfferScoreEntry, which either opens the name entry or
// passes straight to ContinueAfterEnd. An accepted name sets ResultPageShown to 0, stores the
// score, opens the hall of fame and leaves the second OK as the way on. Both routes end in
// ContinueAfterEnd, which resets the state, so whatever needs the result or score must run before
// it.
constexpr platform::Color kRed{255, 0, 0}, kNavy{0, 0, 128}, kYellow{255, 255, 0}, kAqua{0, 255, 255},
    kBlue{0, 0, 255};
constexpr int kNextMissionMessage = 55;
constexpr std::size_t kMaxNameLength = 15;

platform::FontSpec Font(const char* name, int pixels, platform::Color color, bool bold = true) {
    platform::FontSpec f = platform::FontSpec::Pixels(name, pixels, bold);
    f.Color = color;
    return f;
}

// Relies on the victory results being consecutive; defeat and abort lie outside the range.
bool IsVictory(std::uint8_t result) {
    return result >= ResultMinorVictory && result <= ResultMajorVictory;
}

const char* ResultText(std::uint8_t result) {
    constexpr std::array<const char*, 4> kTexts{"DEFEAT", "MINOR VICTORY", "VICTORY", "MAJOR VICTORY"};
    // ResultMajorVictory bounds the index, so the four texts must stay in the order of the result
    // values. Anything above it reads as an aborted mission.
    return result <= ResultMajorVictory ? kTexts[result] : "MISSION ABORTED";
}

// Edition 2 with a victory of nation 3 gives "\BMP\MENI2\POBeng.jpg". An aborted mission gets the
// nation's ordinary backdrop, and a victor outside nations 1 to 4 the shared picture in the folder
// without an edition number.
std::string BackgroundPath(const GameState& s, std::uint8_t edition) {
    const std::string folder = "\\BMP\\MENI" + std::to_string(edition);
    constexpr std::array<const char*, 4> kVictories{"\\POBusa.jpg", "\\POBnem.jpg", "\\POBeng.jpg",
                                                    "\\POBjap.jpg"};
    if (s.GameResult == ResultDefeat) return folder + "\\PORAZ.jpg";
    if (!IsVictory(s.GameResult)) return NationBackdropPath(edition, s.PlayerNation);
    if (s.PlayerNation >= 1 && s.PlayerNation <= 4) return folder + kVictories[s.PlayerNation - 1u];
    return "\\BMP\\MENI\\victory.jpg";
}

// A unit picture on a blue 42 by 42 cell, shrunk to 21 by 21.
void DrawSmallUnit(platform::Canvas& c, const GameState& s, const GamePictures& pictures,
                   const LossPicture& p) {
    // Each picture row holds eight cells, and a rear half uses the row after its front. A class
    // with Picture 5 draws cell 40 + North, its rear 48 + North.
    const int row = s.UnitClassTable[p.ClassCode].Picture + (p.Rear ? 1 : 0);
    platform::Bitmap cell(CellSize, CellSize, kBlue);
    pictures.PlayerUnitImages.Draw(cell.GetCanvas(), 0, 0, row * 8 + North);
    c.StretchDraw(p.x, p.y, p.x + kLossPictureSize, p.y + kLossPictureSize, cell.Image());
}

void DrawLossTable(platform::Canvas& c, const Game& game, const GamePictures* pictures, int side, int left) {
    const LossTableLayout layout = LayOutLossTable(game.state, side, left);
    // Without loaded pictures the table still appears with its figures.
    if (pictures)
        for (const LossPicture& p : layout.Pictures) DrawSmallUnit(c, game.state, *pictures, p);
    c.SetPenMode(platform::PenMode::Copy);
    c.SetPenWidth(1);
    c.SetPenColor(platform::colors::Black);
    c.SetBrushColor(platform::colors::Black);
    c.SetBrushStyle(platform::BrushStyle::Solid);
    c.Rectangle(left, kLossTop, left + 100, 571);
    c.SetPenColor(kRed);
    platform::FontSpec f = platform::FontSpec::Points("Arial", ScaledFontSize(game, 7));
    f.Color = side == 1 ? kAqua : kRed;
    c.SetFont(f);
    c.SetBrushStyle(platform::BrushStyle::Clear);
    for (int r = 1; r <= kLossRowCount; ++r) {
        const int y = LossRowY(r);
        // Rows 2, 4 and 6 have no line above them. The line runs across the whole form whatever
        // `left` is, so both tables share it.
        if (r != 2 && r != 4 && r != 6) {
            c.MoveTo(2, y - 1);
            c.LineTo(797, y - 1);
        }
        // Row 4 gets neither a line nor text.
        if (r == 4) continue;
        for (int col = 1; col <= kLossColumns; ++col) {
            const std::string text = LossCellText(r, col, layout);
            // Columns are 25 pixels apart: column 3 of the table at 400 starts at 450.
            if (!text.empty()) c.TextOut(left + 25 * (col - 1), y, text);
        }
    }
}

}  // namespace

TF85_KRAJ::TF85_KRAJ(Screens& screens)
    : platform::Form(800, 600), screens_(screens), paintGuard_(screens, *this) {
    SetBorderless(true);
    const platform::FontSpec score = Font("Arial", 19, kNavy);
    lbTEXT = new platform::Label(this, 230, 57, 345, 27, "", Font("Arial", 27, kRed), std::nullopt,
                                 platform::TextAlign::Center);
    lbRANK =
        new platform::Label(this, 218, 96, 366, 24, "", score, std::nullopt, platform::TextAlign::Center);
    lbmisSCORE =
        new platform::Label(this, 237, 126, 329, 24, "", score, std::nullopt, platform::TextAlign::Center);
    LBcamSCORE =
        new platform::Label(this, 219, 151, 366, 24, "", score, std::nullopt, platform::TextAlign::Center);
    SBtOK = new platform::Button(this, 733, -2, 66, 28, "OK", Font("MS Sans Serif", 16, kRed), true);
    // Occupies nearly the same spot as SBtOK; the handlers show one or the other, and this one
    // stays hidden until a name has been accepted.
    SBttOK2 = new platform::Button(this, 734, 0, 65, 25, "OK", Font("Arial", 16, kRed), true);
    SHenter = new platform::Label(this, 312, 314, 166, 25, "", Font("Arial", 13, kNavy), kNavy);
    LBenter =
        new platform::Label(this, 336, 318, 109, 16, "Enter your name:", Font("Arial", 13, kYellow), kNavy);
    edIME = new platform::Edit(this, 312, 343, 169, 26, Font("Courier New", 16, kYellow));
    // The score file keeps one byte per character: what it cannot hold is never typed.
    edIME->AcceptOnlyOneByteCharacters();
    platform::ApplyBackground(*edIME, kNavy);
    for (platform::Widget* w : std::initializer_list<platform::Widget*>{SBttOK2, SHenter, LBenter, edIME})
        w->hide();

    SBtOK->OnClick = [this] { SBtOKClick(); };
    SBttOK2->OnClick = [this] { SBttOK2Click(); };
    edIME->OnEnter = [this] { edIMEKeyPress(); };
    // Once per showing: coming back from the hall of fame is no new result page.
    OnActivate = [this] {
        if (activated_) return;
        activated_ = true;
        FormActivate();
    };
    // Clearing the flag on closing lets the next showing run FormActivate again.
    OnClose = [this] { activated_ = false; };
    OnPaint = [this] { FormPaint(); };
    // A click on the page and a close request take the same path, so closing the window cannot
    // skip the score entry or the reset.
    OnClick = [this](int, int) { FormClick(); };
    OnCloseRequest = [this] { FormClick(); };
}

void TF85_KRAJ::FormActivate() {
    Game& game = *screens_.game;
    GameState& s = game.state;
    // Makes the next victory paint load the medals afresh for this result.
    medalsLoaded_ = false;
    ResultPageShown = 1;
    for (platform::Label* l : {lbRANK, lbmisSCORE, LBcamSCORE}) l->hide();
    lbTEXT->setText(ResultText(s.GameResult));
    // An aborted mission keeps the rank and score labels hidden and shows just its text.
    if (s.GameResult > ResultMajorVictory) return;
    lbTEXT->show();
    lbRANK->show();
    // The victory pictures of the United States and Japan are dark behind the rank.
    const bool yellow = s.GameResult != ResultDefeat && (s.PlayerNation == 1 || s.PlayerNation == 4);
    platform::FontSpec f = Font("Arial", 19, yellow ? kYellow : kNavy);
    for (platform::Label* l : {lbRANK, lbmisSCORE, LBcamSCORE}) l->SetFontSpec(f);
    Guarded(screens_, [&] {
        // Outside a campaign the rank comes from this mission and there is one score line.
        if (s.GameType != Campaign) {
            lbRANK->setText(platform::FromLatin1("RANK: " + RankName(game, s.PlayerNation, MissionRank(s))));
            lbmisSCORE->setText(platform::FromLatin1("SCORE: " + std::to_string(s.MissionScore)));
            lbmisSCORE->show();
            LBcamSCORE->hide();
            return;
        }
        // The rank line stays blank until the campaign is finished; until then just the two scores
        // are shown.
        lbRANK->setText("");
        if (s.Campaign.CampaignFinished == 1)
            lbRANK->setText(
                platform::FromLatin1("FINAL RANK: " + RankName(game, s.PlayerNation, CampaignRank(s))));
        lbmisSCORE->setText(platform::FromLatin1("MISSION SCORE: " + std::to_string(s.MissionScore)));
        LBcamSCORE->setText(
            platform::FromLatin1("CURRENT CAMPAIGN SCORE: " + std::to_string(s.Campaign.CampaignScore)));
        lbmisSCORE->show();
        LBcamSCORE->show();
    });
}

void TF85_KRAJ::FormPaint() {
    Game& game = *screens_.game;
    const GameState& s = game.state;
    platform::Canvas& c = GetCanvas();
    // The background is fetched through ScreenPicture at each paint, under the guard because that
    // can fail.
    paintGuard_.Run([&] { c.Draw(0, 0, ScreenPicture(game, BackgroundPath(s, game.globals.Edition))); });
    if (ResultPageShown == 1) {
        const GamePictures* pictures = ActivePictures(screens_);
        // Flags are indexed from 0 and nations from 1, so nation 0 has no flag to draw.
        if (pictures && s.PlayerNation >= 1) pictures->FlagImages.Draw(c, 370, 5, s.PlayerNation - 1);
        if (s.GameResult != ResultAborted) DrawLossTables();
        if (IsVictory(s.GameResult)) {
            // Medals are loaded at the first paint that needs them, so a defeat never loads them
            // here.
            if (!medalsLoaded_) paintGuard_.Run([this] { LoadResultMedals(); });
            // The best result comes first: a major victory is 0 and each lesser one is one higher.
            // Axis nations use a second set starting at kAxisMedals.
            const int medal =
                ResultMajorVictory - s.GameResult + (IsAxisNation(s.PlayerNation) ? kAxisMedals : 0);
            ResultMedalImages.Draw(c, 362, 190, medal);
        }
    }
    DrawFormFrame(c, width(), height());
}

void TF85_KRAJ::LoadResultMedals() {
    LoadMedals(*screens_.game, ResultMedalImages);
    // Set after the load returns, so a load that throws does not leave the list marked as ready.
    medalsLoaded_ = true;
}

// The player's losses go on the left from x 1, the enemy's on the right from x 400, with the
// titles below a common line at y 573.
void TF85_KRAJ::DrawLossTables() {
    const Game& game = *screens_.game;
    platform::Canvas& c = GetCanvas();
    const GamePictures* pictures = ActivePictures(screens_);
    c.SetBrushStyle(platform::BrushStyle::Clear);
    c.SetFont(platform::FontSpec::Points("Arial", ScaledFontSize(game, 9), true));
    ShadowedText(c, 101, 575, "LOST UNITS", kNavy, kRed);
    ShadowedText(c, 500, 575, "DESTROYED ENEMY UNITS", kNavy, kRed);
    DrawLossTable(c, game, pictures, 1, 1);
    DrawLossTable(c, game, pictures, 2, 400);
    c.SetPenColor(kRed);
    c.MoveTo(2, 573);
    c.LineTo(797, 573);
}

// Acts as whichever OK button is current. While the name is being typed, SBtOK is hidden and
// ResultPageShown is still 1, so a click does nothing and the entry stays open.
void TF85_KRAJ::FormClick() {
    if (screens_.game->globals.CurtainShown == 1 && screens_.frontEnd) screens_.frontEnd->CloseCurtain();
    if (!SBtOK->isHidden()) {
        OfferScoreEntry();
        return;
    }
    if (ResultPageShown == 0) LeaveEndScreen();
}

void TF85_KRAJ::SBtOKClick() {
    OfferScoreEntry();
}

void TF85_KRAJ::SBttOK2Click() {
    LeaveEndScreen();
}

void TF85_KRAJ::OfferScoreEntry() {
    Game& game = *screens_.game;
    const GameState& s = game.state;
    PlayClick(screens_);
    // A defeat or an aborted mission is never offered to the score table.
    if (!IsVictory(s.GameResult)) {
        ContinueAfterEnd();
        return;
    }
    bool qualifies = false;
    // A table that cannot be read is reported and the player goes on without an entry.
    Guarded(screens_, [&] {
        // A single game competes with its mission score. A campaign competes with its total, and
        // only once finished; a mission won on the way passes straight on.
        if (s.GameType != Campaign)
            qualifies = ScoreTablePosition(game, s.MissionScore) != 0;
        else
            qualifies =
                s.Campaign.CampaignFinished == 1 && ScoreTablePosition(game, s.Campaign.CampaignScore) != 0;
    });
    if (!qualifies) {
        ContinueAfterEnd();
        return;
    }
    SBtOK->hide();
    edIME->clear();
    edIME->show();
    edIME->setFocus();
    LBenter->show();
    SHenter->show();
    // The caption lies inside SHenter's blue panel, so it must be raised to stay visible.
    LBenter->raise();
}

void TF85_KRAJ::edIMEKeyPress() {
    const std::string name = edIME->Text();
    // A name of blanks only shows as no name in the hall.
    if (name.find_first_not_of(' ') == std::string::npos) return;
    // Exactly 15 characters still pass. A longer name is reported and left in the field for the
    // player to shorten.
    if (name.size() > kMaxNameLength) {
        if (screens_.services.dialogs) screens_.services.dialogs->ShowMessage("Maximum 15 characters");
        return;
    }
    for (platform::Widget* w : std::initializer_list<platform::Widget*>{edIME, lbRANK, LBcamSCORE, lbmisSCORE,
                                                                        lbTEXT, LBenter, SHenter})
        w->hide();
    SBttOK2->show();
    // From here FormPaint draws only the background and frame, and FormClick leads to
    // LeaveEndScreen.
    ResultPageShown = 0;
    repaint();
    Game& game = *screens_.game;
    // Stored before the hall opens and before any reset, since the game type and scores are still
    // needed. If storing fails, the hall is still shown.
    Guarded(screens_, [&] { InsertScore(game, game.state.GameType, name); });
    if (screens_.hallOfFame) {
        screens_.hallOfFame->ScoreTableMode = game.state.GameType;
        screens_.hallOfFame->ShowModal();
    }
}

void TF85_KRAJ::LeaveEndScreen() {
    PlayClick(screens_);
    SBttOK2->hide();
    ContinueAfterEnd();
}

// Passes the scenario's name to the message screen as its caption. The record is not read when
// there is no message screen.
void TF85_KRAJ::SetNextMissionCaption(std::uint16_t slot) {
    if (screens_.message)
        screens_.message->CaptionOverride = ReadScenarioRecord(*screens_.game, slot).Name.str();
}

void TF85_KRAJ::ContinueAfterEnd() {
    Game& game = *screens_.game;
    GameState& s = game.state;
    if (game.globals.CurtainShown == 1 && screens_.frontEnd) screens_.frontEnd->CloseCurtain();
    ResultMedalImages.Clear();
    medalsLoaded_ = false;
    // Taken before ResetGameState, which works on the same state. The game type and campaign
    // fields are read after the reset, so the code counts on it keeping them.
    const bool lost = !IsVictory(s.GameResult);
    ResetGameState(s);
    // A lost or aborted campaign mission ends the campaign: as a Mission it falls into the next
    // line's campaign reset and then skips the announcement below.
    if (s.GameType == Campaign && lost) s.GameType = Mission;
    if (s.GameType == DeathMatch || s.GameType == Mission) ResetCampaignState(s);
    // Undoes the hiding done during score entry. FormActivate shows neither SBtOK nor, for an
    // aborted mission, lbTEXT, so the next showing depends on this.
    lbTEXT->show();
    SBtOK->show();
    if (s.GameType == Campaign) {
        bool announced = Guarded(screens_, [&] {
            // The step moves on before the lookup: after step 3, the mission code of step 4 is
            // fetched.
            ++s.Campaign.CampaignStep;
            s.ScenarioId = CampaignMissionCode(game, s.Campaign.CampaignId, s.Campaign.CampaignStep);
            if (s.Campaign.CampaignFinished == 1) {
                ResetCampaignState(s);
                // Leaves only the lambda. No message is shown, the screens still close below, and
                // ScenarioId decides about the briefing.
                return;
            }
            SetNextMissionCaption(FindScenarioByCode(game, s.ScenarioId));
            s.MessageCode = kNextMissionMessage;
            if (screens_.message) screens_.message->ShowModal();
        });
        // The battle and this screen close before the modal briefing opens, so neither stays up
        // behind it.
        if (screens_.battle) screens_.battle->Close();
        Close();
        // If the lookup or announcement failed, or there is no next mission code, the briefing is
        // skipped.
        if (announced && s.ScenarioId != 0 && screens_.briefing) screens_.briefing->ShowModal();
        return;
    }
    if (screens_.battle) screens_.battle->Close();
    Close();
}

}  // namespace kestrane
