// The mission briefing screen.
#include "frontend/mission_briefing.h"

#include "engine/briefing_setup.h"
#include "engine/tech_centre_rules.h"
#include "frontend/front_end_rules.h"
#include "frontend/mission_picture.h"
#include "platform/widget.h"
#include "screens/screen_common.h"
#include "screens/screen_interfaces.h"
#include "state/briefing_texts.h"
#include "state/objective_text.h"
#include "state/resets.h"
#include "state/restriction_texts.h"
#include "state/screen_services.h"

namespace kestrane {

namespace {

// Shows the mission's goals, thresholds, restrictions and points, and decides where the player
// goes next. Activation chooses between filling the labels and setting up a new mission, according
// to LoadedGame, GVREME and MissionInitialised in the shared game state. The outcome of a set-up
// is kept in setUpFailed_, which CloseBriefing reads to lead either to the battle or back to the
// menu. Painting is separate: it reads the same state and draws the background, flag, emblem and
// campaign medals.
std::string PointsText(int points) {
    return std::to_string(points) + " PP";
}

const platform::Color kYellow(255, 255, 0), kRed(255, 0, 0), kBlue(0, 0, 255), kGrey(128, 128, 128);
// The same codes that the main menu's buttons pass to StartNewGame; they are compared with
// GameState::GameType.
constexpr std::uint8_t kDeathMatch = 1, kMission = 2, kCampaign = 3;
constexpr std::uint8_t kJapan = 4;

platform::FontSpec Font(const char* name, int pixels, bool bold, platform::Color colour,
                        bool underline = false) {
    platform::FontSpec f = platform::FontSpec::Pixels(name, pixels, bold);
    f.Color = colour;
    f.Underline = underline;
    return f;
}

}  // namespace

// Creates the controls with their fixed captions; texts that depend on the mission stay empty
// until ShowBriefingInfo or FormActivate fills them. The form is built once and reused for later
// missions, so nothing about a mission may be settled here.
TF08_UVOD::TF08_UVOD(Screens& screens) : Form(800, 600), screens_(screens), paintGuard_(screens, *this) {
    SetBorderless(true);
    SetColor(kGrey);
    // Makes an empty label at a fixed place; a null hint leaves it without a tooltip.
    auto label = [this](int left, int top, int width, int height, platform::FontSpec font, const char* hint) {
        auto* l = new platform::Label(this, left, top, width, height, "", font);
        if (hint) l->setToolTip(hint);
        l->OnClick = [] {};  // a click on a label is not a click on the screen
        return l;
    };
    const char* victoryHint = "VICTORY CONDITIONS FOR CURRENT MISSION";
    const char* restrictionHint = "RESTRICTION FOR PURCHASING NEW UNITS";
    LbIMEkamp = label(21, 13, 240, 24, Font("Arial", 19, false, platform::colors::Black),
                      "NAME OF THE CURRENT CAMPAIGN");
    IMzastava = label(21, 40, 52, 33, Font("Arial", 15, true, kYellow), "PLAYER SIDE");
    lbKSC = label(21, 124, 250, 16, Font("Arial", 12, true, kRed),
                  "SALDO OF ALL PREVIOUS MISSION SCORES IN CURRENT CAMPAIGN");
    LBvreme = label(21, 141, 200, 16, Font("Arial", 12, true, kRed), nullptr);
    LBtxSCEN = label(276, 14, 200, 16, Font("Arial", 13, true, platform::colors::Black), nullptr);
    LbIMEsc = label(275, 28, 245, 20, Font("Arial", 16, true, kRed), "NAME OF THE CURRENT MISSION");
    LBtextOBJ1 = label(276, 65, 200, 16, Font("Arial", 13, true, platform::colors::Black), "MISSION GOAL ");
    lbCILJ1 = label(275, 81, 520, 18, Font("Arial", 15, true, kRed, true), "MISSION GOAL ");
    LBtextOBJ2 = label(317, 91, 200, 16, Font("Arial", 13, true, platform::colors::Black), nullptr);
    lbCILJ2 = label(316, 107, 480, 16, Font("Arial", 13, true, kRed, true), nullptr);
    Label1 = label(525, 16, 118, 16, Font("Arial", 13, true, kBlue), victoryHint);
    Label2 = label(526, 39, 118, 16, Font("Arial", 13, true, kBlue), victoryHint);
    Label3 = label(526, 61, 118, 16, Font("Arial", 13, true, kBlue), victoryHint);
    lbT1 = label(644, 16, 150, 16, Font("Arial", 13, true, kRed), victoryHint);
    lbT2 = label(645, 39, 150, 16, Font("Arial", 13, true, kRed), victoryHint);
    lbT3 = label(645, 61, 150, 16, Font("Arial", 13, true, kRed), victoryHint);
    lbTXrest = label(276, 123, 200, 16, Font("Arial", 13, true, platform::colors::Black), restrictionHint);
    lbREST1 = label(277, 138, 400, 16, Font("Arial", 13, true, kRed, true), restrictionHint);
    lbREST2 = label(277, 151, 400, 16, Font("Arial", 13, true, kRed, true), restrictionHint);
    Label20 = label(276, 176, 145, 16, Font("Arial", 13, true, platform::colors::Black),
                    "NUMBER OF PRODUCTION POINTS");
    lbPP = label(424, 176, 150, 16, Font("MS Sans Serif", 13, true, kRed), nullptr);
    LBLEVtext = label(276, 235, 55, 16, Font("Arial", 13, true, platform::colors::Black), "Level");
    lbLEV = label(331, 235, 150, 16, Font("MS Sans Serif", 13, true, kRed), nullptr);
    LBtxSCEN->SetText("MISSION:");
    Label1->SetText("MAJOR VICTORY");
    Label2->SetText("VICTORY");
    Label3->SetText("MINOR VICTORY");
    lbTXrest->SetText("RESTRICTION:");
    Label20->SetText("PRODUCTION POINTS:");
    LBLEVtext->SetText("LEVEL:");

    SBTproduct = new platform::Button(this, 680, 504, 105, 25, "Production", Font("Arial", 13, true, kRed));
    SBTproduct->setToolTip("PURCHASE NEW UNITS");
    SBTok = new platform::Button(this, 680, 546, 105, 33, "OK", Font("Arial", 16, true, kRed));
    SBTok->setToolTip("TO THE GAME WINDOW");
    sbtTUTOR =
        new platform::Button(this, 680, 428, 105, 38, "TUTORIAL", Font("Arial", 15, true, kYellow), true);
    sbtTUTOR->hide();  // nothing shows it

    SBTok->OnClick = [this] { CloseBriefing(); };
    SBTproduct->OnClick = [this] { SBTproductClick(); };
    sbtTUTOR->OnClick = [this] {
        PlayClick(screens_);
        if (screens_.frontEnd) screens_.frontEnd->ShowTutorial();
    };
    // A click on the free area of the form does the same as OK.
    OnClick = [this](int, int) { CloseBriefing(); };
    // A close request is ignored: OK and Production lead on and nothing here leads back.
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
}

// Chooses one of four cases, tested in this order: a loaded game, a mission already under way, a
// new mission to set up, and a return to a mission that is set up but not begun. The order
// matters, because a loaded game may also have a turn number above 0.
void TF08_UVOD::FormActivate() {
    Game& game = *screens_.game;
    GameState& s = game.state;
    platform::Canvas& c = GetCanvas();
    c.SetFont(Font("Arial", 15, true, kYellow));
    c.SetBrushStyle(platform::BrushStyle::Clear);
    // Drawn straight onto the canvas before the work below, so that the text is there while a new
    // mission is being set up.
    c.TextOut(350, 290, "L O A D I N G");
    s.GameOver = 0;
    if (game.screen) game.screen->SetHqEnabled(true);
    // A single mission belongs to no campaign, so the name label is hidden; the two lines below
    // fill it for the other types.
    LbIMEkamp->setVisible(s.GameType != kMission);
    if (s.GameType == kDeathMatch) LbIMEkamp->SetText("DEATH MATCH");
    if (s.GameType == kCampaign) LbIMEkamp->SetText(s.Campaign.Name.str());
    if (s.LoadedGame == 1) {
        // CloseBriefing tests this flag before LoadedGame, so a value left from an earlier mission
        // would send the loaded game back to the menu.
        setUpFailed_ = false;
        SBTproduct->hide();
        ShowBriefingInfo();
        return;
    }
    // Undoes the hiding done for a loaded game or a failed set-up; SetUpNewMission hides the
    // button again if it fails.
    SBTproduct->show();
    if (s.GVREME > 0) {
        ShowBriefingInfo();
        return;
    }
    // Once the mission is initialised the other labels are still right, and running the set-up
    // again would repeat its work on the forces.
    if (s.MissionInitialised == 0)
        SetUpNewMission();
    else if (!setUpFailed_)
        lbPP->SetText(PointsText(s.PlayerMoney));  // what a purchase from here has left
}

// Works in two guarded steps, scenario first and forces second. The scenario step can fail in two
// ways: the guard reports failure, or the load returns false through mapRead.
void TF08_UVOD::SetUpNewMission() {
    Game& game = *screens_.game;
    setUpFailed_ = false;
    bool mapRead = true;
    const bool loaded = Guarded(screens_, [&] { mapRead = LoadBriefingScenario(game); });
    // Filled even when mapRead is false, so the player still sees which mission could not be set
    // up.
    if (loaded) ShowBriefingInfo();
    // The order of the tests matters: || stops at the first failure, so forces are set up only for
    // a scenario that was loaded and whose map was read.
    setUpFailed_ = !loaded || !mapRead || !Guarded(screens_, [&] { SetUpBriefingForces(game); });
    // A mission that could not be set up is not offered for purchases or play.
    if (setUpFailed_) SBTproduct->hide();
}

// Copies the state into the labels and changes no game state, so it can be repeated at any
// activation.
void TF08_UVOD::ShowBriefingInfo() {
    const GameState& s = screens_.game->state;
    LbIMEsc->SetText(s.CurrentScenario.Name.str());
    const std::string second = ObjectiveText(s, 2);
    // The number appears only when there is a second objective; with one, the caption is plain
    // "OBJECTIVE: " and the second pair of labels is emptied of earlier text.
    LBtextOBJ1->SetText(second.empty() ? "OBJECTIVE: " : "OBJECTIVE 1: ");
    LBtextOBJ2->SetText(second.empty() ? "" : "OBJECTIVE 2: ");
    lbCILJ1->SetText(ObjectiveText(s, 1));
    lbCILJ2->SetText(second);
    // All three victory thresholds come from record 1, and the unit behind them from its Kind; the
    // second objective adds none here.
    const MissionObjectiveRecord& o = s.MissionObjectives[1];
    const std::string unit = ThresholdUnit(o.Kind);
    // Set again at each call, since the player's nation can differ from one mission to the next.
    const platform::FontSpec thresholdFont =
        Font("Arial", 13, true, s.PlayerNation == kJapan ? kYellow : kRed);
    const std::uint8_t thresholds[] = {o.Threshold1, o.Threshold2, o.Threshold3};
    platform::Label* labels[] = {lbT1, lbT2, lbT3};
    for (int i = 0; i < 3; ++i) {
        // std::to_string promotes the byte to int, so a threshold of 65 reads "65" and not a
        // letter.
        labels[i]->SetText(std::to_string(thresholds[i]) + unit);
        labels[i]->SetFontSpec(thresholdFont);
    }
    // Turn 0, before play has begun, is shown as the first: 0 and 1 both give "1. TURN", and 7
    // gives "7. TURN".
    LBvreme->SetText(s.GVREME == 0 ? "1. TURN" : std::to_string(s.GVREME) + ". TURN");
    const auto restriction = RestrictionTexts(s, s.CurrentScenario.Restriction);
    lbREST1->SetText(restriction.Line1);
    lbREST2->SetText(restriction.Line2);
    lbPP->SetText(PointsText(s.PlayerMoney));
    lbLEV->SetText(DifficultyName(s.Difficulty));
    lbKSC->setVisible(s.GameType == kCampaign);
    if (s.GameType == kCampaign)
        lbKSC->SetText("Current Campaign Score: " + std::to_string(s.Campaign.CampaignScore));
}

void TF08_UVOD::FormPaint() {
    platform::Canvas& c = GetCanvas();
    // Each picture on its own, so that one missing leaves the others.
    const Game& game = *screens_.game;
    const GameState& s = game.state;
    const std::uint8_t edition = game.globals.Edition;
    const std::string background = BriefingBackgroundName(s.PlayerNation);
    paintGuard_.Run([&] {
        // An empty name means there is no background for this nation, and the picture is skipped.
        if (!background.empty()) c.Draw(0, 0, ScreenPicture(game, MenuPicturePath(edition, background)));
    });
    paintGuard_.Run([&] {
        // The nation counts from 1 and the flag cells from 0, so nation 4 takes cell 3. Without
        // active pictures the label keeps what it had.
        if (GamePictures* pictures = ActivePictures(screens_))
            IMzastava->SetPicture(pictures->FlagImages.Cell(s.PlayerNation - 1));
        // The four numbers are the left, top, right and bottom edges: the emblem is fitted into 62
        // by 45 pixels.
        c.StretchDraw(
            16, 80, 78, 125,
            platform::WithCornerTransparent(ScreenPicture(game, MenuPicturePath(edition, "\\ZNAK.BMP"))));
    });
    paintGuard_.Run([&] {
        if (s.GameType == kCampaign) DrawCampaignMedals();
    });
    DrawFormFrame(c, width(), height());
}

// Draws a small medal for each campaign mission with a result from 1 to 3, in a grid of three rows
// of five. It runs inside the paint guard of FormPaint.
void TF08_UVOD::DrawCampaignMedals() {
    const Game& game = *screens_.game;
    ScreenPicture(game, "\\BMP\\bmPOM1.BMP");  // the cut buffer of the picture set
    const platform::Picture sheet = ScreenPicture(game, "\\BMP\\MR_MED.BMP");
    platform::PictureList medals(70, 100, true);
    // Cells of 70 by 100 lie 71 and 101 pixels apart in the sheet. They are appended row by row,
    // so the upper row becomes cells 0 to 2.
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 3; ++i) medals.AppendCut(sheet, 71 * i, 101 * r);
    platform::Bitmap work(70, 100, platform::colors::White);
    platform::Canvas& c = GetCanvas();
    for (int k = 1; k <= 15; ++k) {
        const std::uint8_t result = game.state.Campaign.Missions[k].Result;
        if (result < 1 || result > 3) continue;
        // Mission 7 gives i = 6 % 5 + 1 = 2 and j = 6 / 5 + 1 = 2, hence left = 37 + 24 = 61 and
        // top = 160 + 33 = 193.
        const int i = (k - 1) % 5 + 1, j = (k - 1) / 5 + 1;
        work.GetCanvas().SetBrushColor(platform::colors::White);
        work.GetCanvas().SetBrushStyle(platform::BrushStyle::Solid);
        // The bitmap is reused, so without this fill any pixel a medal leaves unpainted would
        // still show the one before.
        work.GetCanvas().FillRect(0, 0, 70, 100);
        // Reverses the order: result 3 takes cell 0, result 2 cell 1 and result 1 cell 2.
        medals.Draw(work.GetCanvas(), 0, 0, 3 - result);
        const int left = 37 + 24 * (i - 1), top = 160 + 33 * (j - 1);
        c.StretchDraw(left, top, left + 22, top + 31, work.Image());
    }
}

// Leaves the briefing by one of three ways: back to the menu after a failed set-up, through the
// mission picture into the battle before the first turn, or back to a battle that is already
// running or was just loaded.
void TF08_UVOD::CloseBriefing() {
    PlayClick(screens_);
    GameState& s = screens_.game->state;
    if (screens_.message && screens_.message->IsShowing()) screens_.message->Close();
    // Must come before the battle is shown, since the state behind it is incomplete.
    if (setUpFailed_) {
        LeaveFailedMission();
        return;
    }
    if (s.GVREME == 0) {
        // Modal, so the battle is shown after the player has closed the picture.
        if (screens_.missionPicture) screens_.missionPicture->ShowModal();
        ShowBattle();
    }
    Close();
    // Asking again costs nothing: ShowBattle does nothing while the battle is showing.
    if (s.GVREME == 0) ShowBattle();
    if (s.LoadedGame == 1) {
        // Cleared so that the next activation treats the game as an ordinary one and offers
        // Production again.
        s.LoadedGame = 0;
        ShowBattle();
    }
}

// Back to the menu as from an abandoned mission: nothing of the half set-up mission is left
// for the next game, new or loaded, to trip over.
void TF08_UVOD::LeaveFailedMission() {
    Game& game = *screens_.game;
    setUpFailed_ = false;
    Close();
    ResetGameState(game.state);
    ResetCampaignState(game.state);
    // The curtain was raised when the new game was started from the menu; CloseCurtain also clears
    // the flag.
    if (game.globals.CurtainShown == 1 && screens_.frontEnd) screens_.frontEnd->CloseCurtain();
}

// May be called repeatedly: it acts only when the battle screen exists and is not showing yet.
void TF08_UVOD::ShowBattle() {
    if (screens_.battle && !screens_.battle->IsShowing()) screens_.battle->ShowModeless();
}

// The briefing closes first; when it is activated again before the first turn, FormActivate
// refreshes the points.
void TF08_UVOD::SBTproductClick() {
    PlayClick(screens_);
    Close();
    if (screens_.purchase) screens_.purchase->ShowModeless();
}

}  // namespace kestrane
