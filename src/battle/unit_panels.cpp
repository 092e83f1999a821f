// UnitPanels: composes the unit panels in the panel bitmap and shows them on ISPIS.
#include "battle/unit_panels.h"

#include "battle/panel_layout.h"
#include "common/errors.h"
#include "platform/dialogs.h"
#include "screens/screen_common.h"
#include "state/rounding.h"
#include "state/unit_classes.h"

namespace kestrane {
namespace {

// Draws the unit panels from the game state without changing it. A unit panel is composed off
// screen in InfoPanelBitmap and then copied to the paint box in one step, at the top for the
// player's units and lower down for the computer's. The group list and single attribute rows go
// straight to the paint box, and the ship strip goes to the form's own canvas. CreatePanelBitmaps
// has to succeed before a unit panel can appear; the group list, the rows and the strip do without
// those bitmaps.
constexpr int kRowTitleRoom = 44 - 1 - 2;

// The box is made at the idle height and grows to the full height the first time PanelOfUnit runs
// with its bitmaps ready. The group list never resizes it, so its rows have to fit the lower of
// the two.
constexpr int kPanelLeft = 758, kPanelTop = 200, kPanelWidth = 205;
constexpr int kPanelHeight = 290, kIdleHeight = 257;
constexpr const char* kOwnBackground = "\\BMP\\MENI\\maska.BMP";
constexpr const char* kEnemyBackground = "\\BMP\\MENI\\maska2.BMP";

const platform::Color kNavy(0, 0, 128), kRed(255, 0, 0), kYellow(255, 255, 0), kSilver(192, 192, 192),
    kGray(128, 128, 128), kBlue(0, 0, 255), kBlack(0, 0, 0), kAqua(0, 255, 255), kLightBlue(73, 187, 248);

platform::Color SideColour(UnitId id) {
    return IsPlayerUnit(id) ? kNavy : kRed;
}

// Leaves the pen alone. The right and bottom edges are not painted, so a box from x to x + 1 is a
// line one pixel wide; the range grid relies on this.
void Fill(platform::Canvas& c, platform::Color colour, int x1, int y1, int x2, int y2) {
    c.SetBrushStyle(platform::BrushStyle::Solid);
    c.SetBrushColor(colour);
    c.FillRect(x1, y1, x2, y2);
}

// Sets pen mode and width as well as the colours, so the outline does not depend on what was last
// drawn on the canvas.
void Box(platform::Canvas& c, platform::Color pen, platform::Color brush, int x1, int y1, int x2, int y2) {
    c.SetPenMode(platform::PenMode::Copy);
    c.SetPenWidth(1);
    c.SetPenColor(pen);
    c.SetBrushStyle(platform::BrushStyle::Solid);
    c.SetBrushColor(brush);
    c.Rectangle(x1, y1, x2, y2);
}

// Text with a clear background.
void Text(platform::Canvas& c, int x, int y, const std::string& text) {
    // The clear brush stays set after the call, which is why Fill and Box choose a solid one
    // themselves.
    c.SetBrushStyle(platform::BrushStyle::Clear);
    c.TextOut(x, y, text);
}

// Text in yellow one pixel down and right, then in the side colour over it.
void ShadowedText(platform::Canvas& c, platform::FontSpec font, platform::Color colour, int x, int y,
                  const std::string& text) {
    // The font is a copy, so the caller's keeps its colour. Whatever colour it arrives with is
    // replaced in both passes.
    font.Color = kYellow;
    c.SetFont(font);
    Text(c, x + 1, y + 1, text);
    font.Color = colour;
    c.SetFont(font);
    Text(c, x, y, text);
}

}  // namespace

// One object holds all three bitmaps, so a non-null bitmaps_ means that both backgrounds were
// loaded and the composing bitmap exists.
struct UnitPanels::Bitmaps {
    platform::Bitmap InfoPanelBitmap{kPanelWidth, kPanelHeight};
    platform::Bitmap OwnPanelBackground;
    platform::Bitmap EnemyPanelBackground;
};

UnitPanels::UnitPanels(platform::Form& form, BattleGraphics& graphics, Screens& screens)
    : form_(form),
      graphics_(graphics),
      screens_(screens),
      panel_(new platform::PaintBox(&form, kPanelLeft, kPanelTop, kPanelWidth, kIdleHeight)) {
    // Under the control panel below it, as a paint box lies under the windowed controls; its
    // last rows (from y = 266) stay hidden there.
    panel_->lower();
    panel_->show();  // also when the battle screen is already up
}

// The form owns the paint box; it goes with the panels unless the form went first.
UnitPanels::~UnitPanels() {
    delete panel_.data();
}

// A bad picture file or a value outside its table abandons only the drawing under way; the
// panels are drawn from the battle screen's paint too, so each failure is shown once a battle.
void UnitPanels::Guarded(const std::function<void()>& drawing) {
    paintGuard_.Run(drawing);
}

// Callers give the unscaled point size; the scaling for the current game happens here, once, on
// every call.
platform::FontSpec UnitPanels::Font(const char* name, int points, bool bold, platform::Color colour) const {
    platform::FontSpec f = platform::FontSpec::Points(name, ScaledFontSize(graphics_.game, points), bold);
    f.Color = colour;
    return f;
}

void UnitPanels::CreatePanelBitmaps() {
    if (bitmaps_) return;
    Guarded([this] {
        // Loaded into a local object and handed over last: if the second picture fails after the
        // first was read, bitmaps_ stays null and no half-filled set is ever drawn from. A later
        // call then tries again.
        auto made = std::make_unique<Bitmaps>();
        made->OwnPanelBackground.LoadFromFile(DataFile(graphics_.game, kOwnBackground));
        made->EnemyPanelBackground.LoadFromFile(DataFile(graphics_.game, kEnemyBackground));
        bitmaps_ = std::move(made);
    });
}

// From here on DrawUnitInfo draws nothing until CreatePanelBitmaps has succeeded again.
void UnitPanels::FreePanelBitmaps() {
    bitmaps_.reset();
}

void UnitPanels::DrawUnitInfo(UnitId unit, bool show) {
    Guarded([&] { PanelOfUnit(unit, show); });
}

// Three outcomes: the unit's composed panel, a bare background when the panel is hidden or the id
// is no unit, or the group list put back after an enemy panel is hidden.
void UnitPanels::PanelOfUnit(UnitId unit, bool show) {
    if (!bitmaps_) return;  // the missing background was reported when the bitmaps were made
    platform::PaintBox::Batch batch(*panel_);
    panel_->SetBounds(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
    platform::Canvas& screen = panel_->GetCanvas();
    const bool computer = IsComputerId(unit);
    if (!show || !IsUnitId(unit)) {
        // No unit (as before the first turn's message) leaves the plain own panel.
        if (computer)
            screen.Draw(0, ComputerPanelTop, bitmaps_->EnemyPanelBackground.Image());
        else
            screen.Draw(0, 0, bitmaps_->OwnPanelBackground.Image());
        const GameState& s = graphics_.state();
        // An enemy panel covers part of the group list, so hiding it brings the list back while a
        // group is selected. DrawGroupPanel enters Guarded a second time here, inside the call
        // that DrawUnitInfo already guards.
        if (!show && computer && s.GroupMode > 0 && s.GameMode != 2) DrawGroupPanel();
        return;
    }
    // The whole panel is finished in the bitmap first, so the screen never shows a partly drawn
    // one. The side's offset is applied only in the copy below; everything composed here uses
    // offset 0.
    ComposeUnitPanel(unit);
    screen.Draw(0, PanelOffset(unit), bitmaps_->InfoPanelBitmap.Image());
}

// Needs bitmaps_ to be set, which PanelOfUnit has checked. The background goes first because it
// wipes what the previous unit left in the bitmap; everything after it paints on top.
void UnitPanels::ComposeUnitPanel(UnitId unit) {
    const GameState& s = graphics_.state();
    const GamePictures& pictures = graphics_.pictures;
    const UnitRecord& u = s.Unit(unit);
    const UnitClassRecord& cls = s.ClassOf(u);
    const bool computer = IsComputerId(unit);
    const platform::Color side = SideColour(unit);
    platform::Canvas& c = bitmaps_->InfoPanelBitmap.GetCanvas();
    c.SetPenWidth(1);
    c.SetPenColor(kGray);
    c.SetPenMode(platform::PenMode::Copy);
    c.SetBrushStyle(platform::BrushStyle::Solid);
    c.SetBrushColor(kGray);
    c.Draw(0, 0, computer ? bitmaps_->EnemyPanelBackground.Image() : bitmaps_->OwnPanelBackground.Image());

    if (graphics_.game.globals.Edition == 0) DrawTechMarks(c, computer ? 2 : 1, u.TIP);
    Fill(c, kSilver, 3, 36, 126, 70);
    pictures.LargeUnitImages.Draw(c, 3, 37, ClassPictureIndex(u.TIP));
    // A blue patch inside the silver picture field, laid after the large picture so that the class
    // icon at (7, 38) stands on an even ground.
    Fill(c, kBlue, 6, 37, 24, 49);
    (computer ? pictures.EnemyUnitIconImages : pictures.UnitIconImages).Draw(c, 7, 38, cls.IconIndex);
    // Nations count from 1 and the flag pictures from 0, so nation 1 draws picture 0.
    pictures.FlagImages.Draw(c, 152, 1, (computer ? s.ComputerNation : s.PlayerNation) - 1);

    const platform::FontSpec small = Font("ARIAL", 9, true, side);
    ShadowedText(c, small, side, 2, 1, cls.Code.str());
    ShadowedText(c, small, side, 30, 1, cls.Name.str());
    ShadowedText(c, Font("ARIAL", 10, true, side), side, 2, 17, u.IME.str());
    constexpr const char* kRowTitles[] = {"FIRE", "ARMOR", "SPEED", "SONAR"};
    // The titles end before the rows' numbers at x 44 (the yellow copy one pixel further right),
    // all four in one size.
    platform::FontSpec titles = small;
    for (const char* title : kRowTitles) titles = FittedFont(titles, title, kRowTitleRoom);
    for (int row = 1; row <= 4; ++row)
        ShadowedText(c, titles, side, 1, AttributeRowY(row) - 5, kRowTitles[row - 1]);

    for (int row = 1; row <= 4; ++row) DrawAttributeBar(c, unit, row, 0);
    // Both comparisons are strict: the marks appear for ids from PlayerIdBase + 1 to PlayerIdBase
    // + 89, and only while the unit is alive.
    if (unit > PlayerIdBase && unit < PlayerIdBase + 90 && u.Alive) DrawHitMarks(c, u);
    DrawUnitRangePanel(c, unit);
}

void UnitPanels::ClearAttributeBar(platform::Canvas& c, int row, int offset) {
    const int y = AttributeRowY(row) + offset;
    for (int b = 1; b <= AttributeBoxCount; ++b)
        Fill(c, kSilver, AttributeBoxLeft(b), y - 3, AttributeBoxRight(b), y + 8);
    // The old number goes as well, so a row that drops to 0 shows none.
    Fill(c, kSilver, 44, y - 4, 59, y + 8);
}

// Rows 1 to 3 clear their boxes and draw a bar with its number; row 4 writes a word and returns
// early. The row must lie between 1 and 4, since it also picks the bar colour.
void UnitPanels::DrawAttributeBar(platform::Canvas& c, UnitId unit, int row, int offset) {
    const GameState& s = graphics_.state();
    const UnitRecord& u = s.Unit(unit);
    const int y = AttributeRowY(row) + offset;
    const platform::Color side = SideColour(unit);
    if (row == 4) {
        c.SetPenColor(kRed);
        // The solid brush gives the word a filled background in the side's colour, so this row is
        // written without ClearAttributeBar.
        c.SetBrushStyle(platform::BrushStyle::Solid);
        c.SetBrushColor(IsPlayerUnit(unit) ? kNavy : kRed);
        c.SetFont(Font("CURIER NEW", 8, true, kYellow));
        c.TextOut(45, y - 5, s.SonarClasses.test(u.TIP) ? " Yes " : " No ");
        return;
    }
    c.SetFont(Font("CURIER NEW", 9, true, side));
    ClearAttributeBar(c, row, offset);
    const int n = AttributeValue(u, row);
    // The row has been cleared by now, so a value that fell to 0 leaves neither bar nor number.
    if (n == 0) return;
    constexpr platform::Color kBarColours[] = {platform::Color(255, 0, 0), platform::Color(0, 0, 0),
                                               platform::Color(0, 0, 255)};
    // The bar stops at the last box, but the number below is printed in full, so a value above
    // AttributeBoxCount can still be read.
    for (int b = 1; b <= std::min(n, AttributeBoxCount); ++b) {
        // Yellow reaches one pixel further right and down than the colour laid over it, which
        // leaves a thin shadow along those two edges.
        Fill(c, kYellow, AttributeBoxLeft(b), y - 1, AttributeBoxRight(b) + 1, y + 9);
        Fill(c, kBarColours[row - 1], AttributeBoxLeft(b), y - 3, AttributeBoxRight(b), y + 8);
    }
    Text(c, 45, y - 6, std::to_string(n));
}

// Changes the paint box and not the composing bitmap. Nothing is lost by that, as the next unit
// panel is composed afresh from the state.
void UnitPanels::DrawAttributeBarOnScreen(UnitId unit, int row) {
    if (!IsUnitId(unit) || row < 1 || row > 4) return;
    Guarded([&] { DrawAttributeBar(panel_->GetCanvas(), unit, row, PanelOffset(unit)); });
}

// Row 4 is refused because it holds a word, not boxes. The unit serves only to find the panel's
// offset.
void UnitPanels::ClearAttributeBarOnScreen(UnitId unit, int row) {
    if (row < 1 || row > 3) return;
    ClearAttributeBar(panel_->GetCanvas(), row, PanelOffset(unit));
}

// The gray cells are painted before the marks. Five columns of 15 pixels from x = 130 end at 205,
// the panel's width; the two rows are 17 high at a pitch of 18, so one line of background stays
// between them.
void UnitPanels::DrawTechMarks(platform::Canvas& c, int side, int classCode) {
    const int top = TechMarkGridTop;
    for (int r = 0; r < 2; ++r)
        for (int col = 0; col < 5; ++col)
            Fill(c, kGray, 130 + 15 * col, top + 18 * r, 145 + 15 * col, top + 18 * r + 17);
    for (const MarkPlace& m : TechMarkPlaces(graphics_.state(), side, classCode, top))
        graphics_.pictures.TechMarkImages.Draw(c, m.x, m.y, m.picture);
}

void UnitPanels::DrawHitMarks(platform::Canvas& c, const UnitRecord& u) {
    for (const MarkPlace& m : HitMarkPlaces(u.HitCode, u.PortHitFlag))
        graphics_.pictures.DamageMarkImages.Draw(c, m.x, m.y, m.picture);
}

void UnitPanels::DrawUnitRangePanel(platform::Canvas& c, UnitId unit) {
    const GameState& s = graphics_.state();
    const UnitRecord& u = s.Unit(unit);
    const UnitClassRecord& cls = s.ClassOf(u);
    constexpr int cx = 174, cy = 96, step = 8;
    // 7 by 7 blue squares, each with its own gray outline: a blue field under doubled grid lines.
    const int left = cx - 3 * step, top = cy - 3 * step, right = cx + 4 * step, bottom = cy + 4 * step;
    Fill(c, kBlue, left, top, right, bottom);
    for (int k = 0; k < 7; ++k)
        for (int edge : {step * k, step * k + step - 1}) {
            Fill(c, kGray, left + edge, top, left + edge + 1, bottom);
            Fill(c, kGray, left, top + edge, right, top + edge + 1);
        }
    // RangeClass indexes the stencil table, so a value above 5 draws the plain grid instead of
    // reading past the last stencil meant for use.
    if (ShowsRangeStencil(u.TIP) && u.RangeClass <= 5) {
        const RangeStencil& stencil = s.RangeStencils[u.RangeClass];
        const platform::Color fill = s.SonarClasses.test(u.TIP) ? kAqua : kLightBlue;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (stencil(dx, dy))
                    Fill(c, fill, cx + step * dx, cy + step * dy, cx + step * dx + 7, cy + step * dy + 7);
    }
    // Painted after the stencil, so the unit's own square keeps the side colour even where the
    // stencil covers the centre.
    Fill(c, SideColour(unit), cx, cy, cx + 7, cy + 7);
    // Ten pixels per unit of radius, halves going to the even number: 1.25 gives 12.5 and so 12,
    // while 1.75 gives 17.5 and so 18. The ellipse is centred on (177, 99), the middle of the
    // centre square.
    const int r = static_cast<int>(RoundHalfEven(10.0 * cls.RangeRadius));
    c.SetPenColor(kRed);
    c.SetBrushStyle(platform::BrushStyle::Clear);
    c.Ellipse(176 - r, 98 - r, 178 + r, 100 + r);
}

void UnitPanels::DrawGroupPanel() {
    Guarded([this] { GroupList(); });
}

void UnitPanels::GroupList() {
    const GameState& s = graphics_.state();
    const GamePictures& pictures = graphics_.pictures;
    platform::Canvas& c = panel_->GetCanvas();
    platform::PaintBox::Batch batch(*panel_);
    // Taken through ScreenPicture and not from bitmaps_, so the list can be drawn before the panel
    // bitmaps are made.
    c.Draw(0, 0, ScreenPicture(graphics_.game, kOwnBackground));
    // Slot 0 holds the count and the members start at slot 1. Ten rows of 25 pixels end at y =
    // 250, inside the idle height of 257.
    const int members = std::min<int>(s.GroupSelection[0], 10);
    for (int m = 1; m <= members; ++m) {
        const UnitId id = s.GroupSelection[m];
        // A slot without a valid unit leaves its row empty; the members after it keep their
        // places.
        if (!IsUnitId(id)) continue;
        const UnitRecord& u = s.Unit(id);
        const int y0 = 25 * (m - 1);
        c.SetFont(Font("arial", 9, false, kBlack));
        Text(c, 2, y0 + 6, s.ClassOf(u).Code.str());
        ShadowedText(c, Font("arial", 9, false, kNavy), kNavy, 22, y0 + 6, u.IME.str());
        // There are eight pictures to a BMP number, one per heading, and the list shows heading 4
        // throughout: BMP 3 draws picture 28. A large ship adds picture 36 from the next number,
        // 42 pixels to the right.
        pictures.PlayerUnitImages.Draw(c, 120, y0 - 9, u.BMP * 8 + 4);
        if (IsLargeShip(s, u.TIP)) pictures.PlayerUnitImages.Draw(c, 162, y0 - 9, (u.BMP + 1) * 8 + 4);
        const struct {
            int value, x0;
            platform::Color colour;
        } rows[] = {{u.PALJBA, 2, kRed}, {u.oklop, 35, kBlack}, {u.Speed, 80, kBlue}};
        // One small block per point, 3 wide at a pitch of 5: a value of 4 from x = 2 ends at x =
        // 20.
        for (const auto& row : rows)
            for (int b = 1; b <= row.value; ++b)
                Fill(c, row.colour, row.x0 + 5 * (b - 1), y0 + 22, row.x0 + 5 * (b - 1) + 3, y0 + 25);
    }
}

void UnitPanels::DrawActiveShipStrip() {
    Guarded([this] { ShipStrip(); });
}

// The marks are counts, not particular ships. The acted ones are painted over the live ones from
// the left, so 5 live and 2 acted show two silver marks followed by three navy ones. The gray fill
// first removes marks left from a larger count.
void UnitPanels::ShipStrip() {
    platform::Canvas& c = form_.GetCanvas();
    Fill(c, kGray, 0, 760, 763, 766);
    const StripCount count = CountStripUnits(graphics_.state());
    for (int n = 1; n <= count.live; ++n)
        Box(c, kYellow, kNavy, StripMarkLeft(n), 760, StripMarkLeft(n) + 9, 766);
    for (int n = 1; n <= count.acted; ++n)
        Box(c, kNavy, kSilver, StripMarkLeft(n), 760, StripMarkLeft(n) + 9, 766);
}

}  // namespace kestrane
