// The game selection screen.
#include "frontend/game_selection.h"

#include "drawing/game_pictures.h"
#include "engine/tech_centre_rules.h"
#include "frontend/difficulty_screen.h"
#include "frontend/mission_briefing.h"
#include "screens/screen_common.h"
#include "state/briefing_texts.h"
#include "state/map_file.h"
#include "state/objective_text.h"
#include "state/restriction_texts.h"
#include "state/scenario_file.h"
#include "state/tile_codes.h"

namespace kestrane {

namespace {

// Fills a grid with the rows of the scenario file and loads the picked row into the shared game
// state, from which the preview and the information panel are drawn. A pick has effect only when
// ResetGameList or LoadGameList has filled rows_ and Tag is nonzero. FormActivate makes the panel
// bitmap and moves the grid to row 1; a pick runs through dg1SelectCell to SelectGameRow, which
// enables START GAME once the row is taken over. FormPaint redraws from the state and the kept
// bitmap, which closing drops.
const platform::Color kYellow(255, 255, 0), kBlue(0, 0, 255), kNavy(0, 0, 128), kRed(255, 0, 0),
    kGreen(0, 128, 0);
constexpr int kPreviewLeft = 446, kPreviewTop = 19;
constexpr int kPanelLeft = 1, kPanelTop = 175, kPanelWidth = 440, kPanelHeight = 400;
constexpr std::uint8_t kCampaign = 3;

platform::FontSpec Font(const char* name, int pixels, bool bold, platform::Color colour) {
    platform::FontSpec f = platform::FontSpec::Pixels(name, pixels, bold);
    f.Color = colour;
    return f;
}

platform::FontSpec PointFont(const Game& game, int points, bool bold, platform::Color colour) {
    platform::FontSpec f = platform::FontSpec::Points("Arial", ScaledFontSize(game, points), bold);
    f.Color = colour;
    return f;
}

// Pads the number to three characters so the names line up in the fixed-width font: row 7 is
// followed by two spaces, row 12 by one.
std::string GridLine(int row, const std::string& name) {
    std::string number = std::to_string(row);
    number.resize(3, ' ');
    return number + name;
}

}  // namespace

TF04_SIDE::TF04_SIDE(Screens& screens) : Form(800, 600), screens_(screens), paintGuard_(screens, *this) {
    SetBorderless(true);
    LBselectgame = new platform::Label(this, 30, 1, 250, 16, "", Font("Arial", 13, true, kYellow));
    LBselectgame->setToolTip("GAME OBJECTIVE FOR SELECTED MISSION");
    dg1 = new platform::ListBox(this, 27, 18, 278, 153, Font("Courier New", 16, true, kYellow),
                                platform::colors::Black);
    dg1->setToolTip("SELECT GAME");
    dg1->SetTakesFocus();
    dg1->SetScrollBarAlwaysShown();
    SBtBACK = new platform::Button(this, 411, 560, 187, 33, "BACK TO MENU",
                                   Font("MS Sans Serif", 13, true, kYellow), true);
    SBtNEXT = new platform::Button(this, 608, 560, 181, 33, "START GAME",
                                   Font("MS Sans Serif", 13, true, kYellow), true);
    dg1->OnSelect = [this](int index) { dg1SelectCell(index + 1); };
    // A click on the row the grid already stands on picks it as well.
    dg1->OnItemClick = [this](int index) {
        const int row = index + 1;
        // A click that also moved the grid may already have picked this row through OnSelect; the
        // comparison keeps the mission from being loaded a second time.
        if (row != pickedRow_) dg1SelectCell(row);
    };
    SBtNEXT->OnClick = [this] { SBtNEXTClick(); };
    SBtBACK->OnClick = [this] { SBtBACKClick(); };
    OnShow = [this] { FormShow(); };
    OnCloseRequest = [this] { SBtBACKClick(); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] {
        gameInfoPanel_.reset();
        panelComposed_ = false;
    };
}

void TF04_SIDE::SetStartEnabled(bool enabled) {
    SBtNEXT->setEnabled(enabled);
}

// Empties rows_ before reading, so when the read throws, no rows of an earlier GameType remain.
// The grid may still show old lines then, but SelectGameRow turns down rows beyond rows_.size().
void TF04_SIDE::ResetGameList() {
    rows_.clear();
    LoadGameList();
}

void TF04_SIDE::LoadGameList() {
    const GameState& s = screens_.game->state;
    rows_ = BuildGameList(ReadScenarioFile(*screens_.game), s.GameType);
    // The grid keeps the row it stood on, as long as the new list has it.
    const int previous = std::max(dg1->currentRow(), 0);
    // Refilling changes the current row, and unblocked signals would reach OnSelect and load a
    // mission. The earlier blocking state is put back afterwards, so a caller's own block
    // survives.
    const bool blocked = dg1->blockSignals(true);
    dg1->Clear();
    for (std::size_t k = 0; k < rows_.size(); ++k)
        dg1->AddLine(GridLine(static_cast<int>(k) + 1, rows_[k].name));
    if (!rows_.empty()) dg1->setCurrentRow(std::min(previous, static_cast<int>(rows_.size()) - 1));
    dg1->blockSignals(blocked);
}

void TF04_SIDE::FormShow() {
    SetStartEnabled(false);
    GameState& s = screens_.game->state;
    s.PlayerNation = 1;
    s.ComputerNation = 2;
    selectedGameRow_ = 1;
}

// The bitmap and the cleared flags must be ready before SelectFirstRow, since moving the grid can
// load a row and draw its panel at once. START GAME is disabled before it too, or the outcome of
// that load would be undone. If the grid already stands on row 1, nothing is signalled; pickedRow_
// is 0, so a click on that row still picks it.
void TF04_SIDE::FormActivate() {
    gameInfoPanel_ = std::make_unique<platform::Bitmap>(kPanelWidth, kPanelHeight);
    panelComposed_ = false;
    pickedRow_ = 0;
    LBselectgame->SetText(GameListTitle(screens_.game->state.GameType));
    SetStartEnabled(false);
    SelectFirstRow();
}

void TF04_SIDE::SelectFirstRow() {
    if (!rows_.empty()) dg1->setCurrentRow(0);  // takes row 1 over when the grid stood elsewhere
}

void TF04_SIDE::dg1SelectCell(int row) {
    selectedGameRow_ = row;
    pickedRow_ = row;
    SelectGameRow(row);
}

// Row 1 is rows_[0]. A death match or mission goes through map, preview, scenario and panel; if
// the map or the scenario cannot be loaded, the method returns with START GAME disabled.
void TF04_SIDE::SelectGameRow(int row) {
    if (Tag == 0 || row < 1 || row > static_cast<int>(rows_.size())) return;
    Game& game = *screens_.game;
    GameState& s = game.state;
    const GameListRow& r = rows_[row - 1];
    // A campaign loads no map or scenario here, so START GAME is enabled at once. ScenarioId gets
    // the first mission, while the row's own id goes to CampaignId. The slot is cut to its low
    // byte: 258 would become 2.
    if (s.GameType == kCampaign) {
        s.ScenarioId = r.firstMission;
        s.PlayerNation = static_cast<std::uint8_t>(r.playerNation);
        s.Campaign.Name = r.name.substr(0, 15);
        s.Campaign.CampaignStep = 1;
        s.Campaign.CampaignSlot = static_cast<std::uint8_t>(r.slot & 0xFF);
        s.Campaign.CampaignId = r.id;
        SetStartEnabled(true);
        return;
    }
    // Until the whole row is in the state, START GAME would lead into a half-made mission.
    SetStartEnabled(false);
    // A repaint after a failed load then shows no panel, instead of the one of the row picked
    // before.
    panelComposed_ = false;
    s.ScenarioId = r.id;
    s.ScenarioSlot = r.slot;
    s.MapNumber = r.mapNumber;
    s.PlayerNation = static_cast<std::uint8_t>(r.playerNation);
    s.ComputerNation = static_cast<std::uint8_t>(r.computerNation);
    s.PlayerMoney = r.startMoney;
    InitMapGrid(s);
    bool mapRead = false;
    Guarded(screens_, [&] { mapRead = LoadMapFile(game, s.MapNumber); });
    Guarded(screens_, [this] { DrawMiniMapPreview(); });
    if (!mapRead) return;
    // The slot is looked up by the row's ID, and 0 means not found. Throwing inside Guarded makes
    // that case fail like an error in LoadScenario, so one test of loaded covers both.
    const bool loaded = Guarded(screens_, [&] {
        const std::uint16_t slot = FindScenarioByCode(game, r.id);
        if (slot == 0)
            throw DataFileError(ScenarioFilePath(game).string(),
                                "no scenario with ID " + std::to_string(r.id));
        LoadScenario(game, slot);
    });
    if (!loaded) return;
    // Comes after LoadScenario because the panel reads objectives and start bonuses from the
    // state. The result is ignored, so a panel that cannot be drawn does not keep the mission from
    // starting.
    Guarded(screens_, [&] { DrawGameInfoPanel(row); });
    SetStartEnabled(true);
}

void TF04_SIDE::DrawMiniMapPreview() {
    const Game& game = *screens_.game;
    const GameState& s = game.state;
    if (s.GameType == kCampaign) return;
    platform::Bitmap preview(kPreviewSize, kPreviewSize, platform::colors::Black);
    platform::Canvas& c = preview.GetCanvas();
    // The namespace is spelled out because the member function PreviewCellSize() would otherwise
    // hide the free one.
    previewCellSize_ = kestrane::PreviewCellSize(s.MapWidth, previewCellSize_);
    const int size = previewCellSize_;
    const int ox = PreviewOffset(s.MapWidth, size), oy = PreviewOffset(s.MapHeight, size);
    c.SetBrushStyle(platform::BrushStyle::Solid);
    c.SetPenColor(kBlue);
    c.SetBrushColor(kBlue);
    // Paints the whole map area blue first, so the loop can skip empty cells and those that are
    // neither land nor port.
    c.Rectangle(ox, oy, ox + s.MapWidth * size, oy + s.MapHeight * size);
    for (int x = 1; x <= s.MapWidth; ++x) {
        for (int y = 1; y <= s.MapHeight; ++y) {
            // x and y count from 1 within the map; the view origin turns them into grid positions,
            // so x 1 with ViewOriginX 10 reads column 11.
            const int gx = x + s.ViewOriginX, gy = y + s.ViewOriginY;
            if (!s.MapGrid.InRange(gx, gy) || s.MapGrid(gx, gy) == 0) continue;
            const TerrainInfo t = DecodeTerrainCell(s, gx, gy);
            if (t.PortKind >= 1 && t.PortKind <= 4) {
                c.SetPenColor(kYellow);
                c.SetBrushColor(t.PortKind % 2 == 1 ? kNavy : kRed);
            } else if (t.IsLand) {
                c.SetPenColor(kGreen);
                c.SetBrushColor(kGreen);
            } else {
                continue;
            }
            c.Rectangle((x - 1) * size + ox, (y - 1) * size + oy, x * size + ox, y * size + oy);
        }
    }
    c.SetFont(PointFont(game, 11, false, kYellow));
    c.SetBrushColor(platform::colors::Black);
    c.TextOut(240, 280, std::to_string(s.MapWidth) + "x" + std::to_string(s.MapHeight));
    GetCanvas().Draw(kPreviewLeft, kPreviewTop, preview.Image());
}

// Composes the panel in its own bitmap so FormPaint can copy it without building it again. The row
// must be valid: rows_ is indexed without a test, which SelectGameRow has already made.
void TF04_SIDE::DrawGameInfoPanel(int row) {
    if (!gameInfoPanel_) return;
    const Game& game = *screens_.game;
    const GameState& s = game.state;
    const GameListRow& r = rows_[row - 1];
    const GamePictures* pictures = ActivePictures(screens_);
    platform::Canvas& c = gameInfoPanel_->GetCanvas();
    paintGuard_.Run([&] {
        // Shifts the full-screen picture so that its pixel (1, 175) lands on the bitmap's (0, 0),
        // the part the panel covers on the form.
        c.Draw(-kPanelLeft, -kPanelTop,
               ScreenPicture(game, MenuPicturePath(game.globals.Edition, "\\tirp.JPG")));
    });
    DrawPanelTechnologies(c, pictures);

    c.SetBrushStyle(platform::BrushStyle::Clear);
    c.SetFont(PointFont(game, 11, true, game.globals.Edition == 2 ? kYellow : kNavy));
    if (pictures) {
        pictures->FlagImages.Draw(c, 57, 6, r.playerNation - 1);
        pictures->FlagImages.Draw(c, 204, 6, r.computerNation - 1);
    }
    c.TextOut(55, 44, "HUMAN");
    c.TextOut(220, 44, "PC");
    c.TextOut(141, 8, "VS");
    const std::string player = NationName(static_cast<std::uint8_t>(r.playerNation));
    const std::string computer = NationName(static_cast<std::uint8_t>(r.computerNation));
    c.TextOut(83 - c.TextWidth(player) / 2, 59, player);
    c.TextOut(230 - c.TextWidth(computer) / 2, 59, computer);
    c.TextOut(24, 95, "Objective:");
    c.TextOut(24, 113, ObjectiveText(s, 1));
    const MissionObjectiveRecord& o = s.MissionObjectives[1];
    // Objective kinds 2, 4 and 6 take their number of turns from TurnLimit, the others from
    // Threshold2.
    const bool turnLimited = o.Kind == 2 || o.Kind == 4 || o.Kind == 6;
    c.TextOut(24, 152, "Time:");
    c.TextOut(116, 152, std::to_string(turnLimited ? o.TurnLimit : o.Threshold2) + " TURNS");
    c.TextOut(24, 178, "Resource:");
    c.TextOut(116, 178, std::to_string(s.PlayerMoney) + " PP");
    // Set only after everything above has been drawn, so FormPaint does not copy a half-composed
    // panel.
    panelComposed_ = true;
    GetCanvas().Draw(kPanelLeft, kPanelTop, gameInfoPanel_->Image());
}

void TF04_SIDE::DrawPanelTechnologies(platform::Canvas& c, const GamePictures* pictures) {
    const Game& game = *screens_.game;
    const GameState& s = game.state;
    const auto& bonuses = s.CurrentScenario.StartBonuses[0];
    if (std::none_of(bonuses.begin(), bonuses.end(), [](const ScenarioBonus& b) { return b.Category != 0; }))
        return;
    c.SetBrushStyle(platform::BrushStyle::Clear);
    c.SetFont(PointFont(game, 11, true, kBlue));
    c.TextOut(24, 203, "Technology:");
    c.SetFont(PointFont(game, 8, false, kBlue));
    c.TextOut(24, 223, "Unit Class:");
    c.TextOut(172, 223, "Technology:");
    c.SetPenColor(kNavy);
    c.SetPenWidth(1);
    for (int y : {238, 240}) {
        c.MoveTo(24, y);
        c.LineTo(300, y);
    }
    int n = 0;
    for (const ScenarioBonus& b : bonuses) {
        if (b.Category == 0) continue;
        // n rises only for used bonuses, so skipped ones leave no gap: the first row drawn is at y
        // 251, the second at 274.
        const int y = 228 + 23 * ++n;
        const std::string category = TechCategoryName(b.Category).substr(0, 20);
        const std::string technology = TechnologyName(b.Kind, b.Level);
        c.SetBrushStyle(platform::BrushStyle::Clear);
        const platform::FontSpec rowFont = PointFont(game, 8, false, kBlue);
        // Yellow goes first and one pixel lower, then blue over it, which leaves a yellow edge
        // below the letters.
        for (const auto& [colour, dy] : {std::pair{kYellow, 3}, std::pair{kBlue, 2}}) {
            platform::FontSpec f = rowFont;
            f.Color = colour;
            // The class name ends before the thumbnail at x 83, its shadow one pixel right.
            c.SetFont(FittedFont(f, category, 83 - 24 - 2));
            c.TextOut(24, y + dy, category);
            c.SetFont(FittedFont(f, technology, 234 - 134 - 2));
            c.TextOut(134, y + dy, technology);
        }
        if (pictures) {
            const std::uint8_t cls = FirstCategoryClass(b.Category);
            auto thumbnail = [&](int cell, int left) {
                // The unit is drawn on a blue 42 by 42 cell and then shrunk to half, 21 by 21.
                platform::Bitmap cellBitmap(42, 42, kBlue);
                pictures->PlayerUnitImages.Draw(cellBitmap.GetCanvas(), 0, 0, cell);
                c.StretchDraw(left, y, left + 21, y + 21, cellBitmap.Image());
            };
            thumbnail(ThumbnailCell(s, cls), 83);
            if (IsTwoCellClass(cls)) thumbnail((s.UnitClassTable[cls].Picture + 1) * 8, 104);
            for (int j = 1; j <= b.Level; ++j)
                pictures->TechMarkImages.Draw(c, 234 + 16 * (j - 1), y + 2, b.Kind - 1);
        }
        c.SetPenColor(kNavy);
        c.MoveTo(30, y + 21);
        c.LineTo(300, y + 21);
    }
}

// The backdrop covers the form, so it must come first. The preview is drawn anew from the state,
// the panel only copied; a campaign shows neither.
void TF04_SIDE::FormPaint() {
    platform::Canvas& c = GetCanvas();
    const Game& game = *screens_.game;
    const bool campaign = game.state.GameType == kCampaign;
    paintGuard_.Run([&] {
        c.Draw(0, 0,
               ScreenPicture(
                   game, MenuPicturePath(game.globals.Edition, campaign ? "\\GOTOVnos.jpg" : "\\tirp.jpg")));
    });
    paintGuard_.Run([&] {
        if (!campaign) DrawMiniMapPreview();
        // The panel of the row taken over survives a repaint.
        if (panelComposed_ && gameInfoPanel_ && !campaign)
            c.Draw(kPanelLeft, kPanelTop, gameInfoPanel_->Image());
    });
    DrawFormFrame(c, width(), height());
}

// Closes this form before opening the next one; if that screen does not exist, closing is all that
// happens.
void TF04_SIDE::SBtNEXTClick() {
    PlayClick(screens_);
    Close();
    if (screens_.game->state.GameType == kCampaign) {
        if (TF130_TEKST* countryText = screens_.difficulty) {
            countryText->Tag = 1;
            countryText->ShowModeless();
        }
    } else if (screens_.briefing) {
        screens_.briefing->ShowModal();
    }
}

// If the grid stood elsewhere, moving it to row 1 fires OnSelect, so with Tag set that row is
// loaded into the state before the form closes.
void TF04_SIDE::SBtBACKClick() {
    PlayClick(screens_);
    SelectFirstRow();
    if (screens_.game->globals.CurtainShown == 1 && screens_.frontEnd) screens_.frontEnd->CloseCurtain();
    Close();
}

}  // namespace kestrane
