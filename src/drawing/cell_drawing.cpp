// Terrain and unit drawing: one map cell at a time in the cell bitmap.
#include "drawing/cell_drawing.h"

#include "drawing/palette.h"
#include "platform/form.h"
#include "state/tile_codes.h"
#include "state/unit_families.h"

namespace kestrane {

namespace {

using platform::Canvas;

// Composes one map cell at a time in the shared cell bitmap, layer over layer, and CopyCellToView
// puts the result on the map. A terrain code carries everything about the ground: its last digit
// counts the ship corner pieces, the tens digit gives the cover level and a small mark, and the
// rest selects the land, symbol or texture. DrawUnit starts from the terrain stored under the unit
// and adds the unit on top. UpdateShipCorners keeps the pieces that diagonal ships spill into
// neighbouring cells, changing the state before it redraws.
constexpr int kPlainSea = 5;
constexpr int kTacticalCover = 14, kTacticalSonarCover = 15;
constexpr int kStrategicSonarCover = 3, kStrategicCover = 4, kStrategicCover24 = 6;
constexpr int kFirstSymbol = 37, kFirstMarker = 44;
constexpr int kFirstLabelFeature = 900;

// Map coordinates run from 1 to 100. Neighbour cells computed at the map's edge can fall outside,
// so they are tested here before any table is read.
bool OnGrid(int x, int y) {
    return x >= 1 && x <= 100 && y >= 1 && y <= 100;
}

// A filled box whose outline has the fill colour: (x1, y1) to (x2, y2), right and bottom out.
void FilledBox(Canvas& c, int x1, int y1, int x2, int y2, platform::Color colour) {
    c.SetPenColor(colour);
    c.SetBrushColor(colour);
    c.FillRect(x1, y1, x2, y2);
}

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}
// Rear halves whose bars stand for the front half's armour (the player's slot 100 has none).
bool IsBarRearHalf(unsigned id) {
    return InRange(id, RearHalfOf(PlayerIdBase + 1), RearHalfOf(PlayerIdBase + 99)) ||
           InRange(id, RearHalfOf(ComputerIdBase + 1), RearHalfOf(ComputerIdBase + 100));
}

void DrawLabelPiece(BattleGraphics& g, int x, int y) {
    if (!OnGrid(x, y)) return;
    const int f = g.state().MapFeatures(x, y);
    // Label features count from 900, so feature 903 draws picture 3; 0 means that the cell has no
    // label.
    if (f > 0) g.pictures.MapLabelImages.Draw(g.cell(), 0, 0, f - kFirstLabelFeature);
}

// Level runs from 0 to 4: 0 is open, 1 and 3 are plain cover, 2 and 4 are sonar cover. The
// tactical view lays a cover symbol over the sea tile, while the strategic view picks a single
// picture that already includes the cover.
void DrawSeaBackground(BattleGraphics& g, int level, int x, int y) {
    GamePictures& p = g.pictures;
    Canvas& c = g.cell();
    if (!g.Strategic()) {
        p.SeaTileImages.Draw(c, 0, 0, TerrainTileVariant(g, x, y));
        if (level == 1 || level == 3) p.MapSymbolImages.Draw(c, 0, 0, kTacticalCover);
        if (level == 2 || level == 4) p.MapSymbolImages.Draw(c, 0, 0, kTacticalSonarCover);
        return;
    }
    const GameState& s = g.state();
    const bool side24 = s.MapWidth == 24 || s.MapHeight == 24;
    // The zeros for levels 1 and 3 are placeholders; the line after next replaces them according
    // to the map's size.
    constexpr int kByLevel[5] = {kPlainSea, 0, kStrategicSonarCover, 0, kStrategicSonarCover};
    int cell = kByLevel[level];
    if (level == 1 || level == 3) cell = side24 ? kStrategicCover24 : kStrategicCover;
    p.SeaTileImages.Draw(c, 0, 0, cell);
}

int ShadeIndex(const BattleGraphics& g) {
    if (!g.Strategic()) return 0;
    return g.state().MapWidth == 24 ? 1 : 2;
}

void DrawShade(BattleGraphics& g, int level) {
    // Levels 3 and 4 get the same sea cover as 1 and 2; this shade over the land is what sets them
    // apart.
    if (level == 3 || level == 4) g.pictures.LandShadeImages.Draw(g.cell(), 0, 0, ShadeIndex(g));
}

void DrawFamilyLayer(BattleGraphics& g, int base, int family, int level) {
    GamePictures& p = g.pictures;
    Canvas& c = g.cell();
    const GameState& s = g.state();
    // A texture number is the base itself in family 0 and the remainder within the family in
    // families 10 to 14. Base 375 is family 10 with remainder 5, so it draws land picture 2 and
    // then texture picture 4. Base 370 has remainder 0 and falls through to land picture 0 with
    // its shade. Base 0 draws nothing here.
    const int texture = family == 0 ? base : (InRange(family, 10, 14) ? base - 37 * family : 0);
    if (texture > 0) {
        if (family != 0) p.LandImages.Draw(c, 0, 0, family - 8);
        p.TextureImages.Draw(c, 0, 0, texture - 1);
        return;
    }
    if (InRange(family, 1, 9) && base < kFirstMarker) {
        p.MapSymbolImages.Draw(c, 0, 0, base - kFirstSymbol);
        if (base == TileBasePlayerMajorPort || base == TileBasePlayerPort)
            p.SmallFlagImages.Draw(c, 0, 0, s.PlayerNation - 1);
        else if (base == TileBaseComputerMajorPort || base == TileBaseComputerPort)
            p.SmallFlagImages.Draw(c, 0, 0, s.ComputerNation - 1);
    } else if (InRange(family, 1, 9)) {
        const LastSeenMarker m = LastSeenMarkerTile(base);
        if (m.picture >= 0) p.MapSymbolImages.Draw(c, 0, 0, m.picture);
        p.EnemyUnitIconImages.Draw(c, 15, 26, s.UnitClassTable[m.classCode].IconIndex);
    } else if (InRange(family, 10, 14)) {
        p.LandImages.Draw(c, 0, 0, family - 10);
        DrawShade(g, level);
    } else if (InRange(family, 15, 16)) {
        // Family 15 starts at 15 * 37 = 555, which maps to picture 5, right after the pictures 0
        // to 4 of families 10 to 14.
        p.LandImages.Draw(c, 0, 0, base - 555 + 5);
        DrawShade(g, level);
    }
}

void DrawCornerPieces(BattleGraphics& g, int x, int y) {
    const CornerInfo info = DecodeCornerCell(g.state(), x, y);
    for (const CornerEntry& e : info.Entries) {
        // An unused entry has code 0, and a hidden one is kept in the state but not shown.
        if (e.Code == 0 || e.Hidden != 0) continue;
        // The call draws the real ship's corner itself when that ship stands next to the cell.
        // Only when it finds none is the stored hull piece drawn: hull 2 at corner 3 is picture
        // 10.
        if (!CornerShipPresent(g, x, y, e.Corner, e.ComputerSide))
            g.pictures.HullCornerImages.Draw(g.cell(), 0, 0, e.Hull * 4 + e.Corner - 1);
    }
}

// Every pure green pixel of the composed cell shows the land texture of the cell's place.
void LayJungleTexture(BattleGraphics& g, int x, int y) {
    GamePictures& p = g.pictures;
    // The texture repeats every six cells both ways: x = 1 and x = 7 both take column 0, and cell
    // (8, 3) takes tile 1 + 6 * 2 = 13.
    const platform::Picture& tile = p.JungleImages.Cell(((x + 5) % 6) + 6 * ((y + 5) % 6));
    if (tile.isNull()) return;
    // In place: the cell bitmap is composed for every land cell of the overview.
    p.CellBitmap.GetCanvas().ShowThroughKey(tile, kGreen);
}

struct IconPlace {
    int x, y;
};
constexpr IconPlace kShipIcon[8] = {{13, 3}, {28, 8}, {28, 30}, {28, 26},
                                    {13, 3}, {28, 8}, {28, 4},  {28, 26}};
constexpr IconPlace kAircraftIcon[8] = {{0, 29}, {0, 0},   {0, 29}, {0, 0},
                                        {0, 0},  {14, 29}, {0, 29}, {14, 29}};

struct MarkerRow {
    int picture, classCode;
};
// The position is the key: entry 0 belongs to tile base 44 and entry 32 to base 76, so base 50
// reads entry 6, {9, 20}. Inserting or reordering entries would change what existing map codes
// show.
constexpr MarkerRow kMarkers[33] = {
    {7, 1},   {7, 3},   {7, 6},   {8, 10},  {8, 13},  {8, 16},  {9, 20},  {9, 30},  {9, 40},
    {9, 43},  {9, 46},  {10, 50}, {10, 53}, {10, 56}, {10, 60}, {10, 63}, {10, 66}, {11, 70},
    {11, 73}, {11, 76}, {11, 71}, {11, 72}, {11, 78}, {10, 51}, {10, 52}, {9, 23},  {9, 26},
    {8, 18},  {10, 68}, {10, 58}, {10, 54}, {9, 48},  {11, 74},
};

// Offsets are from the ship's cell, and corner is the corner of the neighbour cell that the hull
// touches. A ship of heading 1 at (10, 10) touches corner 2 of (9, 10) and corner 4 of (10, 9).
struct CornerPlace {
    int dx, dy, corner;
};
// The two neighbour cells a diagonal two-cell ship spills into, by odd heading.
constexpr CornerPlace kCornerCells[8][2] = {
    {}, {{-1, 0, 2}, {0, -1, 4}}, {}, {{0, -1, 3}, {1, 0, 1}},
    {}, {{0, 1, 2}, {1, 0, 4}},   {}, {{-1, 0, 3}, {0, 1, 1}},
};

}  // namespace

int TerrainTileVariant(const BattleGraphics& g, int x, int y) {
    if (g.options.SeaVariants == 0) return kPlainSea;
    // A block of 3 by 3 sea pictures, 11 to 19, repeated over the map: cell (1, 1) gives 11 and
    // cell (5, 3) gives 11 + 1 + 6 = 18.
    return 11 + ((x + 2) % 3) + 3 * ((y + 2) % 3);
}

LastSeenMarker LastSeenMarkerTile(int tileBase) {
    // Bases 44 to 76 have an entry in the table; the test keeps the index below inside it.
    if (!InRange(tileBase, kFirstMarker, kFirstMarker + 32)) return {};
    const MarkerRow& m = kMarkers[tileBase - kFirstMarker];
    return {m.picture, m.classCode};
}

// Splits the code by its decimal digits. In 37562 the last digit 2 counts corner pieces, the tens
// digit 6 gives level 1 plus the small mark, and base 375 belongs to family 10. The layers go from
// the sea upwards, and the pen colour is put back at the end.
void DrawTerrainCell(BattleGraphics& g, std::uint16_t code, int x, int y) {
    Canvas& c = g.cell();
    const platform::Color pen = c.PenColor();
    if (code == 0) {
        g.pictures.SeaTileImages.Draw(c, 0, 0, g.Strategic() ? kPlainSea : TerrainTileVariant(g, x, y));
        DrawLabelPiece(g, x, y);
        c.SetPenColor(pen);
        return;
    }
    // A last digit of 5 or more draws nothing, so the bitmap keeps the cell composed before it.
    if (code % 10 >= 5) return;
    const int base = code / 100;
    const int family = base / 37;
    const int tens = (code % 100) / 10;
    const int level = tens % 5;
    DrawSeaBackground(g, level, x, y);
    DrawFamilyLayer(g, base, family, level);
    if (tens / 5 == 1) {
        // The navy square lies one pixel up and left of the aqua one, which remains visible along
        // the right and bottom edges.
        FilledBox(c, 20, 20, 23, 23, kAqua);
        FilledBox(c, 19, 19, 22, 22, kNavy);
    }
    if (code % 10 > 0 && OnGrid(x, y)) DrawCornerPieces(g, x, y);
    if (g.options.JungleOverlay == 1) {
        // Comes after the land and the corner pieces because it replaces green pixels in
        // everything composed so far. The label follows it, so no green in a label is replaced.
        LayJungleTexture(g, x, y);
        DrawLabelPiece(g, x, y);
    }
    c.SetPenColor(pen);
}

void DrawUnitClassIcon(BattleGraphics& g, UnitId id, int heading) {
    const GameState& s = g.state();
    const UnitRecord& u = s.Units[id];
    const UnitClassRecord& cls = s.UnitClassTable[u.TIP];
    // Radar classes take their icon place from a fixed heading, since DrawUnit uses the heading's
    // place in the picture list to tell these classes apart.
    if (RadarClasses.Has(u.TIP)) heading = North;
    const IconPlace at = (AircraftClasses.Has(u.TIP) ? kAircraftIcon : kShipIcon)[heading & 7];
    GamePictures& p = g.pictures;
    // Player slots 91 to 98 take their icon from the enemy list as well, and so never show the
    // icon for units that are done.
    const bool enemyIcons = id > ComputerIdBase || InRange(id, PlayerIdBase + 91, PlayerIdBase + 98);
    const auto& list =
        enemyIcons ? p.EnemyUnitIconImages : (u.Done ? p.DoneUnitIconImages : p.UnitIconImages);
    Canvas& c = g.cell();
    list.Draw(c, at.x, at.y, cls.IconIndex);
    if (s.SonarClasses.test(u.TIP)) {
        const platform::Color pen = c.PenColor(), brush = c.BrushColor();
        FilledBox(c, at.x + 1, at.y + 10, at.x + 7, at.y + 12, kYellow);
        c.SetPenColor(pen);
        c.SetBrushColor(brush);
    }
}

// Draws one block per point of armour. A two-cell unit gets its bar on one half only: on the rear
// half for the three southern headings, where that half is the upper cell, and on the front half
// otherwise. Both halves use the front half's armour.
void DrawUnitBars(BattleGraphics& g, UnitId id) {
    const GameState& s = g.state();
    const UnitRecord& u = s.Units[id];
    const bool aircraft = AircraftClasses.Has(u.TIP);
    const int w = aircraft ? 2 : 3;
    const int pitch = aircraft ? 3 : 4;
    const bool rear = IsBarRearHalf(id);
    const int armour = rear ? s.Units[FrontHalfOf(id)].oklop : u.oklop;
    int y = 0;
    if (rear) {
        if (u.Heading == South)
            y = 1;
        else if (u.Heading == SouthEast || u.Heading == SouthWest)
            y = 5;
        else
            return;
    } else if (TwoCellClasses.Has(u.TIP)) {
        // The rear half draws the bar for these headings, so drawing it here too would show it
        // twice.
        if (InRange(u.Heading, SouthEast, SouthWest)) return;
        if (u.Heading == NorthWest || u.Heading == NorthEast) y = 3;
    }
    // Centred for the class's full armour, not for what is left, so a damaged unit's bar shortens
    // from the right without moving. With 5 points at pitch 4 in a 42 pixel cell it starts at (42
    // - 20) / 2 = 11, whatever the damage.
    const int x0 = (CellSize - s.UnitClassTable[u.TIP].Armor * pitch) / 2;
    Canvas& c = g.cell();
    const platform::Color pen = c.PenColor(), brush = c.BrushColor();
    const platform::Color colour = IsPlayerUnit(id) ? kNavy : kRed;
    for (int i = 1; i <= armour; ++i) {
        const int left = x0 + (i - 1) * (w + 1);
        FilledBox(c, left, y, left + w, y + 2, colour);
    }
    c.SetPenColor(pen);
    c.SetBrushColor(brush);
}

void DrawUnit(BattleGraphics& g, UnitId id) {
    const GameState& s = g.state();
    const UnitRecord& u = s.Units[id];
    DrawTerrainCell(g, u.POZADINA, u.X, u.Y);
    // A unit that is not visible ends here with just its terrain, so drawing it gives nothing
    // away.
    if (u.VID != 1) return;
    if (IsPrimaryUnitId(id) && !FiringBatteryClasses.Has(u.TIP)) DrawUnitClassIcon(g, id, u.Heading);
    const auto& list = id <= ComputerIdBase ? g.pictures.PlayerUnitImages : g.pictures.ComputerUnitImages;
    // Radar classes use the heading places from 5 upwards for their own pictures: the first class
    // of the range takes place 5, the second place 6.
    const int heading = RadarClasses.Has(u.TIP) ? 5 + (u.TIP - RadarClasses.lo) : u.Heading;
    Canvas& c = g.cell();
    list.Draw(c, 0, 0, u.BMP * 8 + heading);
    DrawUnitBars(g, id);
    if (u.Selected == 1 || u.Selected == 2) {
        c.SetPenColor(kYellow);
        c.SetBrushColor(kNavy);
        c.Rectangle(0, 0, 6, 6);
    }
}

// Does more than test: when a large ship stands beside the corner, it draws that ship's corner
// picture and returns true. On false nothing has been drawn and the caller supplies the hull
// piece.
bool CornerShipPresent(BattleGraphics& g, int x, int y, int corner, int side) {
    struct Offset {
        int dx, dy;
    };
    // Corners run clockwise from the top left, and the two tables name the two cells that share an
    // edge with each corner. Corner 1 looks above first and then to the left.
    constexpr Offset kToward[5] = {{}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    constexpr Offset kOther[5] = {{}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    if (!InRange(corner, 1, 4)) return false;
    const GameState& s = g.state();
    auto unitAt = [&](Offset o) -> unsigned {
        const int nx = x + o.dx, ny = y + o.dy;
        if (!OnGrid(nx, ny)) return 0;
        const unsigned v = s.MapGrid(nx, ny);
        return IsUnitId(v) ? v : 0;
    };
    unsigned found = unitAt(kToward[corner]);
    if (found == 0) found = unitAt(kOther[corner]);
    if (found == 0) return false;
    const UnitClassRecord& cls = s.UnitClassTable[s.Units[static_cast<UnitId>(found)].TIP];
    if (!s.LargeShipClasses.test(s.Units[static_cast<UnitId>(found)].TIP)) return false;
    const int k = IsPrimaryUnitId(found) ? 4 : 0;
    const auto& list = side == 0 ? g.pictures.PlayerCornerImages : g.pictures.ComputerCornerImages;
    // Eight pictures per ship, the second four for a front half: RearPicture 102, a primary id and
    // corner 3 give 16 + 4 + 2 = 22.
    list.Draw(g.cell(), 0, 0, (cls.RearPicture - 100) * 8 + k + corner - 1);
    return true;
}

// Mode 1 removes the ship's pieces from the two neighbour cells and any other mode writes them.
// Even headings lie along a row or column and spill into no other cell, so they return at once.
void UpdateShipCorners(BattleGraphics& g, UnitId id, int mode) {
    GameState& s = g.state();
    const UnitRecord& ship = s.Units[id];
    if ((ship.Heading & 1) == 0) return;
    for (const CornerPlace& place : kCornerCells[ship.Heading & 7]) {
        const int cx = ship.X + place.dx, cy = ship.Y + place.dy, c = place.corner;
        if (!OnGrid(cx, cy)) continue;
        const std::uint16_t v = s.MapGrid(cx, cy);
        const bool standing = IsUnitId(v);
        // Where a unit stands, the grid holds its id and the terrain code is kept in the unit, so
        // the code is read from there and written back there below.
        std::uint16_t base = standing ? s.Units[v].POZADINA : v;
        CornerInfo info = DecodeCornerCell(s, cx, cy);
        CornerEntry& e1 = info.Entries[1];
        CornerEntry& e2 = info.Entries[2];
        std::uint8_t code1 = e1.Code, code2 = e2.Code;
        if (mode == 1) {
            bool cleared = false;
            // A lone piece is removed without comparing corners; with two pieces, the corner
            // decides which one goes.
            if (code1 != 0 && code2 == 0) {
                code1 = 0, cleared = true;
            } else if (code1 == 0 && code2 != 0) {
                code2 = 0, cleared = true;
            } else if (code1 != 0 && code2 != 0) {
                if (e1.Corner == c) code1 = 0, cleared = true;
                if (e2.Corner == c) code2 = 0, cleared = true;
            }
            // The count follows the pieces: an erase that finds none leaves the code alone.
            if (cleared && base % 10 > 0) --base;
        } else {
            const bool player = IsPlayerUnit(id);
            const int hull = ship.HullKind + (player ? 0 : 5);
            // Tens give the hull, units the corner plus 4 for a visible ship: hull 2, corner 3,
            // visible is 27 for the player and 77 for the computer. HullKind has to stay within 0
            // to 4, or the entry would outgrow its two digits in GpM.
            const auto entry = static_cast<std::uint8_t>(hull * 10 + c + (ship.VID == 1 ? 4 : 0));
            bool counted;
            // A piece already at this corner is replaced and not counted again. Otherwise the
            // first slot is filled before the second.
            if (code1 != 0 && e1.Corner == c) {
                code1 = entry, counted = false;
            } else if (code2 != 0 && e2.Corner == c) {
                code2 = entry, counted = false;
            } else if (code1 == 0) {
                code1 = entry, counted = true;
            } else {
                counted = code2 == 0;  // two pieces are all a cell holds
                code2 = entry;
            }
            if (counted && base % 10 < 4) ++base;  // 5 and above would hide the cell
        }
        // Stored before the redraw, because drawing the terrain decodes the corner pieces from the
        // state again.
        s.GpM(cx, cy) = static_cast<std::uint16_t>(code1 * 100 + code2);
        if (standing) {
            s.Units[v].POZADINA = base;
            DrawUnit(g, v);
        } else {
            s.MapGrid(cx, cy) = base;
            DrawTerrainCell(g, base, cx, cy);
        }
        CopyCellToView(g, cx, cy);
    }
}

// The pause ends 15 ms early, as the game's own pauses always did; the thread sleeps until then.
void DelayMs(int ms) {
    // A pause of 15 ms or less returns immediately; 100 ms sleeps for 85.
    if (ms <= 15) return;
    platform::PauseWithoutInput(ms - 15);
}

void CopyCellToView(BattleGraphics& g, int x, int y) {
    if (g.mapView == nullptr) return;
    const GameState& s = g.state();
    // The view origin is the cell just before the first visible one: with origin 10, cell 11 goes
    // to pixel 0 and cell 12 to pixel 42. Nothing here tests whether the cell is in view.
    g.mapView->GetCanvas().Draw((x - s.ViewOriginX - 1) * CellSize, (y - s.ViewOriginY - 1) * CellSize,
                                g.pictures.CellBitmap.Image());
}

}  // namespace kestrane
