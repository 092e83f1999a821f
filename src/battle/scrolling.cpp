// The battle screen's scrolling (the edge strips on a 1024 by 768 desktop, the N/W/E/S panels
// elsewhere, one cell per 30 ms tick), the switch between the tactical and the strategic view,
// and the blinking of the selected unit.
#include "battle/battle_screen.h"
#include "battle/map_orders.h"
#include "drawing/cell_drawing.h"
#include "drawing/map_view.h"
#include "state/rounding.h"

namespace kestrane {

void TForm1::EdgeStripMove(int direction) {
    if (game_.globals.ScreenNot1024x768 != 0) return;
    // The right edge does not stop a scroll already running the other way.
    if (direction != ScrollEast) StopScrolling();
    // At the map's east edge this leaves a scroll in another direction running; with room to the
    // east, the running scroll is turned east instead.
    if (!CanScroll(game_.state, direction)) return;
    scrollDirection_ = direction;
    T1SKROL_.SetEnabled(true);
}

void TForm1::StartPanelScroll(int direction) {
    if (EditionEntry(game_.globals.FixedLayout) == 0) return;
    // Stopping comes before the edge test, so a panel whose direction is blocked still ends the
    // current scroll.
    StopScrolling();
    if (!CanScroll(game_.state, direction)) return;
    scrollDirection_ = direction;
    T1SKROL_.SetEnabled(true);
}

void TForm1::T1SKROLTimer() {
    GameState& s = game_.state;
    // In the strategic view a tick does nothing, but the timer stays on.
    if (Graphics().Strategic()) return;
    DrawMiniMapViewFrame(s.ViewOriginX, s.ViewOriginY);
    // Tested again on each tick, since the previous step may have brought the window to the map's
    // edge.
    if (CanScroll(s, scrollDirection_)) {
        const StripOffset step = ScrollStep(scrollDirection_);
        // Must run before the origin changes: it takes the old origin and adds the step itself.
        ScrollViewStep(s.ViewOriginX, s.ViewOriginY, step.a, step.b);
        s.ViewOriginX += step.a == 0 ? 0 : (step.a < 0 ? -1 : 1);
        s.ViewOriginY += step.b == 0 ? 0 : (step.b < 0 ? -1 : 1);
    }
    DrawMiniMapViewFrame(s.ViewOriginX, s.ViewOriginY);
}

namespace {
int Sign(int v) {
    return (v > 0) - (v < 0);
}
}  // namespace

// Moves the picture by one cell without redrawing all of it: the 17 columns or rows that stay in
// view are copied to ViewBitmap, the exposed strip is drawn cell by cell, and the result goes back
// to the map view. Exactly one of a and b is expected to be non-zero.
void TForm1::ScrollViewStep(int ox, int oy, int a, int b) {
    GameState& s = game_.state;
    GamePictures& pictures = Pictures();
    platform::Canvas& bitmap = pictures.ViewBitmap.GetCanvas();
    const int sa = Sign(a), sb = Sign(b);
    // h is 1 for a vertical step and w is 1 for a horizontal one. They stretch the copied block to
    // 18 cells across the movement and later choose the axis along which the strip runs.
    const int h = b != 0 ? 1 : 0, w = a != 0 ? 1 : 0;

    // East and south read from one cell in and write at 0; west and north read from 0 and write
    // one cell in.
    const int sx = a == 18 ? CellSize : 0, sy = b == 18 ? CellSize : 0;
    const int dx = a == -1 ? CellSize : 0, dy = b == -1 ? CellSize : 0;
    const int width = (17 + h) * CellSize, height = (17 + w) * CellSize;
    bitmap.CopyRect(dx, dy, dx + width, dy + height, MapView().GetCanvas(), sx, sy, sx + width, sy + height);

    const UnitId sel = s.GMARKobj;
    bool circle = false;
    int ex1 = 0, ey1 = 0, ex2 = 0, ey2 = 0;
    if (s.ShowRangeCircle != 0 && sel > PlayerIdBase && sel < PlayerIdBase + 90) {
        const UnitRecord& u = s.Units[sel];
        const float radius = s.ClassOf(u).RangeRadius;
        if (radius != 0.0f && u.X != 0) {
            const int r = static_cast<int>(RoundHalfEven(CellSize * radius));
            // The origin in the state is still the old one, so sa and sb are taken off to get the
            // unit's pixel place after the step.
            const int ux = (u.X - 1 - s.ViewOriginX - sa) * CellSize,
                      uy = (u.Y - 1 - s.ViewOriginY - sb) * CellSize;
            ex1 = ux - r;
            ey1 = uy - r;
            ex2 = ux + CellSize + r;
            ey2 = uy + CellSize + r;
            circle = true;
        }
    }
    // In NotXor mode a second drawing of the same ellipse undoes the first. The first call
    // therefore removes the circle that came along with the copied pixels, and the second, once
    // the strip is filled, draws it whole, across the new cells too. Both need identical bounds.
    auto drawCircle = [&] {
        bitmap.SetPenMode(platform::PenMode::NotXor);
        bitmap.SetPenColor(platform::colors::Black);
        bitmap.SetPenWidth(1);
        bitmap.SetBrushStyle(platform::BrushStyle::Clear);
        bitmap.Ellipse(ex1, ey1, ex2, ey2);
    };
    if (circle) drawCircle();

    const int column = ScrollStripIndex(a), row = ScrollStripIndex(b);
    for (int k = 0; k <= 17; ++k) {
        // Going east from ox = 10, x is 10 + 18 + 1 = 29 for every k while y runs over 18 rows;
        // the cells land in view column 17.
        const int x = ox + a + k * h + 1, y = oy + b + k * w + 1;
        const std::uint16_t v = s.MapGrid(x, y);
        if (v < 59901) {
            DrawTerrainCell(v, x, y);
        } else if (IsUnitId(v)) {
            const UnitRecord& u = s.Units[v];
            // A unit with VID 0 is not shown: its stored background is drawn in its place.
            if (u.VID > 0)
                kestrane::DrawUnit(Graphics(), v);
            else
                DrawTerrainCell(u.POZADINA, x, y);
        } else {
            continue;
        }
        bitmap.Draw((column + k * h) * CellSize, (row + k * w) * CellSize, pictures.CellBitmap.Image());
    }
    if (circle) drawCircle();

    MapView().GetCanvas().Draw(0, 0, pictures.ViewBitmap.Image());
    // Cleared as a black-outlined white rectangle over the whole bitmap, filled directly.
    const int bw = bitmap.Width(), bh = bitmap.Height();
    // Leaves NotXor mode, which would otherwise mix later drawing with what is already on the
    // bitmap.
    bitmap.SetPenMode(platform::PenMode::Copy);
    bitmap.SetBrushStyle(platform::BrushStyle::Solid);
    bitmap.SetBrushColor(platform::colors::White);
    bitmap.FillRect(1, 1, bw - 1, bh - 1);
    bitmap.SetBrushColor(platform::colors::Black);
    for (const platform::Rect& edge : {platform::Rect(0, 0, bw, 1), platform::Rect(0, bh - 1, bw, 1),
                                       platform::Rect(0, 0, 1, bh), platform::Rect(bw - 1, 0, 1, bh)})
        bitmap.FillRect(edge.left(), edge.top(), edge.right() + 1, edge.bottom() + 1);
    bitmap.SetBrushColor(platform::colors::White);
    bitmap.SetPenColor(platform::colors::Black);
}

void TForm1::SetViewSwitchCaption(const std::string& caption) {
    Graphics().viewSwitchCaption = caption;
    c_.sbtSTR->SetCaption(caption);
}

void TForm1::sbtSTRClick() {
    GameState& s = game_.state;
    PlaySoundEffect(253);
    DrawMiniMapViewFrame(s.ViewOriginX, s.ViewOriginY);
    // Copied first because the origin fields are overwritten below.
    const ViewOrigin now{s.ViewOriginX, s.ViewOriginY};
    if (!Graphics().Strategic()) {
        const ViewOrigin o = StrategicOriginFrom(s, now);
        s.ViewOriginX = o.x;
        s.ViewOriginY = o.y;
        c_.btSTAND->setEnabled(false);
        SetViewSwitchCaption("TAC");
        DrawOverviewMap(Graphics());
    } else {
        SetViewSwitchCaption("STR");
        c_.btSTAND->setEnabled(true);
        const ViewOrigin o = TacticalOriginFrom(s, now);
        s.ViewOriginX = o.x;
        s.ViewOriginY = o.y;
        // Comes after the new origin is stored, so that the map is redrawn for the tactical
        // window.
        RedrawMapView();
    }
    DrawMiniMapViewFrame(s.ViewOriginX, s.ViewOriginY);
}

void TForm1::TblinkTimer() {
    GameState& s = game_.state;
    const UnitId id = s.GMARKobj;
    if (s.BlinkSelected == 0 || !IsPlayerUnit(id) || s.GroupMode != 0 || !IsActive() ||
        s.EnemyPhaseActive != 0 || Graphics().Strategic())
        return;
    UnitRecord& u = s.Units[id];
    // A unit that is dead or has no place on the map (X is 0) has no cell to redraw.
    if (u.Alive == 0 || u.X == 0) return;
    blinkPhase_ = 1 - blinkPhase_;
    if (blinkPhase_ == 1) {
        // Selected is cleared just for this one drawing and set again at once, so other code finds
        // the unit selected between ticks. The next tick draws it with the mark, which makes the
        // blink.
        u.Selected = 0;
        RedrawCell(id);
        u.Selected = 1;
    } else {
        RedrawCell(id);
    }
}

}  // namespace kestrane
