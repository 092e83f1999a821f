// The battle screen's deployment list PBAVION for bought aircraft and batteries, and the group
// move of a selected group in formation.
#include "battle/battle_screen.h"
#include "battle/map_orders.h"
#include "engine/port_capture.h"
#include "engine/turn_sequence.h"
#include "engine/unit_movement.h"
#include "screens/screen_common.h"
#include "state/unit_creation.h"

namespace kestrane {

namespace {
// A row is drawn 21 pixels high, so this pitch leaves a gap of two pixels between rows. Drawing
// and the mouse hit test both divide the list by it and must stay in step.
constexpr int kRowPitch = CellSize / 2 + 2;  // 23
// Ten rows of 23 pixels end exactly here, so the rows and the pager never reach the line of the
// selected unit.
constexpr int kSelectedLineTop = 230;
constexpr int kListWidth = 195, kListHeight = 255;
constexpr int kSelectedLineRoom = kListWidth - 2 - 1;  // the line starts at x 2
constexpr int kNoRoomMessage = 250;                    // no free land near the ports
const platform::Color kListGray(128, 128, 128);
const platform::Color kNavy(0, 0, 128);

// Strips spaces only, at both ends. An all-blank string returns early because substr would throw
// on a start of npos.
std::string Trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}
}  // namespace

platform::FontSpec TForm1::ListFont() const {
    platform::FontSpec f = platform::FontSpec::Points("CURIER NEW", ScaledFontSize(game_, 8));
    f.Color = platform::colors::Yellow;
    return f;
}

// ---- Air deployment ----------------------------------------------------------------------

void TForm1::BeginAirDeployment() {
    // Runs again on each form paint during deployment and after each change of page, so it
    // rebuilds the whole list from the state and leaves the selection alone.
    GameState& s = game_.state;
    c_.btHQ->setEnabled(false);
    c_.PBAVION->show();
    c_.PBAVION->raise();
    ShowInfoPanel(false);
    platform::Canvas& list = c_.PBAVION->GetCanvas();
    list.SetPenMode(platform::PenMode::Copy);
    // The window may have moved since the last paint: the rows are drawn anew on a clear list.
    list.SetBrushStyle(platform::BrushStyle::Solid);
    list.SetBrushColor(kListGray);
    // With a unit picked, clearing stops above its "SELECTED" line, which is not drawn again here.
    list.FillRect(0, 0, kListWidth, s.DeployingUnit != 0 ? kSelectedLineTop : kListHeight);
    list.SetPenColor(kListGray);
    list.SetBrushStyle(platform::BrushStyle::Clear);
    list.Rectangle(0, 0, 200, 350);

    s.UnitsToDeploy = static_cast<std::uint8_t>(UnitsWaitingForPlacement(s));
    GiveDeploymentRows(s);
    // The old first row is handed in so that a repaint asks for the page the player was on, not
    // the top.
    deployWindow_ = DeploymentListWindow(s, deployWindow_.first);
    for (int slot = 1; slot <= SideSlotCount; ++slot)
        if (WaitsForPlacement(s, PlayerUnitId(slot))) DrawDeploymentRow(PlayerUnitId(slot), true);
    DrawDeploymentPager();
}

// With show true this paints one row. With show false it is the step after a placement: it erases
// the row, drops the selection, counts down and decides how deployment goes on.
void TForm1::DrawDeploymentRow(UnitId unit, bool show) {
    GameState& s = game_.state;
    platform::Canvas& list = c_.PBAVION->GetCanvas();
    // While a unit waits, its Y2 holds its list row, counted from 1. With first at 9, a Y2 of 12
    // is window row 3, drawn at top 46.
    const int windowRow = s.Units[unit].Y2 - deployWindow_.first;
    const bool inWindow = windowRow >= 1 && windowRow <= deployWindow_.shown;
    const int top = (windowRow - 1) * kRowPitch;
    list.SetPenMode(platform::PenMode::Copy);
    list.SetBrushStyle(platform::BrushStyle::Solid);
    if (show) {
        if (!inWindow) return;
        const UnitRecord& u = s.Units[unit];
        const UnitClassRecord& cls = s.ClassOf(u);
        list.SetPenColor(platform::Color(192, 192, 192));
        list.SetBrushColor(platform::Color(192, 192, 192));
        list.Rectangle(2, top, 217, top + 21);
        list.SetFont(ListFont());
        list.SetBrushStyle(platform::BrushStyle::Clear);
        list.TextOut(47, top + 1, cls.Code.str() + "    " + Trimmed(u.IME.str()));
        platform::Canvas& cell = Pictures().CellBitmap.GetCanvas();
        cell.SetBrushColor(platform::colors::Blue);
        cell.SetBrushStyle(platform::BrushStyle::Solid);
        cell.FillRect(0, 0, CellSize, CellSize);
        // The images come in groups of eight per picture number, so picture 3 uses index 30. The
        // image is composed at full cell size on the shared bitmap, then shrunk into the row.
        Pictures().PlayerUnitImages.Draw(cell, 0, 0, cls.Picture * 8 + 6);
        list.StretchDraw(2, top, 23, top + 21, Pictures().CellBitmap.Image());
        return;
    }
    list.SetPenColor(kListGray);
    list.SetBrushColor(kListGray);
    if (inWindow) list.Rectangle(2, top, 207, top + 21);
    list.FillRect(1, kSelectedLineTop, 205, kSelectedLineTop + 20);  // the placed unit is no longer picked
    // Cleared only now, because the row to erase was worked out from Y2 above.
    if (s.DeployingUnit != 0) s.Units[s.DeployingUnit].Y2 = 0;
    s.DeployingUnit = 0;
    // The count is a byte; without the test, zero would wrap to 255.
    if (s.UnitsToDeploy > 0) --s.UnitsToDeploy;
    if (s.UnitsToDeploy == 0)
        EndAirDeployment();
    else if (PlacementCellCount(s) == 0)
        EndAirDeployment(kNoRoomMessage);  // the rest can never be placed: the turn goes on
    else if (const DeploymentWindow next = DeploymentWindowAfterPlacement(s, deployWindow_);
             next != deployWindow_) {
        deployWindow_ = next;  // the page is all placed: one that still has units
        BeginAirDeployment();
    } else {
        DrawDeploymentPager();  // its count of the units still waiting
    }
}

// A list longer than the window: the tenth row's place pages it, "<< UP" on the left half,
// "DOWN >>" on the right; a way that leads nowhere is drawn dark.
void TForm1::DrawDeploymentPager() {
    const DeploymentWindow& w = deployWindow_;
    if (!w.scrolls) return;
    const GameState& s = game_.state;
    const int rows = DeploymentRowCount(s);
    // The pager takes the place just below the last row shown: with 9 rows it starts at 207 and
    // ends at 228.
    const int top = w.shown * kRowPitch;
    platform::Canvas& list = c_.PBAVION->GetCanvas();
    list.SetPenMode(platform::PenMode::Copy);
    list.SetBrushStyle(platform::BrushStyle::Solid);
    list.SetBrushColor(kNavy);
    list.FillRect(1, top, kListWidth - 1, top + 21);
    list.SetBrushStyle(platform::BrushStyle::Clear);
    platform::FontSpec f = ListFont();
    const platform::Color dark(96, 96, 96);
    f.Color = w.first > 0 ? platform::colors::Yellow : dark;
    list.SetFont(f);
    list.TextOut(4, top + 3, "<< UP");
    f.Color = w.first + w.shown < rows ? platform::colors::Yellow : dark;
    list.SetFont(f);
    const std::string down = "DOWN >>";
    list.TextOut(kListWidth - 4 - list.TextWidth(down), top + 3, down);
    f.Color = platform::colors::White;
    list.SetFont(f);
    const std::string where = DeploymentPagerText(s, w);
    list.TextOut((kListWidth - list.TextWidth(where)) / 2, top + 3, where);
}

void TForm1::EndAirDeployment(int messageCode) {
    GameState& s = game_.state;
    // Must come before the message dialog, whose full repaint would otherwise reach
    // BeginAirDeployment through FormPaint and open the list again.
    s.AirDeploymentMode = 0;
    // A request only: the button stays off while GameMode is 2.
    SetHqEnabled(true);
    c_.PBAVION->hide();
    ShowInfoPanel(true);
    s.MessageCode = static_cast<std::uint8_t>(messageCode);
    ShowMessageDialog();
    for (int slot = 1; slot <= s.BrBROD; ++slot) {
        UnitRecord& u = s.Units[PlayerUnitId(slot)];
        if (IsAirDeployable(s, u.TIP)) {
            // Y2 served as the list row; elsewhere it is the end of a move line, so no row number
            // may stay behind.
            u.Y2 = 0;
            u.HullKind = 0;
        }
    }
    deployWindow_ = {};
}

void TForm1::PBAVIONMouseDown(const platform::MouseEventInfo& e) {
    GameState& s = game_.state;
    // Y 50 gives row 3. The gap under a row counts as part of that row.
    const int windowRow = e.Y / kRowPitch + 1;
    if (deployWindow_.scrolls && windowRow == deployWindow_.shown + 1) {
        deployWindow_ = PageDeploymentList(s, deployWindow_, e.X < kListWidth / 2 ? -1 : 1);
        BeginAirDeployment();
        return;
    }
    const UnitId id = DeploymentRowUnit(s, DeploymentListRow(deployWindow_, windowRow));
    // No unit on that row: the earlier selection stays.
    if (id == 0) return;
    const UnitRecord& u = s.Units[id];
    s.DeployingUnit = id;
    platform::Canvas& list = c_.PBAVION->GetCanvas();
    list.SetPenMode(platform::PenMode::Copy);
    list.SetBrushStyle(platform::BrushStyle::Solid);
    list.SetBrushColor(kListGray);
    list.FillRect(1, kSelectedLineTop, 205, kSelectedLineTop + 20);
    const std::string line = "SELECTED: " + s.ClassOf(u).Code.str() + "    " + Trimmed(u.IME.str());
    // A long name takes a smaller face rather than run past the list's edge.
    list.SetFont(FittedFont(ListFont(), line, kSelectedLineRoom));
    list.SetBrushStyle(platform::BrushStyle::Clear);
    list.TextOut(2, kSelectedLineTop, line);
}

// ---- Group move --------------------------------------------------------------------------

void TForm1::DrawMoveLine(UnitId unit) {
    const GameState& s = game_.state;
    const UnitRecord& u = s.Units[unit];
    platform::Canvas& view = MapView().GetCanvas();
    // Cells count from 1 relative to the view origin, so stepping back half a cell gives the
    // centre of the unit's cell.
    view.MoveTo((u.X - s.ViewOriginX) * CellSize - CellSize / 2,
                (u.Y - s.ViewOriginY) * CellSize - CellSize / 2);
    view.LineTo((u.X2 - s.ViewOriginX) * CellSize, (u.Y2 - s.ViewOriginY) * CellSize);
}

void TForm1::DrawGoalSquare(int tx, int ty) {
    const GameState& s = game_.state;
    platform::Canvas& view = MapView().GetCanvas();
    // Covers seven by seven cells around the goal: with origin 0 and tx 10, columns 7 to 13.
    view.Rectangle((tx - 4 - s.ViewOriginX) * CellSize, (ty - 4 - s.ViewOriginY) * CellSize,
                   (tx + 3 - s.ViewOriginX) * CellSize, (ty + 3 - s.ViewOriginY) * CellSize);
}

void TForm1::MoveGroup(int tx, int ty) {
    GameState& s = game_.state;
    // Entry 0 holds the count and the unit ids follow from 1; an id of 0 is an empty place and is
    // skipped.
    const int n = s.GroupSelection[0];
    SortGroupByDistance(s, tx, ty);
    SetFormationDestinations(s, tx, ty);
    for (int i = 1; i <= n; ++i) {
        const UnitId id = s.GroupSelection[i];
        if (id == 0) continue;
        s.Units[id].Selected = 0;
        // Cells are redrawn before the preview. Anything painted over its lines between the two
        // passes would keep them from cancelling out.
        RedrawCell(id);
    }
    // The preview: drawn, shown for a moment, drawn again to erase it.
    platform::Canvas& view = MapView().GetCanvas();
    auto preview = [&] {
        platform::PaintBox::Batch batch(MapView());
        // NotXor inverts what red inverted before, so an identical second pass restores the map.
        // The units, their destinations and the view origin must not change in between.
        view.SetPenMode(platform::PenMode::NotXor);
        view.SetBrushStyle(platform::BrushStyle::Clear);
        view.SetPenColor(platform::colors::Red);
        view.SetPenWidth(1);
        DrawGoalSquare(tx, ty);
        for (int i = 1; i <= n; ++i)
            if (s.GroupSelection[i] != 0) DrawMoveLine(s.GroupSelection[i]);
    };
    preview();
    DelayMs(800);
    preview();

    for (int i = 1; i <= n; ++i) {
        const UnitId id = s.GroupSelection[i];
        if (id == 0) continue;
        // Mode 2 marks the time a group member is actually moving; between members it returns to
        // 1.
        s.GroupMode = 2;
        s.GMARKobj = id;
        FinishUnitMove(game_, id);
        s.GroupMode = 1;
        // A new contact or the end of the game halts the rest of the group, and the selection is
        // still cleared below.
        if (s.NewContactSeen != 0 || s.GameOver != 0) break;
    }
    for (int i = 0; i <= 49; ++i) s.GroupSelection[i] = 0;
    s.GroupMode = 0;
    if (s.GameOver == 0) SelectNextUnit(game_);
}

}  // namespace kestrane
