// Map view and mini-map: whole-view redraws and the mini-map's cells and frame.
#include "drawing/map_view.h"

#include <algorithm>

#include "drawing/cell_drawing.h"
#include "drawing/palette.h"
#include "state/rounding.h"
#include "state/tile_codes.h"

namespace kestrane {

namespace {

using platform::Canvas;

// Composes map cells one at a time in the shared CellBitmap and copies each to its target:
// ViewBitmap or the map view at full size for the tactical look, ViewBitmap at a smaller size for
// the strategic one. The mini-map is painted separately as coloured squares from MapGrid and the
// decoded terrain. View frames and the range circle are drawn inverting, so repeating the same
// shape removes it, and miniMapFrames notes which frames stand so that a full redraw can put them
// back. LayoutMiniMap has to run before the mini-map is drawn, because it sets the scale and the
// first frame. Grid values below the constant here are terrain.
constexpr int kFirstNonTerrain = 59901;

bool OnGrid(int x, int y) {
    return x >= 1 && x <= 100 && y >= 1 && y <= 100;
}

// Composes map cell (x, y) in the cell bitmap; false when the cell's value draws nothing.
bool ComposeCell(BattleGraphics& g, int x, int y) {
    if (!OnGrid(x, y)) return false;
    const GameState& s = g.state();
    const std::uint16_t v = s.MapGrid(x, y);
    if (v < kFirstNonTerrain) {
        DrawTerrainCell(g, v, x, y);
        return true;
    }
    if (!IsUnitId(v)) return false;
    // A unit with VID 0 is drawn as the terrain value kept in its POZADINA, so its cell looks
    // empty. The cell still counts as composed.
    if (s.Units[v].VID != 0)
        DrawUnit(g, v);
    else
        DrawTerrainCell(g, s.Units[v].POZADINA, x, y);
    return true;
}

// Origins count the cells left out before the view, so origin 10 shows map column 11 first. The
// callback gets the cell's top left pixel: i = 3 gives 2 * 42 = 84. It must copy the bitmap at
// once, since the next cell overwrites it.
template <typename Place>
void ComposeTacticalView(BattleGraphics& g, Place place) {
    const GameState& s = g.state();
    for (int i = 1; i <= MapViewCols; ++i)
        for (int j = 1; j <= MapViewRows; ++j) {
            // A value that is neither terrain nor a unit leaves the cell bitmap as it was.
            ComposeCell(g, s.ViewOriginX + i, s.ViewOriginY + j);
            place((i - 1) * CellSize, (j - 1) * CellSize);
        }
}

// Has to follow the cells: they have painted over the old circle, so one inverting pass makes it
// visible again.
void DrawRangeCircleAfterRedraw(BattleGraphics& g) {
    if (g.state().ShowRangeCircle != 0) DrawRangeCircle(g, g.state().GMARKobj);
}

// A rectangle of the mini-map in copy mode; the outline only costs a figure when it differs.
void MiniMapRect(Canvas& c, int x1, int y1, int x2, int y2, platform::Color fill, platform::Color outline) {
    // These canvas settings are not put back, so a caller can't count on its own pen or brush
    // afterwards.
    c.SetPenMode(platform::PenMode::Copy);
    c.SetBrushStyle(platform::BrushStyle::Solid);
    c.SetBrushColor(fill);
    c.SetPenColor(outline);
    if (fill == outline)
        c.FillRect(x1, y1, x2, y2);
    else
        c.Rectangle(x1, y1, x2, y2);
}

platform::Color LandColour(const GameState& s) {
    const std::string set = s.CurrentScenario.TileSet.str();
    if (set == "1") return kWhite;
    if (set == "2") return platform::Color(128, 128, 0);
    if (set == "6") return platform::Color(128, 128, 128);
    return platform::Color(0, 128, 0);
}

bool IsMajorPort(int portKind) {
    return portKind == 1 || portKind == 2;
}

}  // namespace

OverviewGrid OverviewGridFor(const GameState& s) {
    // One side of exactly 24 is enough to choose the larger cells: 25 * 30 = 750 pixels across,
    // against 36 * 21 = 756 otherwise. The factor only sizes the mini-map's view frame.
    if (s.MapWidth == 24 || s.MapHeight == 24) return {25, 30, 1.4};
    return {36, 21, 2.0};
}

void RedrawMapView(BattleGraphics& g) {
    GamePictures& p = g.pictures;
    Canvas& view = p.ViewBitmap.GetCanvas();
    ComposeTacticalView(g, [&](int px, int py) { view.Draw(px, py, p.CellBitmap.Image()); });
    // Without a map view ViewBitmap is still brought up to date. The circle goes on the map view
    // alone and never into the bitmap.
    if (g.mapView != nullptr) g.mapView->GetCanvas().Draw(0, 0, p.ViewBitmap.Image());
    DrawRangeCircleAfterRedraw(g);
}

void RedrawMapViewDirect(BattleGraphics& g) {
    if (g.mapView == nullptr) return;
    // The batch lives to the end of the function, so the circle falls inside it together with the
    // cells.
    platform::PaintBox::Batch batch(*g.mapView);
    Canvas& view = g.mapView->GetCanvas();
    ComposeTacticalView(g, [&](int px, int py) { view.Draw(px, py, g.pictures.CellBitmap.Image()); });
    DrawRangeCircleAfterRedraw(g);
}

void DrawOverviewMap(BattleGraphics& g) {
    GamePictures& p = g.pictures;
    const GameState& s = g.state();
    Canvas& view = p.ViewBitmap.GetCanvas();
    view.SetBrushColor(kBlue);
    // Cells that compose nothing, such as those beyond the 100 x 100 grid, are skipped below and
    // keep this blue. The tactical view copies the cell bitmap for them instead.
    view.FillRect(0, 0, p.ViewBitmap.Width(), p.ViewBitmap.Height());
    const OverviewGrid grid = OverviewGridFor(s);
    const int size = grid.cellSize;
    for (int i = 1; i <= grid.cells; ++i)
        for (int j = 1; j <= grid.cells; ++j)
            if (ComposeCell(g, s.ViewOriginX + i, s.ViewOriginY + j))
                view.StretchDraw(size * (i - 1), size * (j - 1), size * i, size * j, p.CellBitmap.Image());
    if (g.mapView != nullptr) g.mapView->GetCanvas().Draw(0, 0, p.ViewBitmap.Image());
}

namespace {
BattleGraphics::FrameRect FrameAt(const BattleGraphics& g, int ox, int oy) {
    const GameState& s = g.state();
    // The strategic look shows more cells, so its frame is larger by the factor. At scale 3,
    // origin (10, 5) puts the corner at (30, 15), the top left of map cell (11, 6).
    const double f = g.Strategic() ? OverviewGridFor(s).factor : 1.0;
    const int scale = s.MiniMapScale;
    return {scale * ox, scale * oy, scale * ox + static_cast<int>(RoundHalfEven(f * scale * MapViewCols)),
            scale * oy + static_cast<int>(RoundHalfEven(f * scale * MapViewRows))};
}

void InvertFrame(Canvas& c, const BattleGraphics::FrameRect& r) {
    const platform::PenMode mode = c.GetPenMode();
    const platform::Color pen = c.PenColor();
    const platform::BrushStyle brush = c.GetBrushStyle();
    // NotXor with the same pen restores the pixels when the same rectangle is drawn again, and the
    // clear brush leaves the inside alone.
    c.SetPenMode(platform::PenMode::NotXor);
    c.SetPenColor(kRed);
    c.SetBrushStyle(platform::BrushStyle::Clear);
    c.Rectangle(r.x1, r.y1, r.x2, r.y2);
    c.SetPenMode(mode);
    c.SetPenColor(pen);
    c.SetBrushStyle(brush);
}
}  // namespace

void LayoutMiniMap(BattleGraphics& g) {
    GameState& s = g.state();
    // The longer side picks the scale so that the picture stays within 200 pixels: 48 * 4 = 192,
    // 66 * 3 = 198, 96 * 2 = 192. A length outside the listed ranges keeps the scale already set.
    const int longest = s.MapWidth >= s.MapHeight ? s.MapWidth : s.MapHeight;
    auto within = [&](int lo, int hi) { return longest >= lo && longest <= hi; };
    if (within(18, 36) || within(42, 48))
        s.MiniMapScale = 4;
    else if (within(54, 66))
        s.MiniMapScale = 3;
    else if (within(72, 96))
        s.MiniMapScale = 2;
    // Offsets, bounds and the frame all depend on the scale just chosen. The offsets centre the
    // map in the 200 pixels: 96 x 72 cells at scale 2 give 4 and 28.
    const int scale = s.MiniMapScale;
    s.MiniMapOffsetX = static_cast<std::uint8_t>((200 - scale * s.MapWidth) / 2);
    s.MiniMapOffsetY = static_cast<std::uint8_t>((200 - scale * s.MapHeight) / 2);
    if (g.miniMap != nullptr)
        g.miniMap->SetBounds(MapViewCols * CellSize + 4 + s.MiniMapOffsetX, s.MiniMapOffsetY + 3,
                             scale * s.MapWidth, scale * s.MapHeight);
    // A new battle's picture is drawn with its one frame where the view stands.
    g.miniMapFrames = {FrameAt(g, s.ViewOriginX, s.ViewOriginY)};
}

void DrawMiniMap(BattleGraphics& g) {
    const GameState& s = g.state();
    if (g.screenCanvas != nullptr)
        MiniMapRect(*g.screenCanvas, MapViewCols * CellSize + 3, 2, MapViewCols * CellSize + 207, 203, kNavy,
                    kNavy);
    if (g.miniMap == nullptr) return;
    platform::PaintBox::Batch batch(*g.miniMap);
    Canvas& c = g.miniMap->GetCanvas();
    const int scale = s.MiniMapScale;
    MiniMapRect(c, 0, 0, scale * s.MapWidth, scale * s.MapHeight, kBlue, kBlue);
    // Cells of value 0 are left out because the blue ground already shows them.
    for (int x = 1; x <= s.MapWidth; ++x)
        for (int y = 1; y <= s.MapHeight; ++y)
            if (s.MapGrid(x, y) != 0) DrawMiniMapCell(g, x, y, 0, 0);
    // Below scale 4 a port also colours its eight neighbours. Neighbours of value 0 were skipped
    // above, so each port's surroundings are drawn again here.
    if (scale != 4)
        for (int i = 1; i <= s.PortCount(); ++i)
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    DrawMiniMapCell(g, s.Ports[i].x + dx, s.Ports[i].y + dy, 0, 0);
    for (int x = 1; x <= s.MapWidth; ++x)
        for (int y = 1; y <= s.MapHeight; ++y) {
            const unsigned v = s.MapGrid(x, y);
            if (!IsUnitId(v)) continue;
            // Units come after the terrain and cover it. An id outside the first two groups shows
            // only with FogOfWar 0 and VID 1; otherwise the terrain square stays.
            platform::Color colour;
            if ((v >= 60001 && v <= 60090) || (v >= 60100 && v <= 60200))
                colour = kNavy;
            else if (v >= 60091 && v <= 60099)
                colour = kYellow;
            else if (s.FogOfWar == 0 && s.Units[static_cast<UnitId>(v)].VID == 1)
                colour = kRed;
            else
                continue;
            MiniMapRect(c, scale * (x - 1), scale * (y - 1), scale * x, scale * y, colour, colour);
        }
    c.SetPenColor(kBlue);
    // The fresh picture has wiped the frames, so each noted one is inverted once, last of all, and
    // the list stays unchanged.
    for (const BattleGraphics::FrameRect& r : g.miniMapFrames) InvertFrame(c, r);
}

void DrawMiniMapViewFrame(BattleGraphics& g, int ox, int oy) {
    if (g.miniMap == nullptr) return;
    // The rectangle is worked out from the present scale and look. To erase a frame, call this
    // before either changes, or the rectangle will not match and a second frame is added.
    const BattleGraphics::FrameRect r = FrameAt(g, ox, oy);
    // Noted first: showing the change may run a paint of the screen, which redraws the picture.
    auto& frames = g.miniMapFrames;
    const auto standing = std::find(frames.begin(), frames.end(), r);
    if (standing != frames.end())
        frames.erase(standing);
    else
        frames.push_back(r);
    InvertFrame(g.miniMap->GetCanvas(), r);
}

void DrawMiniMapCell(BattleGraphics& g, int x, int y, int x2, int y2) {
    if (g.miniMap == nullptr) return;
    const GameState& s = g.state();
    Canvas& c = g.miniMap->GetCanvas();
    const int scale = s.MiniMapScale;
    if (x != 0 && y != 0 && OnGrid(x, y)) {
        const TerrainInfo t = DecodeTerrainCell(s, x, y);
        platform::Color fill = kBlue;
        if (t.IsLand) fill = LandColour(s);
        // The port kind carries both colours: odd kinds are navy and even ones red, while 1 and 2
        // get yellow marks and 3 and 4 silver.
        if (t.PortKind == 1 || t.PortKind == 3) fill = kNavy;
        if (t.PortKind == 2 || t.PortKind == 4) fill = kRed;
        platform::Color outline = fill;
        if (scale == 4 && t.PortKind != 0) {
            outline = IsMajorPort(t.PortKind) ? kYellow : kSilver;
        } else if (scale != 4) {
            // Squares are too small for an outline here, so the cells around a port take its mark
            // colour. With several ports adjacent, the last one scanned decides. The port's own
            // cell is not compared with itself and keeps navy or red.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const int nx = x + dx, ny = y + dy;
                    if ((dx == 0 && dy == 0) || nx < 1 || ny < 1 || nx > s.MapWidth || ny > s.MapHeight)
                        continue;
                    const int kind = DecodeTerrainCell(s, nx, ny).PortKind;
                    if (kind != 0) fill = outline = IsMajorPort(kind) ? kYellow : kSilver;
                }
        }
        MiniMapRect(c, scale * (x - 1), scale * (y - 1), scale * x, scale * y, fill, outline);
    }
    if ((x2 != 0 || y2 != 0) && OnGrid(x2, y2)) {
        // The colour follows the value now in MapGrid, so the grid must be updated before this
        // call.
        const platform::Color colour = s.MapGrid(x2, y2) < 60200 ? kNavy : kRed;
        MiniMapRect(c, scale * (x2 - 1), scale * (y2 - 1), scale * x2, scale * y2, colour, colour);
    }
}

void DrawRangeCircle(BattleGraphics& g, UnitId id) {
    if (g.mapView == nullptr) return;
    if (!(id > PlayerIdBase && id < PlayerIdBase + 90)) return;
    const GameState& s = g.state();
    const UnitRecord& u = s.Units[id];
    const float radius = s.UnitClassTable[u.TIP].RangeRadius;
    if (radius == 0.0f) return;
    // The radius is in cells of 42 pixels: 2.5 gives 105. It is measured from the cell's edges, so
    // a cell at pixel 42 gets an ellipse from -63 to 189.
    const int r = static_cast<int>(RoundHalfEven(42.0 * radius));
    const int px = (u.X - 1 - s.ViewOriginX) * CellSize, py = (u.Y - 1 - s.ViewOriginY) * CellSize;
    Canvas& c = g.mapView->GetCanvas();
    const platform::PenMode mode = c.GetPenMode();
    const platform::Color pen = c.PenColor();
    const platform::BrushStyle brush = c.GetBrushStyle();
    // The circle is erased only by a call with the same unit position, view origin and radius, so
    // erase it before any of them changes.
    c.SetPenMode(platform::PenMode::NotXor);
    c.SetPenColor(kBlack);
    c.SetBrushStyle(platform::BrushStyle::Clear);
    c.Ellipse(px - r, py - r, px + CellSize + r, py + CellSize + r);
    c.SetPenMode(mode);
    c.SetPenColor(pen);
    c.SetBrushStyle(brush);
}

}  // namespace kestrane
