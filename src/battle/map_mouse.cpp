// The battle screen's mouse on the map view EKR and the mini-map, and the STAND and REPAIR
// orders: selecting, placing bought aircraft and batteries, the selection rectangle, move and
// fire orders, the coordinates and enemy panel under the mouse, and the mini-map's jump.

#include "battle/battle_screen.h"
#include "battle/map_orders.h"
#include "drawing/map_view.h"
#include "engine/attacks.h"
#include "engine/awards.h"
#include "engine/mission_rules.h"
#include "engine/port_capture.h"
#include "engine/turn_sequence.h"
#include "engine/unit_movement.h"
#include "state/move_area.h"
#include "state/tile_codes.h"
#include "state/unit_families.h"

namespace kestrane {

namespace {
// Turns mouse events on the map and mini-map, and two order buttons, into changes of the game
// state. A pixel becomes a map cell by adding the view origin to its cell within the view. A left
// press selects a unit, places one being deployed or starts a selection rectangle, which moves
// redraw and the release turns into a group; a right press moves or fires. The handlers share
// GMARKobj, the selected unit, and GroupSelection, whose entry 0 is the number of ids that follow
// from entry 1. GameMode, GroupMode and AirDeploymentMode decide which orders are accepted.
constexpr const char* kPortReadout[5] = {"", "your major port", "enemy major port", "your port",
                                         "enemy port"};

std::string Trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    // A text of blanks only would otherwise reach substr with npos, which throws.
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}
}  // namespace

// Redraws the front half only and copies the cell at the unit's X and Y to the view. A unit
// waiting off the map has X 0, which is why EKRMouseUp tests X before calling this.
void TForm1::RedrawCell(UnitId id) {
    const UnitRecord& u = game_.state.Units[id];
    BattleView::DrawUnit(id, UnitHalf::Front);
    CopyCellToView(u.X, u.Y);
}

void TForm1::ClearGroupSelection() {
    GameState& s = game_.state;
    for (int i = 1; i <= s.GroupSelection[0]; ++i) {
        const UnitId id = s.GroupSelection[i];
        if (id == 0) continue;
        // Cleared before the redraw, so that the drawing works from the new state.
        s.Units[id].Selected = 0;
        RedrawCell(id);
    }
    // Only the count is reset; old ids stay behind it and mean nothing until EKRMouseUp wipes and
    // refills the list.
    s.GroupSelection[0] = 0;
    s.GroupMode = 0;
}

void TForm1::EKRMouseDown(const platform::MouseEventInfo& e) {
    GameState& s = game_.state;
    if (Graphics().Strategic()) return;
    // A left press counts in GameMode 1 or during deployment. A right press is refused during
    // deployment but passes in any GameMode, because firing happens in GameMode 2.
    if (e.Button == platform::MouseButton::Left && (s.GameMode == 1 || s.AirDeploymentMode != 0))
        LeftClickOnMap(e.X, e.Y);
    else if (e.Button == platform::MouseButton::Right && s.AirDeploymentMode == 0)
        RightClickOnMap(e.X, e.Y);
}

void TForm1::LeftClickOnMap(int px, int py) {
    GameState& s = game_.state;
    const int x = s.ViewOriginX + PixelToViewCell(px, CellSize);
    const int y = s.ViewOriginY + PixelToViewCell(py, CellSize);
    if (s.AirDeploymentMode == 1 && s.DeployingUnit != 0) {
        PlaceDeployingUnit(x, y);
        return;
    }
    // While deployment runs without a unit to place, clicks on the map must not select anything.
    if (s.AirDeploymentMode != 0) return;
    const UnitId own = PlayerUnitInCell(s.MapGrid(x, y));
    if (own != 0) {
        // The old selection goes before GMARKobj changes, since DeselectUnit is not told which
        // unit to release.
        if (s.GroupSelection[0] > 0)
            ClearGroupSelection();
        else
            DeselectUnit(game_);
        s.GMARKobj = own;
        UpdateRepairButton(game_, own);
        SelectUnitAt(game_, s.Units[own].X, s.Units[own].Y);
        return;
    }
    DeselectUnit(game_);
    if (s.GroupSelection[0] > 0) ClearGroupSelection();
    s.RubberBandActive = 1;
    // Both corners start at the press point, so a release without a drag covers just one cell.
    // Pixel 0 is raised to 1, as in the other band handlers.
    rubberOrigin_ = rubberCorner_ = platform::Point(std::max(px, 1), std::max(py, 1));
}

void TForm1::PlaceDeployingUnit(int x, int y) {
    GameState& s = game_.state;
    // On refusal DeployingUnit is left as it is, so the player can try another cell.
    if (!CanPlaceAircraft(game_, x, y, 1)) {
        s.MessageCode = 54;
        ShowMessageDialog();
        return;
    }
    const UnitId id = s.DeployingUnit;
    UnitRecord& u = s.Units[id];
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    // A mark of the selected unit's area would stay under the new unit after that area is gone.
    u.POZADINA = WithoutMoveAreaMark(s.MapGrid(x, y));
    // A battery has finished its turn once placed; btSTANDClick, for one, ignores units that are
    // Done.
    if (BatteryClasses.Has(u.TIP)) u.Done = 1;
    s.MapGrid(x, y) = id;
    DrawMiniMapCell(x, y, x, y);
    RedrawCell(id);
    DrawDeploymentRow(id, false);
}

// Inverting pen, clear brush: drawn twice, the rectangle is gone.
void TForm1::DrawRubberBand(platform::Point from, platform::Point to) {
    platform::Canvas& view = MapView().GetCanvas();
    view.SetPenMode(platform::PenMode::NotXor);
    view.SetBrushStyle(platform::BrushStyle::Clear);
    view.SetPenColor(platform::colors::Black);
    view.SetPenWidth(1);
    view.Rectangle(from.x(), from.y(), to.x(), to.y());
}

void TForm1::EKRMouseMove(const platform::MouseEventInfo& e) {
    GameState& s = game_.state;
    const int px = std::max(e.X, 1), py = std::max(e.Y, 1);
    // The cell size depends on the view, so the readout also works on the strategic map, where
    // presses are ignored.
    const int size = ReadoutCellSize(s, Graphics().Strategic());
    const int x = s.ViewOriginX + PixelToViewCell(px, size);
    const int y = s.ViewOriginY + PixelToViewCell(py, size);
    if (s.RubberBandActive != 0) {
        // The first call erases the old rectangle by inverting it again, so it needs exactly the
        // corners last drawn; only then may rubberCorner_ change.
        DrawRubberBand(rubberOrigin_, rubberCorner_);
        rubberCorner_ = platform::Point(e.X, e.Y);
        DrawRubberBand(rubberOrigin_, rubberCorner_);
    }
    // The view can reach past the map's edge, and such cells must not be looked up in MapGrid.
    if (x >= 1 && x <= s.MapWidth && y >= 1 && y <= s.MapHeight) {
        if (s.AirDeploymentMode == 0) ShowHoveredEnemy(x, y);
        ShowCellReadout(x, y);
    }
    ShowTurnNumber();
    // A pointer over the map is no longer on an edge strip, so scrolling started there ends.
    StopScrolling();
}

void TForm1::ShowHoveredEnemy(int x, int y) {
    GameState& s = game_.state;
    const UnitId enemy = ComputerUnitInCell(s.MapGrid(x, y));
    if (enemy != 0 && s.Units[s.MapGrid(x, y)].VID == 1) {
        // The panel is drawn only when the enemy changes, not on every mouse move. Going straight
        // from one visible enemy to another draws the new one without hiding the old first; a cell
        // without an enemy hides the panel once and resets HoveredEnemy.
        if (enemy != s.HoveredEnemy) {
            s.HoveredEnemy = enemy;
            DrawUnitInfo(enemy, true);
        }
        return;
    }
    if (enemy != 0) return;  // an unseen enemy changes nothing
    if (s.HoveredEnemy != 0) {
        DrawUnitInfo(s.HoveredEnemy, false);
        s.HoveredEnemy = 0;
    }
}

void TForm1::ShowCellReadout(int x, int y) {
    const TerrainInfo t = DecodeTerrainCell(game_.state, x, y);
    // Over a port its description takes the place of the coordinates; kind 3 shows "your port" and
    // an empty lbX. The range test also keeps the table index valid.
    if (t.PortKind >= 1 && t.PortKind <= 4) {
        SetLabel(c_.lbY, kPortReadout[t.PortKind]);
        SetLabel(c_.lbX, "");
    } else {
        SetLabel(c_.lbX, std::to_string(x));
        SetLabel(c_.lbY, std::to_string(y));
    }
}

void TForm1::EKRMouseUp(const platform::MouseEventInfo& e) {
    GameState& s = game_.state;
    // Releases that end no rectangle, such as after a click on an own unit or a right click, stop
    // here.
    if (s.RubberBandActive == 0) return;
    const platform::Point end(std::max(e.X, 1), std::max(e.Y, 1));
    s.RubberBandActive = 0;
    // Erases with rubberCorner_, the corner last drawn, and not with the release point, which may
    // differ from it.
    DrawRubberBand(rubberOrigin_, rubberCorner_);
    int x1 = s.ViewOriginX + PixelToViewCell(rubberOrigin_.x(), CellSize);
    int y1 = s.ViewOriginY + PixelToViewCell(rubberOrigin_.y(), CellSize);
    int x2 = s.ViewOriginX + PixelToViewCell(end.x(), CellSize);
    int y2 = s.ViewOriginY + PixelToViewCell(end.y(), CellSize);
    // A drag to the left or upwards gives the corners in reverse order.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // The button can be released outside the map control, so the rectangle is cut to the cells in
    // view.
    x2 = std::min(x2, s.ViewOriginX + MapViewCols);
    y2 = std::min(y2, s.ViewOriginY + MapViewRows);
    for (int i = 0; i <= 49; ++i) s.GroupSelection[i] = 0;
    const std::vector<UnitId> taken = UnitsInRectangle(s, x1, y1, x2, y2);
    for (std::size_t i = 0; i < taken.size(); ++i) {
        // Ids go from entry 1 on. With three units taken, entries 1 to 3 hold them and entry 0
        // becomes 3 after the loop.
        s.GroupSelection[static_cast<int>(i) + 1] = taken[i];
        s.Units[taken[i]].Selected = 1;
        s.GroupMode = 1;
        RedrawCell(taken[i]);
    }
    if (!taken.empty()) {
        s.GroupSelection[0] = static_cast<UnitId>(taken.size());
        DrawGroupPanel();
        return;
    }
    s.GroupMode = 0;
    // An empty rectangle clears selection flags left on living units, redraws those on the map,
    // and lets SelectNextUnit choose again, since the press had dropped the selection.
    for (int slot = 1; slot <= s.BrBROD; ++slot) {
        UnitRecord& u = s.Units[PlayerUnitId(slot)];
        if (u.Alive && u.Selected) {
            u.Selected = 0;
            if (u.X != 0) RedrawCell(PlayerUnitId(slot));
        }
    }
    SelectNextUnit(game_);
}

void TForm1::RightClickOnMap(int px, int py) {
    GameState& s = game_.state;
    const int x = s.ViewOriginX + PixelToViewCell(px, CellSize);
    const int y = s.ViewOriginY + PixelToViewCell(py, CellSize);
    if (x < 1 || x > s.MapWidth || y < 1 || y > s.MapHeight) return;
    if (s.GroupMode == 1) {
        DeselectUnit(game_);
        MoveGroup(x, y);
        return;
    }
    const TerrainInfo t = DecodeTerrainCell(s, x, y);
    const std::uint16_t v = s.MapGrid(x, y);
    // An enemy with VID 0 does not count here, so a right click on its cell is still taken as a
    // move order.
    const bool visibleEnemy = v > ComputerIdBase && s.Units[v].VID != 0;
    if (t.InMoveArea == 1 && !visibleEnemy && s.GMARKobj > PlayerIdBase && s.GameMode == 1) {
        UnitRecord& u = s.Units[s.GMARKobj];
        // X2 and Y2 are the destination FinishUnitMove works from, so they must be set before the
        // call.
        u.X2 = static_cast<std::uint8_t>(x);
        u.Y2 = static_cast<std::uint8_t>(y);
        FinishUnitMove(game_, s.GMARKobj);
    }
    // Read again because the move above may have changed the cell.
    const std::uint16_t target = s.MapGrid(x, y);
    const bool enemy =
        target > ComputerIdBase || (target >= PlayerIdBase + 91 && target <= PlayerIdBase + 99);
    // The order of tests matters: IsUnitId comes before the value is used as an index into Units,
    // and CanAttack is asked last. Ids 91 to 99 above PlayerIdBase count as targets too.
    if (enemy && IsUnitId(target) && s.Units[target].VID == 1 && s.GameMode == 2 &&
        CanAttack(s, s.GMARKobj, target)) {
        AttackUnit(game_, s.GMARKobj, target);
        // After the shot the game returns to GameMode 1, in which left clicks and moves are
        // accepted again.
        s.GameMode = 1;
        c_.btHQ->setEnabled(true);
    }
}

void TForm1::SMPBoxMouseDown(const platform::MouseEventInfo& e) {
    GameState& s = game_.state;
    const bool strategic = Graphics().Strategic();
    // This call works on the frame at the old origin and so must precede the new one; the call at
    // the end does the same for the new place.
    DrawMiniMapViewFrame(s.ViewOriginX, s.ViewOriginY);
    const ViewOrigin o = MiniMapJumpOrigin(s, e.X, e.Y, strategic);
    s.ViewOriginX = o.x;
    s.ViewOriginY = o.y;
    if (strategic)
        DrawOverviewMap(Graphics());
    else
        RedrawMapView();
    DrawMiniMapViewFrame(s.ViewOriginX, s.ViewOriginY);
}

void TForm1::btSTANDClick() {
    PlaySoundEffect(253);
    GameState& s = game_.state;
    if (s.AirDeploymentMode != 0 || s.GMARKobj <= PlayerIdBase || s.GameMode != 1 || s.GroupMode == 1) return;
    UnitRecord& u = s.Units[s.GMARKobj];
    if (!u.Alive || u.Done || u.X == 0) return;  // a unit waiting off the map does not scan
    // Standing is a move to the unit's own cell, so it ends through FinishUnitMove like any other
    // move.
    u.X2 = u.X;
    u.Y2 = u.Y;
    FinishUnitMove(game_, s.GMARKobj);
}

void TForm1::BtREPAIRClick() {
    GameState& s = game_.state;
    if (s.GroupMode == 1 || s.GMARKobj <= PlayerIdBase) return;
    const UnitId id = s.GMARKobj;
    UnitRecord& u = s.Units[id];
    const int n = RepairAmount(s, id, RepairKindAt(s, id));
    // The armor is kept in one byte, so the amount from RepairAmount must not take the sum past
    // 255.
    u.oklop = static_cast<std::uint8_t>(u.oklop + n);
    // Both lines go in at index 0, so the one inserted last, with the unit's name, ends up above
    // the repair line.
    InsertLogLine(0, "           repaired for " + std::to_string(n) + " armor");
    InsertLogLine(0, std::string(s.ClassOf(u).Code.str()) + " " + Trimmed(u.IME.str()));
    DrawUnitInfo(id, true);
    c_.BtREPAIR->setEnabled(false);
    ShowMoveArea(game_, id, false);
    // A repair uses up the unit's turn. Done is set before the strip is redrawn and the mission is
    // checked, so both see the final state.
    u.Done = 1;
    DrawActiveShipStrip();
    CheckMissionMidTurn(game_);
    // Tested after CheckMissionMidTurn, because the repair may have ended the mission; then no
    // next unit is selected. Ids from PlayerIdBase + 90 up do not pass the selection on.
    if (s.GameOver != 0)
        EndGame(game_);
    else if (s.GroupMode == 0 && id < PlayerIdBase + 90)
        SelectNextUnit(game_);
}

}  // namespace kestrane
