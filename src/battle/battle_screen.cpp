// TForm1: the battle screen's window: layout, creation, activation (the battle set-up of a new
// or loaded mission), paint, the deployment prompt, the buttons, Alt+F4, closing, and the
// screen services of the form (log, banner, buttons, labels, dialogs, end of the mission).
#include "battle/battle_screen.h"

#include "battle/map_orders.h"
#include "battle/screen_links.h"
#include "battle/unit_panels.h"
#include "common/errors.h"
#include "drawing/cell_drawing.h"
#include "drawing/map_view.h"
#include "engine/turn_sequence.h"
#include "engine/zone_lanes.h"
#include "screens/screen_common.h"
#include "state/unit_classes.h"
#include "state/unit_creation.h"

namespace kestrane {

namespace {
using platform::FontSpec;

const platform::Color kGray(128, 128, 128);
const platform::Color kSilver(192, 192, 192);
const platform::Color kNavy(0, 0, 128);

FontSpec Font(const char* name, int pixels, bool bold, platform::Color color = platform::colors::Black) {
    FontSpec f = FontSpec::Pixels(name, pixels, bold);
    f.Color = color;
    return f;
}

void Hint(platform::Widget* w, const char* hint) {
    w->setToolTip(platform::FromLatin1(hint));
}

// The labels of the control panel size themselves to their text, as the class library's
// labels do; a right-justified one keeps its right edge.
void FitToText(platform::Label* label) {
    const int width = label->TextWidth() + 2;
    const bool right = label->RightAligned();
    const platform::Rect g = label->geometry();
    label->setGeometry(right ? g.right() + 1 - width : g.left(), g.top(), width, g.height());
}

// An edge strip or a scroll panel: where the mouse scrolls the map instead of stopping it.
constexpr const char* kScrollArea = "scrollArea";

// The mission was left (the program's exit) while an action waited for a fire target: the
// action is dropped with it, back to the handler that started it. Not an error to report.
struct ActionLeftWithTheMission {};
}  // namespace

TForm1::TForm1(Screens& screens)
    : BattleScreen(1024, 768, screens),
      screens_(screens),
      T1SKROL_(30, false, [this] { Guarded([this] { T1SKROLTimer(); }); }),
      Tblink_(300, true, [this] { Guarded([this] { TblinkTimer(); }); }),
      TMavion_(10, true, [this] { Guarded([this] { TMavionTimer(); }); }) {
    SetColor(kGray);
    SetBorderless(true);
    setFont(Font("Courier New", 12, false).ToQFont());
    BuildControls();
    OnActivate = [this] { Guarded([this] { FormActivate(); }); };
    OnPaint = [this] { paintGuard_.Run([this] { FormPaint(); }); };
    OnClose = [this] { FormClose(); };
    OnKeyDown = [this](int key, platform::KeyModifiers shift) { FormKeyDown(key, shift); };
    OnKeyState = [this](int key, bool down) {
        if (key == platform::KeyF4) f4Held_ = down;
    };
    OnMouseOver = [this](const platform::Widget* under) { MouseOver(under); };
    // What a desktop makes of Alt+F4 (or the close box) is Alt+F4.
    OnCloseRequest = [this] { ExitWithoutSaving(); };
    FormCreate();
}

// Defined here, where UnitPanels is a complete type, as destroying the object held by panels_
// requires.
TForm1::~TForm1() = default;

template <typename F>
void TForm1::Guarded(F&& handler) {
    try {
        handler();
    } catch (const DataFileError& e) {
        dialogs_.ShowMessage(e.what(), "", platform::MessageIcon::Error);
    } catch (const RangeCheckError& e) {
        dialogs_.ShowMessage(e.what(), "", platform::MessageIcon::Error);
    } catch (const ActionLeftWithTheMission&) {
    }
}

// Looks up the entry for the running edition; an Edition of 3 or more is outside the table and
// gives 0, which callers treat as the feature being off.
std::uint8_t TForm1::EditionEntry(const std::array<std::uint8_t, 3>& table) const {
    const std::uint8_t e = game_.globals.Edition;
    return e < table.size() ? table[e] : 0;
}

// ---- Layout ------------------------------------------------------------------------------

void TForm1::BuildControls() {
    // Paint boxes first: they lie under the windowed controls, as the map view's edge strips
    // lie under the map view.
    c_.PBAVION = new platform::PaintBox(this, 758, 208, 195, 255);
    platform::FillPicture(c_.PBAVION->Image(), kGray);  // the form's gray shows behind the rows
    c_.PBAVION->hide();
    c_.PBAVION->OnMouseDown = [this](const platform::MouseEventInfo& e) {
        Guarded([&] { PBAVIONMouseDown(e); });
    };
    panels_ = std::make_unique<UnitPanels>(*this, Graphics(), screens_);
    platform::PaintBox* strips[4];
    const int rects[4][4] = {{0, 0, 4, 764}, {4, 0, 1016, 4}, {4, 764, 1016, 4}, {1020, 0, 4, 764}};
    const int directions[4] = {ScrollWest, ScrollNorth, ScrollSouth, ScrollEast};
    for (int i = 0; i < 4; ++i) {
        strips[i] = new platform::PaintBox(this, rects[i][0], rects[i][1], rects[i][2], rects[i][3]);
        platform::SetTranslucentBackground(*strips[i]);
        platform::FillPicture(strips[i]->Image(), kGray);
        platform::SetCursor(
            *strips[i], i == 0 || i == 3 ? platform::Cursor::SizeHorizontal : platform::Cursor::SizeVertical);
        platform::SetMark(*strips[i], kScrollArea);
        strips[i]->stackUnder(&MapView());
        const int d = directions[i];
        strips[i]->OnMouseMove = [this, d](const platform::MouseEventInfo&) { EdgeStripMove(d); };
    }
    c_.Plevi = strips[0];
    c_.Pgore = strips[1];
    c_.Pdole = strips[2];
    c_.Pdesni = strips[3];
    platform::SetCursor(MapView(), platform::Cursor::Arrow);
    MapView().OnMouseDown = [this](const platform::MouseEventInfo& e) { Guarded([&] { EKRMouseDown(e); }); };
    MapView().OnMouseMove = [this](const platform::MouseEventInfo& e) { Guarded([&] { EKRMouseMove(e); }); };
    MapView().OnMouseUp = [this](const platform::MouseEventInfo& e) { Guarded([&] { EKRMouseUp(e); }); };
    platform::SetCursor(MiniMap(), platform::Cursor::Cross);
    MiniMap().OnMouseDown = [this](const platform::MouseEventInfo& e) {
        Guarded([&] { SMPBoxMouseDown(e); });
    };

    const char* reopen = " QUICK HELP ";
    c_.lbAktivirajQhelp =
        new platform::Label(this, 935, 748, 75, 15, reopen,
                            FittedFont(Font("Arial", 12, true, platform::colors::Yellow), reopen, 75),
                            platform::Color(0, 128, 0));
    platform::SetCursor(*c_.lbAktivirajQhelp, platform::Cursor::PointingHand);
    c_.lbAktivirajQhelp->OnClick = [this] { ShowQuickHelpPage(1); };

    BuildControlPanel();
    BuildQuickHelp();

    const FontSpec panelFont = Font("Arial", 12, true);
    const int panels[4][4] = {{832, 602, 65, 52}, {779, 653, 52, 65}, {898, 653, 52, 65}, {832, 718, 65, 52}};
    const char* captions[4] = {"N", "W", "E", "S"};
    const int panelDirections[4] = {ScrollNorth, ScrollWest, ScrollEast, ScrollSouth};
    platform::Panel* made[4];
    for (int i = 0; i < 4; ++i) {
        made[i] = new platform::Panel(this, panels[i][0], panels[i][1], panels[i][2], panels[i][3], kSilver,
                                      captions[i], panelFont);
        platform::SetMark(*made[i], kScrollArea);
        const int d = panelDirections[i];
        made[i]->OnMouseMove = [this, d](int, int) { StartPanelScroll(d); };
    }
    c_.pnGore = made[0];
    c_.pnLevo = made[1];
    c_.pnDesni = made[2];
    c_.pnDole = made[3];

    // Every control reports mouse moves, so that moving off an edge stops the scrolling.
    setMouseTracking(true);
    for (platform::Widget* w : platform::Descendants(*this)) w->setMouseTracking(true);
}

void TForm1::BuildControlPanel() {
    auto* p = c_.Panel1 = new platform::Panel(this, 758, 466, 205, 131, kSilver, "", Font("Arial", 12, true));
    const FontSpec arial = Font("Arial", 12, true);
    const FontSpec courier = Font("Courier New", 12, true);
    c_.btSTAND = new platform::Button(p, 0, 4, 47, 17, "STAND", arial);
    Hint(c_.btSTAND, "Unit stands and turns on radar");
    c_.btSTAND->OnClick = [this] { Guarded([this] { btSTANDClick(); }); };
    c_.BtREPAIR = new platform::Button(p, 45, 4, 50, 17, "REPAIR", arial);
    Hint(c_.BtREPAIR, "Repair unit");
    c_.BtREPAIR->OnClick = [this] { Guarded([this] { BtREPAIRClick(); }); };
    c_.BTinfo = new platform::Button(p, 32, 4, 33, 17, "INFO", courier);
    c_.BTinfo->OnClick = [this] { Guarded([this] { BTinfoClick(); }); };
    c_.LbSKOR =
        new platform::Label(p, 80, 4, 32, 16, "Bd:0", Font("Courier New", 13, true, platform::colors::Red));
    c_.sbtSTR = new platform::Button(p, 116, 4, 39, 17, "STR", courier, true);
    Hint(c_.sbtSTR, "Switch to Strategic/Tactical view");
    c_.sbtSTR->OnClick = [this] { Guarded([this] { sbtSTRClick(); }); };
    c_.btHQ = new platform::Button(p, 158, 4, 44, 17, "HQ", Font("Arial", 12, true, kNavy), true);
    Hint(c_.btHQ, "HQ Window");
    c_.btHQ->OnClick = [this] { Guarded([this] { btHQClick(); }); };
    c_.sbtKupi = new platform::Button(p, 2, 22, 72, 18, "Production", Font("Arial", 12, true, kNavy), true);
    Hint(c_.sbtKupi, "Purchase more units");
    c_.sbtKupi->OnClick = [this] { Guarded([this] { sbtKupiClick(); }); };
    c_.sbtTech = new platform::Button(p, 75, 22, 72, 18, "Technology",
                                      Font("Arial", 12, true, platform::colors::Red), true);
    Hint(c_.sbtTech, "Increase unit's speed, armor, fire, radar ");
    c_.sbtTech->OnClick = [this] { Guarded([this] { sbtTechClick(); }); };
    c_.BtPARE = new platform::Button(p, 153, 24, 33, 17, "PARE", Font("Arial", 11, false));
    c_.BtPARE->OnClick = [this] { Guarded([this] { BtPAREClick(); }); };
    c_.LBinfo = new platform::ListBox(p, 2, 40, 200, 57,
                                      Font("Small Fonts", 9, false, platform::colors::Yellow), kGray, 11);
    c_.lbT = new platform::Label(p, 3, 96, 36, 16, "1.turn", Font("Arial", 13, true));
    c_.LBpare =
        new platform::Label(p, 51, 96, 29, 16, "PP:0", Font("Arial", 13, true, platform::colors::Red));
    Hint(c_.LBpare, "Production Points for more units and new technologies");
    const FontSpec coords = Font("Arial", 13, false);
    c_.lbX = new platform::Label(p, 156, 96, 17, 16, "", coords, std::nullopt, platform::TextAlign::Right);
    Hint(c_.lbX, "Current cursor X coordinate");
    c_.lbY = new platform::Label(p, 182, 96, 19, 16, "", coords, std::nullopt, platform::TextAlign::Right);
    Hint(c_.lbY, "Current cursor Y coordinate");
    c_.lbENDTURNPORUKA =
        new platform::Label(p, 0, 112, 202, 17, " END OF PLAYER PHASE ", Font("Arial", 13, true),
                            platform::colors::Yellow, platform::TextAlign::Center);
    for (platform::Widget* w : platform::Descendants(*p)) platform::SetHintShownWhileHovered(*w);
}

// ---- Creation and activation -------------------------------------------------------------

void TForm1::FormCreate() {
    if (EditionEntry(game_.globals.FixedLayout) == 0) ShowScrollPanels(false);
    ShowQuickHelpPage(1);
    if (EditionEntry(game_.globals.EditionTechnology) == 0) c_.sbtTech->hide();
}

void TForm1::ShowScrollPanels(bool show) {
    for (platform::Panel* p : {c_.pnGore, c_.pnLevo, c_.pnDole, c_.pnDesni}) p->setVisible(show);
}

void TForm1::FormActivate() {
    GameState& s = game_.state;
    c_.lbENDTURNPORUKA->hide();
    if (game_.globals.GFINALE == 1)
        for (platform::Widget* w : std::initializer_list<platform::Widget*>{c_.BtPARE, c_.LbSKOR, c_.BTinfo})
            w->hide();
    if (!PanelBitmapsReady()) MakePanelBitmaps();
    if (s.GVREME != 0 && s.RedrawAfterLoad == 0) return;
    SetUpBattle();
}

void TForm1::SetUpBattle() {
    GameState& s = game_.state;
    for (int i = 0; i <= 49; ++i) s.GroupSelection[i] = 0;
    InitZoneLanes(s);
    deployWindow_ = {};
    s.EnemyPhaseActive = 0;
    s.GMARKobj = 0;
    s.GameMode = 1;
    c_.btHQ->setEnabled(true);
    s.GroupMode = 0;
    s.BlinkSelected = 1;
    // Every battle starts in the tactical view, whichever view the last one ended in.
    SetViewSwitchCaption("STR");
    c_.btSTAND->setEnabled(true);
    BuildRangeStencils(s);
    PrepareBattle();
    battleReady_ = true;
    StartPlayerTurn(game_);
    c_.sbtSTR->setEnabled(ViewSwitchEnabled(s.MapWidth, s.MapHeight));
    ClearLog();
}

// ---- Paint -------------------------------------------------------------------------------

void TForm1::FormPaint() {
    GameState& s = game_.state;
    platform::Canvas& canvas = GetCanvas();
    DrawPaintPicture(canvas, 760, 0, "\\BMP\\MENI\\backmain1024.BMP");
    DrawPaintPicture(canvas, 758, 597, "\\BMP\\MENI\\label1024.BMP");
    canvas.SetPenColor(platform::colors::Black);
    canvas.SetPenWidth(4);
    canvas.MoveTo(963, 4);
    canvas.LineTo(963, 597);
    canvas.SetPenWidth(1);
    if (!battleReady_) return;  // before the first battle's set-up there is no map to draw
    DrawMiniMap();
    DrawActiveShipStrip();
    if (s.AirDeploymentMode == 0) {
        DrawUnitInfo(s.GMARKobj, true);
        platform::Canvas& view = MapView().GetCanvas();
        view.SetPenMode(platform::PenMode::NotXor);
        view.SetBrushStyle(platform::BrushStyle::Clear);
        s.RubberBandActive = 0;
    } else {
        BeginAirDeployment();
    }
    if (Graphics().Strategic())
        DrawOverviewMap(Graphics());
    else
        RedrawMapViewDirect(Graphics());
    if (s.RedrawAfterLoad != 0) {
        auto relay = [&](UnitId id) {
            const UnitRecord& u = s.Units[id];
            if (u.Alive && IsLargeShip(s, u.TIP) && u.Heading % 2 == 1 && u.Heading <= 7)
                UpdateShipCorners(id, 0);
        };
        for (int slot = 1; slot <= s.BrBROD; ++slot) relay(PlayerUnitId(slot));
        for (int slot = 1; slot <= s.ComputerUnitCount; ++slot) relay(ComputerUnitId(slot));
        s.RedrawAfterLoad = 0;
    }
    SetLabel(c_.LBpare, "PP: " + std::to_string(s.PlayerMoney));
    ShowTurnNumber();
    if (EditionEntry(game_.globals.FixedLayout) != 0) DrawFormFrame(canvas, 1024, 768);
}

// A picture that cannot be drawn is reported and left out; the rest of the paint goes on.
void TForm1::DrawPaintPicture(platform::Canvas& canvas, int x, int y, const std::string& relativePath) {
    paintGuard_.Run([&] { canvas.Draw(x, y, ScreenPicture(game_, relativePath)); });
}

// ---- Timers and buttons ------------------------------------------------------------------

void TForm1::TMavionTimer() {
    // The timer keeps ticking until the window is active and a deployment is on, so the prompt may
    // be requested before either is true.
    if (!IsActive() || game_.state.AirDeploymentMode == 0) return;
    // Switched off before the dialog, or the timer could fire again while it is open and prompt a
    // second time.
    TMavion_.SetEnabled(false);
    game_.state.MessageCode = 52;
    ShowMessageDialog();
}

void TForm1::StartDeploymentPrompt() {
    TMavion_.SetEnabled(true);
}

void TForm1::btHQClick() {
    PlaySoundEffect(253);
    PlaySoundEffect(251);
    ShowHeadquarters(screens_);
}

void TForm1::sbtKupiClick() {
    PlaySoundEffect(253);
    ShowPurchaseFromBattle(screens_);
}

void TForm1::sbtTechClick() {
    PlaySoundEffect(253);
    ShowTechnologyCentre(screens_);
}

void TForm1::BTinfoClick() {
    ShowStateDump(screens_);
}

void TForm1::BtPAREClick() {
    // Adds 100 points per click; FormActivate hides the button when GFINALE is 1.
    game_.state.PlayerMoney += 100;
    SetLabel(c_.LBpare, "PP:" + std::to_string(game_.state.PlayerMoney));
}

// ---- Keys and closing --------------------------------------------------------------------

void TForm1::FormKeyDown(int key, platform::KeyModifiers shift) {
    // Any key counts while F4 is held with Alt alone; the key itself may be F4.
    const bool f4Down = key == platform::KeyF4 || f4Held_;
    if (!f4Down || shift != platform::AltKey || platform::AnyMouseButtonDown()) return;
    ExitWithoutSaving();
}

void TForm1::ExitWithoutSaving() {
    dialogs_.ShowMessage("GAME OVER. NEXT TIME USE EXIT BUTTON");
    game_.state.GameOver = 1;
    Close();
    if (screens_.frontEnd) screens_.frontEnd->ExitProgram();
}

void TForm1::FormClose() {
    StopScrolling();
    // The check makes a second close harmless and covers a window closed before it was ever
    // activated.
    if (PanelBitmapsReady()) FreePanelBitmaps();
}

// ---- Screen services of the form ---------------------------------------------------------

void TForm1::DelayMs(int milliseconds) {
    BattleView::DelayMs(milliseconds);
}

// The fire-target wait: sleeps until the next window message instead of spinning; the blink
// timer wakes it at least every 300 ms. A closed battle screen means the mission was left (the
// program's exit, meanwhile or just before the wait): the rest of the waiting action (the turn,
// the next one) must not run on, and the outer loops, told to quit, must get control back.
void TForm1::ProcessPendingMessages() {
    if (IsShowing()) platform::WaitForEvents();
    if (!IsShowing()) throw ActionLeftWithTheMission{};
}

void TForm1::SetRepairEnabled(bool enabled) {
    c_.BtREPAIR->setEnabled(enabled);
}

// The headquarters lead out of the mission: never while the turn's action waits for a fire
// target, whatever was done meanwhile (a purchase and its deployment, the briefing).
void TForm1::SetHqEnabled(bool enabled) {
    c_.btHQ->setEnabled(enabled && game_.state.GameMode != 2);
}

void TForm1::SetMoneyLabel(const std::string& text) {
    SetLabel(c_.LBpare, text);
}

void TForm1::SetScoreLabel(const std::string& text) {
    SetLabel(c_.LbSKOR, text);
}

void TForm1::InsertLogLine(int index, const std::string& line) {
    c_.LBinfo->InsertLine(index, line);
    // Painted at once, because the engine may log many lines before control returns to the event
    // loop. A list box draws its rows on its viewport, so that is the widget to repaint.
    platform::RepaintNow(*c_.LBinfo->viewport(), c_.LBinfo->viewport()->rect());
}

void TForm1::ClearLog() {
    c_.LBinfo->Clear();
}

void TForm1::ShowPhaseBanner(const PhaseBanner& b) {
    c_.lbENDTURNPORUKA->SetFill(platform::Color(b.Fill.r, b.Fill.g, b.Fill.b));
    FontSpec f = Font("Arial", 13, true, platform::Color(b.Text.r, b.Text.g, b.Text.b));
    c_.lbENDTURNPORUKA->SetFontSpec(f);
    c_.lbENDTURNPORUKA->SetText(b.Caption);
    c_.lbENDTURNPORUKA->setVisible(b.Visible);
    BattleView::DelayMs(10);
    platform::RepaintNow(*c_.lbENDTURNPORUKA, c_.lbENDTURNPORUKA->rect());
}

void TForm1::ShowMessageDialog() {
    // The turn message opens every turn: the label shows the new turn from then on.
    ShowTurnNumber();
    ShowMessageDialogOf(screens_);
    // What the dialog (and a file dialog opened from it) covered is painted now, every control
    // too (a repaint of the form alone leaves out its opaque controls): the pauses that may
    // follow handle no window messages.
    RepaintWholeScreen();
}

std::optional<std::string> TForm1::AskSaveFile(const std::string& title, const std::string& startFolder,
                                               const std::string& proposedName) {
    return dialogs_.AskSaveFile(title, startFolder, proposedName, "Saved games (*.sav)");
}

std::optional<std::string> TForm1::AskOpenFile(const std::string& title, const std::string& startFolder) {
    return dialogs_.AskOpenFile(title, startFolder, "Saved games (*.sav)");
}

// The battle window is hidden and closed before the front end takes over, so that the two do not
// show together. Without a front end the battle just closes.
void TForm1::ShowEndOfMission() {
    StopScrolling();
    hide();
    Close();
    if (screens_.frontEnd) screens_.frontEnd->ShowEndOfMission();
}

void TForm1::RepaintWholeScreen() {
    if (!IsShowing()) return;
    for (platform::Widget* w : platform::Descendants(*this))
        if (w->isVisible()) w->update();
    platform::RepaintNow(*this, rect());
}

void TForm1::SetLabel(platform::Label* label, const std::string& text) {
    // The text has to be set first, since FitToText measures what the label holds.
    label->SetText(text);
    FitToText(label);
}

void TForm1::ShowTurnNumber() {
    const std::string text = std::to_string(std::max<int>(game_.state.GVREME, 1)) + ". turn";
    if (c_.lbT->Text() == text) return;  // called at every mouse move over the map
    const int room = c_.LBpare->geometry().left() - 1 - c_.lbT->geometry().left() - 2;
    c_.lbT->SetFontSpec(FittedFont(Font("Arial", 13, true), text, room));
    SetLabel(c_.lbT, text);
}

// ---- Mouse moves off the map -------------------------------------------------------------

// Also reached by moves that a control passed on to the form; a scroll panel's own move
// must not stop the scrolling it started.
void TForm1::MouseOver(const platform::Widget* under) {
    if (!platform::MarkedUpTo(under, this, kScrollArea)) StopScrolling();
}

}  // namespace kestrane
