// Unit purchase screen: layout, the grid's cells, the buttons and the three ways out of FINISH.
#include "ingame/unit_purchase.h"

#include "drawing/game_pictures.h"
#include "drawing/palette.h"
#include "ingame/headquarters.h"
#include "ingame/in_game_common.h"
#include "platform/widget.h"
#include "screens/screen_common.h"
#include "state/briefing_texts.h"
#include "state/restriction_texts.h"
#include "state/tech_bonus.h"
#include "state/unit_classes.h"

namespace kestrane {

namespace {

// Lets the player put together a list of units and turns it into real units on FINISH. Each BUY or
// REMOVE goes through ChangePurchase with the player's money and list_; units are created later,
// when BTfinishClick passes list_ to CreatePurchasedUnits. The flag open_ marks a visit: FormShow
// starts it with an empty list, and closing the form ends it. FINISH and the close box share one
// handler, which keeps the form open while the player has no live unit.
constexpr int kButtonSound = 253, kChangeSound = 254;
const platform::Color kGray(128, 128, 128);
// Built once at start-up: the eight widths for picture, name and figures, then resize adds columns
// of 42 pixels for the pictures of bought units.
const std::vector<int> kColumnWidths = [] {
    std::vector<int> w = {120, 120, 35, 52, 40, 40, 40, 40};
    w.resize(FirstPictureColumn + PurchasePictureColumns, 42);
    return w;
}();
// Indexed by column; the picture column 0 has no heading.
constexpr const char* kHeaders[8] = {"", "Type", "Fire", "Armor", "Speed", "Range", "Sonar", "Price"};

platform::FontSpec Font(const char* name, int pixels, bool bold, platform::Color color) {
    platform::FontSpec f = platform::FontSpec::Pixels(name, pixels, bold);
    f.Color = color;
    return f;
}

}  // namespace

TF6_KUPI::TF6_KUPI(Screens& screens) : PurchaseScreen(800, 600), screens_(screens) {
    SetBorderless(true);
    SetColor(kSilver);
    new platform::Label(this, 80, 15, 300, 24, "Unit Production",
                        Font("Courier New", 19, true, platform::colors::Black));
    DG1 = new platform::DrawGrid(this, 4, 42, 794, 335);
    DG1->setToolTip("CLICK ANY ROW TO SELECT UNIT FOR PURCHASING");
    DG1->SetColors(kGray, kNavy);
    DG1->SetColumnWidths(kColumnWidths);
    // One row more than the units on offer, for the header.
    DG1->SetRows(PurchaseRows + 1, 42, 20);
    DG1->OnDrawCell = [this](platform::Canvas& c, int col, int row, bool) {
        paintGuard_.Run([&] { DG1DrawCell(c, col, row); });
    };
    const char* pointsHint = "CURRENT AMOUNT OF PRODUCTION POINTS";
    auto* label2 = new platform::Label(
        this, 9, 387, 165, 18, "PRODUCTION POINTS:", Font("Courier New", 15, true, platform::colors::Black));
    label2->setToolTip(pointsHint);
    LbLOVA = new platform::Label(this, 176, 386, 80, 20, "", Font("Courier New", 16, true, kRed));
    LbLOVA->setToolTip(pointsHint);
    btKUPI = new platform::Button(this, 260, 407, 95, 33, "BUY UNIT",
                                  Font("Arial", 12, true, platform::colors::Black));
    btKUPI->setToolTip("PURCHASE SELECTED UNIT");
    // Buying and removing differ just in the mode passed on, so both refresh the money and the
    // grid in the same way.
    btKUPI->OnClick = [this] { ChangeSelected(BuyUnit); };
    btVRATI = new platform::Button(this, 357, 407, 95, 33, "REMOVE UNIT",
                                   Font("Arial", 12, true, platform::colors::Black));
    btVRATI->setToolTip("REMOVE SELECTED UNIT FROM THE LIST");
    btVRATI->OnClick = [this] { ChangeSelected(RemoveUnit); };
    new platform::Label(this, 518, 388, 120, 17,
                        "RESTRICTION:", Font("Courier New", 13, true, platform::colors::Black));
    lbREST1 = new platform::Label(this, 518, 407, 280, 17, "", Font("Courier New", 13, true, kRed));
    lbREST2 = new platform::Label(this, 518, 428, 280, 17, "", Font("Courier New", 13, true, kRed));
    for (auto* l : {lbREST1, lbREST2}) l->setToolTip("Types of purchase restrictions in current mission");
    BTfinish = new platform::Button(this, 632, 563, 164, 25, "FINISH",
                                    Font("Arial", 12, true, platform::colors::Black));
    BTfinish->setToolTip("FINISH PURCHASING AND BACK TO BATTLE");
    BTfinish->OnClick = [this] { Guarded(screens_, [this] { BTfinishClick(); }); };

    // A fresh list at each opening; the message boxes of the rules return to the same list.
    OnActivate = [this] {
        if (!open_) FormShow();
    };
    OnClose = [this] { open_ = false; };
    // FINISH is the only way out: a visit never ends with the points spent and nothing made.
    OnCloseRequest = [this] { Guarded(screens_, [this] { BTfinishClick(); }); };
    OnPaint = [this] { paintGuard_.Run([this] { FormPaint(); }); };
}

void TF6_KUPI::FormShow() {
    // Set first, so that the activation after a message box finds the visit open and does not
    // empty the list.
    open_ = true;
    const GameState& s = screens_.game->state;
    list_.Clear();
    DG1->SetRows(PurchaseRows + 1, 42, 20);
    DG1->ScrollTo(0, 0);
    DG1->SetRow(1);
    auto lines = RestrictionTexts(s, s.CurrentScenario.Restriction);
    // The labels stop at the form's right edge: a note alone on the second line that is too wide
    // (the free hunts') is broken over both, and what is still too wide takes a smaller face.
    const platform::FontSpec font = Font("Courier New", 13, true, kRed);
    const int room = lbREST1->width();
    // Splits just when the first line is free; two separate restrictions are never run together.
    if (lines.Line1.empty() && platform::TextAdvance(font, lines.Line2) > room) {
        const std::size_t mid = lines.Line2.size() / 2;
        std::size_t cut = lines.Line2.rfind(' ', mid);
        // Picks the space nearest the middle, the earlier one on a tie. In "AAAA BBBB CCCCCC" the
        // middle is 8 and the spaces are at 4 and 9, so the cut falls at 9. The test for npos
        // comes before the subtraction, which would wrap without it.
        if (const std::size_t after = lines.Line2.find(' ', mid);
            after != std::string::npos && (cut == std::string::npos || after - mid < mid - cut))
            cut = after;
        // A text without a space stays on the second line and can just be shrunk.
        if (cut != std::string::npos) {
            // The first half must be taken before the second line is overwritten. The + 1 drops
            // the space itself.
            lines.Line1 = lines.Line2.substr(0, cut);
            lines.Line2 = lines.Line2.substr(cut + 1);
        }
    }
    // Each line is fitted separately, after the split, so a short half keeps the full size.
    lbREST1->SetFontSpec(FittedFont(font, lines.Line1, room));
    lbREST2->SetFontSpec(FittedFont(font, lines.Line2, room));
    lbREST1->SetText(lines.Line1);
    lbREST2->SetText(lines.Line2);
    LbLOVA->SetText(std::to_string(s.PlayerMoney));
}

void TF6_KUPI::FormPaint() {
    const Game& game = *screens_.game;
    platform::Canvas& c = GetCanvas();
    BTfinish->SetCaption("FINISH");
    paintGuard_.Run([&] { c.Draw(1, 368, ScreenPicture(game, MenuPicturePath(game, "KRATKITIRP.jpg"))); });
    // The flag images count from 0 and nations from 1. Without loaded pictures the flag is left
    // out.
    if (GamePictures* pictures = ActivePictures(screens_))
        pictures->FlagImages.Draw(c, 7, 6, game.state.PlayerNation - 1);
    DrawFormFrame(c, width(), height());
}

void TF6_KUPI::DG1DrawCell(platform::Canvas& c, int col, int row) {
    const GameState& s = screens_.game->state;
    c.SetBrushStyle(platform::BrushStyle::Clear);
    c.SetFont(Font("Arial", 12, false, kYellow));
    if (row == 0) {
        // The check keeps col inside kHeaders; the columns of bought units have no heading.
        if (col >= 1 && col <= 7) c.TextOut(1, 0, kHeaders[col]);
        c.SetBrushStyle(platform::BrushStyle::Solid);
        return;
    }
    c.SetPenColor(kNavy);
    c.MoveTo(0, 32);
    c.LineTo(120, 32);
    // ChangeSelected maps its row with the same function, so the unit drawn in a row is the one
    // bought from it.
    const int cls = PurchaseRowClass(row);
    const UnitClassRecord& k = s.UnitClassTable[cls];
    GamePictures* pictures = ActivePictures(screens_);
    switch (col) {
        case 0:
            if (pictures != nullptr) {
                pictures->LargeUnitImages.Draw(c, 0, 0, ClassPictureIndex(cls));
                pictures->UnitIconImages.Draw(c, 2, 2, k.IconIndex);
            }
            break;
        case 1:
            c.TextOut(1, 3, k.Name.str());
            break;
        case 2:
            DrawStatBoxes(c, col, k.DefaultFire, GetTechBonus(s, 1, cls, BonusFire));
            break;
        case 3:
            DrawStatBoxes(c, col, k.Armor, GetTechBonus(s, 1, cls, BonusArmour));
            break;
        case 4:
            DrawStatBoxes(c, col, k.Speed, GetTechBonus(s, 1, cls, BonusSpeed));
            break;
        case 5:
            DrawStatBoxes(c, col, k.RangeClass, GetTechBonus(s, 1, cls, BonusRadar));
            break;
        case 6:
            // Classes without sonar leave the cell blank.
            if (s.SonarClasses.test(static_cast<std::size_t>(cls))) c.TextOut(1, 4, "YES");
            break;
        case 7:
            c.TextOut(10, 4, std::to_string(k.Price));
            break;
        default:
            // The remaining columns show the units bought so far, one picture per cell; NoPicture
            // marks an empty place.
            if (const std::uint16_t p = list_.PictureAt(row, col); p != NoPicture && pictures != nullptr)
                pictures->PlayerUnitImages.Draw(c, 0, 0, p);
            break;
    }
    c.SetBrushStyle(platform::BrushStyle::Solid);
}

// Writes the value, with "+bonus" if there is one, above a row of small boxes. Column must be 2 to
// 5, since col - 2 indexes the four colours.
void TF6_KUPI::DrawStatBoxes(platform::Canvas& c, int col, int value, int bonus) {
    static const platform::Color kColors[4] = {kSilver, kRed, kBlue, kAqua};  // fire, armour, speed, range
    const platform::Color color = kColors[col - 2];
    const int size = col == 5 ? 3 : 2;
    // A fire value above 10 is packed closer to suit the 35 pixel column: for 11 the last box
    // starts at 2 + 10 * 3 = 32, where a gap of 2 would put it at 42.
    const int gap = col == 2 && value > 10 ? 1 : 2;
    c.SetFont(Font("Arial", 12, true, kYellow));
    c.TextOut(2, 4, bonus > 0 ? std::to_string(value) + "+" + std::to_string(bonus) : std::to_string(value));
    // A value of zero draws no boxes, even when there is a bonus.
    if (value <= 0) return;
    c.SetBrushStyle(platform::BrushStyle::Solid);
    auto box = [&](int k) { return 2 + k * (size + gap); };
    c.SetBrushColor(color);
    for (int k = 0; k < value; ++k) c.FillRect(box(k), 21, box(k) + size + 1, 25 + size);
    c.SetPenColor(color);
    c.SetBrushColor(kYellow);
    // Bonus boxes carry on where the value stopped, yellow with a coloured edge. For speed 6 + 2,
    // boxes 0 to 5 are solid, and 6 and 7, at x = 26 and 30, are the bonus.
    for (int k = value; k < value + bonus; ++k) c.Rectangle(box(k), 21, box(k) + size + 1, 25 + size);
}

void TF6_KUPI::ChangeSelected(int mode) {
    PlayEffect(screens_, kChangeSound);
    GameState& s = screens_.game->state;
    const PurchaseResult r = ChangePurchase(s, s.PlayerMoney, list_, PurchaseRowClass(DG1->Row()), mode);
    // Money and grid are refreshed before a message opens, so the screen behind it already shows
    // the outcome.
    LbLOVA->SetText(std::to_string(s.PlayerMoney));
    DG1->Redraw();
    if (r.Outcome == PurchaseOutcome::MessageDialog) ShowGameMessage(screens_, r.MessageCode);
    if (r.Outcome == PurchaseOutcome::ClassLimit) ShowPlainMessage(screens_, ClassLimitText);
}

void TF6_KUPI::BTfinishClick() {
    PlayEffect(screens_, kButtonSound);
    Game& game = *screens_.game;
    BTfinish->SetCaption("GENERATING NAMES...");
    // Paints the button at once, because the work below keeps the handler busy and a normal update
    // would wait until it is over.
    BTfinish->repaint();
    const CreatedPurchase made = CreatePurchasedUnits(game, list_);
    // Emptied once the units exist; if the form stays open, a second FINISH does not create them
    // again.
    list_.Clear();
    BTfinish->SetCaption("FINISH");
    LbLOVA->SetText(std::to_string(game.state.PlayerMoney));
    if (made.DeploymentStarted) StartBattleDeploymentPrompt(screens_);
    // Asks for a live unit of any origin, not for a purchase: a player who already has units may
    // finish with an empty list.
    if (!PlayerHasLiveUnit(game.state)) {
        DG1->Redraw();
        ShowPlainMessage(screens_, NothingBoughtText);
        return;
    }
    Close();
    // With GVREME at 0 or a loaded game the way leads on to the objective. Otherwise the
    // headquarters opens, provided Tag is 100 and it is not already showing; in the remaining
    // cases the form just closes.
    if (game.state.GVREME == 0 || game.state.LoadedGame != 0) {
        if (screens_.frontEnd != nullptr) screens_.frontEnd->ShowObjective();
    } else if (Tag == 100 && screens_.hq != nullptr && !screens_.hq->IsShowing()) {
        screens_.hq->ShowModeless();
    }
}

}  // namespace kestrane
