// The battle screen's deployment list PBAVION for bought aircraft and batteries, and the group
// move of a selected group in formation.
#include "battle/battle_screen.h"
#include "battle/map_orders.h"
#include "engine/turn_sequence.h"
#include "engine/unit_movement.h"
#include "screens/screen_common.h"

namespace kestrane {

namespace {
constexpr int kRowPitch = CellSize / 2 + 2;  // 23
constexpr int kSelectedLineTop = 230;

std::string Trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}
}  // namespace

// ---- Air deployment ----------------------------------------------------------------------

void TForm1::BeginAirDeployment() {
    GameState& s = game_.state;
    c_.btHQ->setEnabled(false);
    c_.PBAVION->show();
    c_.PBAVION->raise();
    ShowInfoPanel(false);
    platform::Canvas& list = c_.PBAVION->GetCanvas();
    list.SetPenMode(platform::PenMode::Copy);
    list.SetPenColor(platform::Color(128, 128, 128));
    list.SetBrushStyle(platform::BrushStyle::Clear);
    list.Rectangle(0, 0, 200, 350);

    int waiting = 0;
    for (int slot = 1; slot <= SideSlotCount; ++slot)
        if (WaitsForPlacement(s, PlayerUnitId(slot))) ++waiting;
    s.UnitsToDeploy = static_cast<std::uint8_t>(waiting);

    const int last = std::min(s.BrBROD + s.BrAVION, SideSlotCount);
    bool rowsGiven = false;
    for (int slot = 1; slot <= last; ++slot) {
        const UnitId id = PlayerUnitId(slot);
        if (WaitsForPlacement(s, id) && s.Units[id].Y2 > 0) rowsGiven = true;
    }
    int row = 0;
    for (int slot = 1; slot <= last; ++slot) {
        const UnitId id = PlayerUnitId(slot);
        if (!WaitsForPlacement(s, id)) continue;
        UnitRecord& u = s.Units[id];
        if (!rowsGiven) u.Y2 = static_cast<std::uint8_t>(++row);
        u.HullKind = 1;
        DrawDeploymentRow(id, true);
    }
}

void TForm1::DrawDeploymentRow(UnitId unit, bool show) {
    GameState& s = game_.state;
    platform::Canvas& list = c_.PBAVION->GetCanvas();
    const int top = (s.Units[unit].Y2 - 1) * kRowPitch;
    list.SetPenMode(platform::PenMode::Copy);
    list.SetBrushStyle(platform::BrushStyle::Solid);
    if (show) {
        const UnitRecord& u = s.Units[unit];
        const UnitClassRecord& cls = s.ClassOf(u);
        list.SetPenColor(platform::Color(192, 192, 192));
        list.SetBrushColor(platform::Color(192, 192, 192));
        list.Rectangle(2, top, 217, top + 21);
        platform::FontSpec f = platform::FontSpec::Points("CURIER NEW", ScaledFontSize(game_, 8));
        f.Color = platform::colors::Yellow;
        list.SetFont(f);
        list.SetBrushStyle(platform::BrushStyle::Clear);
        list.TextOut(47, top + 1, cls.Code.str() + "    " + Trimmed(u.IME.str()));
        platform::Canvas& cell = Pictures().CellBitmap.GetCanvas();
        cell.SetBrushColor(platform::colors::Blue);
        cell.SetBrushStyle(platform::BrushStyle::Solid);
        cell.FillRect(0, 0, CellSize, CellSize);
        Pictures().PlayerUnitImages.Draw(cell, 0, 0, cls.Picture * 8 + 6);
        list.StretchDraw(2, top, 23, top + 21, Pictures().CellBitmap.Image());
        return;
    }
    list.SetPenColor(platform::Color(128, 128, 128));
    list.SetBrushColor(platform::Color(128, 128, 128));
    list.Rectangle(2, top, 207, top + 21);
    if (s.DeployingUnit != 0) s.Units[s.DeployingUnit].Y2 = 0;
    s.DeployingUnit = 0;
    if (s.UnitsToDeploy > 0) --s.UnitsToDeploy;
    if (s.UnitsToDeploy == 0) EndAirDeployment();
}

void TForm1::EndAirDeployment() {
    GameState& s = game_.state;
    s.AirDeploymentMode = 0;
    c_.btHQ->setEnabled(true);
    c_.PBAVION->hide();
    ShowInfoPanel(true);
    s.MessageCode = 51;
    ShowMessageDialog();
    for (int slot = 1; slot <= s.BrBROD; ++slot) {
        UnitRecord& u = s.Units[PlayerUnitId(slot)];
        if (IsAirDeployable(s, u.TIP)) {
            u.Y2 = 0;
            u.HullKind = 0;
        }
    }
}

void TForm1::PBAVIONMouseDown(const platform::MouseEventInfo& e) {
    GameState& s = game_.state;
    const std::vector<UnitId> listed = DeploymentClickList(s);
    const int r = e.Y / kRowPitch + 1;
    if (r < 1 || r > static_cast<int>(listed.size())) return;
    const UnitId id = listed[r - 1];
    const UnitRecord& u = s.Units[id];
    if (u.X != 0) return;
    s.DeployingUnit = id;
    platform::Canvas& list = c_.PBAVION->GetCanvas();
    list.SetPenMode(platform::PenMode::Copy);
    list.SetBrushStyle(platform::BrushStyle::Solid);
    list.SetBrushColor(platform::Color(128, 128, 128));
    list.FillRect(1, kSelectedLineTop, 205, kSelectedLineTop + 20);
    platform::FontSpec f = platform::FontSpec::Points("CURIER NEW", ScaledFontSize(game_, 8));
    f.Color = platform::colors::Yellow;
    list.SetFont(f);
    list.SetBrushStyle(platform::BrushStyle::Clear);
    list.TextOut(2, kSelectedLineTop, "SELECTED: " + s.ClassOf(u).Code.str() + "    " + Trimmed(u.IME.str()));
}

// ---- Group move --------------------------------------------------------------------------

void TForm1::DrawMoveLine(UnitId unit) {
    const GameState& s = game_.state;
    const UnitRecord& u = s.Units[unit];
    platform::Canvas& view = MapView().GetCanvas();
    view.MoveTo((u.X - s.ViewOriginX) * CellSize - CellSize / 2,
                (u.Y - s.ViewOriginY) * CellSize - CellSize / 2);
    view.LineTo((u.X2 - s.ViewOriginX) * CellSize, (u.Y2 - s.ViewOriginY) * CellSize);
}

void TForm1::DrawGoalSquare(int tx, int ty) {
    const GameState& s = game_.state;
    platform::Canvas& view = MapView().GetCanvas();
    view.Rectangle((tx - 4 - s.ViewOriginX) * CellSize, (ty - 4 - s.ViewOriginY) * CellSize,
                   (tx + 3 - s.ViewOriginX) * CellSize, (ty + 3 - s.ViewOriginY) * CellSize);
}

void TForm1::MoveGroup(int tx, int ty) {
    GameState& s = game_.state;
    const int n = s.GroupSelection[0];
    SortGroupByDistance(s, tx, ty);
    SetFormationDestinations(s, tx, ty);
    for (int i = 1; i <= n; ++i) {
        const UnitId id = s.GroupSelection[i];
        if (id == 0) continue;
        s.Units[id].Selected = 0;
        RedrawCell(id);
    }
    // The preview: drawn, shown for a moment, drawn again to erase it.
    platform::Canvas& view = MapView().GetCanvas();
    auto preview = [&] {
        platform::PaintBox::Batch batch(MapView());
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
        s.GroupMode = 2;
        s.GMARKobj = id;
        FinishUnitMove(game_, id);
        s.GroupMode = 1;
        if (s.NewContactSeen != 0 || s.GameOver != 0) break;
    }
    for (int i = 0; i <= 49; ++i) s.GroupSelection[i] = 0;
    s.GroupMode = 0;
    if (s.GameOver == 0) SelectNextUnit(game_);
}

}  // namespace kestrane
