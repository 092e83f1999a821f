// Unit movement (the mover): Done, destination, path, steps with sound and animation, scan and
// attacks, port capture, escort arrival, mission check, next selection. The only writer of a
// moving unit's X, Y, POZADINA and of the MapGrid words it leaves and enters.
#include "engine/unit_movement.h"

#include <cstdlib>

#include "engine/mission_rules.h"
#include "engine/path_search.h"
#include "engine/port_capture.h"
#include "engine/radar.h"
#include "engine/turn_sequence.h"
#include "state/move_area.h"
#include "state/screen_services.h"
#include "state/unit_classes.h"
#include "state/unit_families.h"

namespace kestrane {
namespace {

constexpr std::uint8_t HoldingPlace = 20;    // STANJE: the computer unit holds its place
constexpr std::uint8_t HeadingForPort = 12;  // STANJE: on its way to its zone's port
constexpr int StepPauseMs = 18;

bool IsTwoCell(const UnitRecord& u) {
    return TwoCellClasses.Has(u.TIP);
}
bool IsDiagonal(int heading) {
    return (heading & 1) != 0;
}
// Entry 1 of the objectives is the player's.
bool PlayerObjectiveIs(const GameState& s, int kind) {
    return s.MissionObjectives[1].Kind == kind;
}

// Near the edge of the visible window the step may cross the mini-map's view frame.
bool NearViewEdge(int from, int origin, int size) {
    // With origin 10 and size 18 this covers 10 to 12 and 26 to 30.
    return (from >= origin && from <= origin + 2) || (from >= origin + size - 2 && from <= origin + size + 2);
}

// The word may be a unit as well as terrain, because AnimateUnitMove stores whatever it finds on
// the entered cell as background.
void DrawCellContent(Game& game, std::uint16_t word, int x, int y) {
    ScreenServices& screen = game.Screen();
    if (word > PlayerIdBase)
        screen.DrawUnit(word, IsRearHalfId(word) ? UnitHalf::Rear : UnitHalf::Front);
    else
        screen.DrawTerrainCell(word, x, y);
    screen.CopyCellToView(x, y);
}

// A computer aircraft strikes from X3, Y3 without leaving its own cell.
void ComputerAircraftStrike(Game& game, UnitId unit) {
    // If the aircraft was visible, it is hidden and its terrain drawn for the length of the scan,
    // then it is shown again on the same cell. For one that was not visible only the scan runs.
    UnitRecord& u = game.state.Units[unit];
    ScreenServices& screen = game.Screen();
    const bool wasVisible = u.VID == 1;
    if (wasVisible) {
        screen.DelayMs(200);
        u.VID = 0;
        screen.DrawTerrainCell(u.POZADINA, u.X, u.Y);
        screen.CopyCellToView(u.X, u.Y);
        screen.DelayMs(900);
    }
    RadarScan(game, unit, RadarScanMode);
    if (wasVisible) {
        UnitRecord& after = game.state.Units[unit];
        after.VID = 1;
        screen.DrawUnit(unit, UnitHalf::Front);
        screen.CopyCellToView(after.X, after.Y);
    }
}

// Walks the unit along its searched path; a unit with no reachable stop stays.
void WalkToTarget(Game& game, UnitId unit, bool playerUnit) {
    GameState& s = game.state;
    ScreenServices& screen = game.Screen();
    if (playerUnit && s.GroupMode == 0) HideMoveArea(game, unit);
    // Replaces the wished target in X2, Y2 with a stop the unit can reach this turn, or with
    // zeros, so the target must be read after this call.
    ComputeMoveTarget(game, unit);
    UnitRecord& u = s.Units[unit];
    if (u.X2 == 0 || u.Y2 == 0) return;
    UnitPath path;
    FindPath(game, u.X, u.Y, u.X2, u.Y2, u.Speed, path);
    const int n = PathLength(path);
    if (n == 0) return;

    if (playerUnit) {
        screen.PlaySoundEffect(u.TIP);
        if (unit == s.GMARKobj) screen.DrawUnitInfo(unit, true);
    }
    const bool twoCell = IsTwoCell(u);
    // Only the player's surface units pause between steps, and only while GFINALE is set; the last
    // step has no pause after it.
    const bool pauses = playerUnit && !AircraftClasses.Has(u.TIP) && game.globals.GFINALE != 0;
    const UnitId rear = RearHalfOf(unit);
    for (int i = 1; i <= n; ++i) {
        const PathStep& step = path[static_cast<std::size_t>(i)];
        AnimateUnitMove(game, unit, s.Units[unit].X, s.Units[unit].Y, step.x, step.y, step.heading, false);
        // The rear half follows into the path cell before the front's. The front has to step
        // first: it puts the background back on the cell it leaves, and the rear then saves that
        // word. If the rear went first, it would save the front's id as its background.
        if (twoCell) {
            const PathStep& left = path[static_cast<std::size_t>(i - 1)];
            AnimateUnitMove(game, rear, s.Units[rear].X, s.Units[rear].Y, left.x, left.y, step.heading, true);
        }
        if (pauses && i != n) screen.DelayMs(StepPauseMs);
    }
}

}  // namespace

// Completes one unit's action, whether or not it moves. Scanning, capture, escort arrival and the
// mission check depend on the final cell, so they follow the walk, and the next unit is chosen
// last, when all results are in.
void FinishUnitMove(Game& game, UnitId unit) {
    if (unit == 0) return;
    GameState& s = game.state;
    ScreenServices& screen = game.Screen();
    const bool playerUnit = !IsComputerId(unit);

    UnitRecord& u = s.Units[unit];
    // Set before anything else, so a unit that cannot move has still used its turn and
    // SelectNextUnit passes over it.
    u.Done = 1;
    screen.SetRepairEnabled(false);
    if (playerUnit)
        screen.DrawActiveShipStrip();
    else
        s.HoveredEnemy = 0;

    const bool aircraft = AircraftClasses.Has(u.TIP);
    if (playerUnit && aircraft) {
        // Taken before the walk: this is the cell ReturnAircraft brings the aircraft back to at
        // the end of the phase.
        u.X3 = u.X;
        u.Y3 = u.Y;
    }
    // A computer aircraft ends here; the walk, the capture and mission checks and the choice of a
    // next unit are for the others.
    if (!playerUnit && aircraft) {
        ComputerAircraftStrike(game, unit);
        return;
    }

    if (u.X == u.X2 && u.Y == u.Y2) {
        HideMoveArea(game, unit);
    } else if (!BatteryClasses.Has(u.TIP) && !(!playerUnit && u.STANJE == HoldingPlace)) {
        // Batteries and computer units holding their place are kept out of this branch, but they
        // still go through the scan and the checks below.
        WalkToTarget(game, unit, playerUnit);
    }

    // Kept in a local, since the class is needed again for the last test, after the scan and a
    // possible removal of the unit.
    const int classCode = s.Units[unit].TIP;
    const bool escort = PlayerObjectiveIs(s, EscortToPort);
    // Transports and auxiliaries never scan, and neither does a player unit that has just reached
    // its port in an escort mission.
    const bool scans = !TransportClasses.Has(classCode) && !AuxiliaryClasses.Has(classCode) &&
                       !(escort && playerUnit && EscortArrived(game, unit));
    if (scans) RadarScan(game, unit, RadarScanMode);
    if (playerUnit) {
        screen.DelayMs(200);
        s.ShowRangeCircle = 0;
    }
    if (scans) screen.DrawRangeCircle(unit);
    // The owner passed is the opposing side, the one a port would be taken from.
    CheckCapture(game, unit, playerUnit ? OwnerComputer : OwnerPlayer);
    // Applies to computer units during the first three turns only.
    if (!playerUnit && s.Units[unit].STANJE != HoldingPlace && PlayerObjectiveIs(s, ConquerMajorPorts) &&
        s.GVREME < 4)
        HoldPortAtStart(game, unit);
    // Arrival is handled after the capture check, so the unit is still in place for it.
    if (escort && playerUnit && EscortArrived(game, unit)) RemoveArrivedUnit(game, unit);
    // A target holds for one action; zeros mean none, as WalkToTarget also reads them.
    s.Units[unit].X2 = 0;
    s.Units[unit].Y2 = 0;
    if (playerUnit) CheckMissionMidTurn(game);
    // Tested before the next unit is chosen, so a decided game selects nobody. The test covers
    // computer units too, although the mission check above runs for the player's alone.
    if (s.GameOver != 0) {
        EndGame(game);
        return;
    }
    // In group mode no unit hands on to the next. Batteries do not either, because StartPlayerTurn
    // goes through them in its own loop.
    if (s.GroupMode == 0 && unit < PlayerIdBase + 90 && !BatteryClasses.Has(classCode)) SelectNextUnit(game);
}

void ComputeMoveTarget(Game& game, UnitId unit) {
    GameState& s = game.state;
    UnitRecord& u = s.Units[unit];
    const int x = u.X, y = u.Y, tx = u.X2, ty = u.Y2, sp = u.Speed;
    // Emptied first so that no marks of an earlier unit count as reachable for this one.
    s.MoveRangeGrid.Fill(0);
    ComputeMoveArea(game, unit, true);

    // The square the unit could cover at full speed, cut off at the map's edges.
    const int minX = ClampMapX(s, x - sp), maxX = ClampMapX(s, x + sp);
    const int minY = ClampMapY(s, y - sp), maxY = ClampMapY(s, y + sp);
    int goalX = tx, goalY = ty;
    const bool inSquare = tx >= minX && tx <= maxX && ty >= minY && ty <= maxY;
    // A target too far away is replaced by a goal on the square's edge along the longer axis and
    // halfway along the shorter one. From (20, 20) at speed 5 towards (40, 26) the goal becomes
    // (25, 23).
    if (!inSquare) {
        auto nearer = [](int lo, int hi, int t) { return std::abs(t - lo) <= std::abs(t - hi) ? lo : hi; };
        auto clamp = [](int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); };
        if (std::abs(ty - y) <= std::abs(tx - x)) {
            goalX = nearer(minX, maxX, tx);
            goalY = clamp(y + (ty - y) / 2, minY, maxY);
        } else {
            goalY = nearer(minY, maxY, ty);
            goalX = clamp(x + (tx - x) / 2, minX, maxX);
        }
    }
    // If no cell is reachable the stop is zero, which WalkToTarget takes as staying put.
    const MapCell stop = NearestReachableCell(game, unit, goalX, goalY);
    UnitRecord& after = s.Units[unit];
    after.X2 = static_cast<std::uint8_t>(stop.x);
    after.Y2 = static_cast<std::uint8_t>(stop.y);
}

MapCell NearestReachableCell(Game& game, UnitId unit, int gx, int gy) {
    const GameState& s = game.state;
    const UnitRecord& u = s.Units[unit];
    const int dx0 = gx - u.X, dy0 = gy - u.Y, sp = u.Speed;
    // MoveRangeGrid is indexed by the offset from the unit, -10 to 10, so this test must come
    // before each read.
    auto inGrid = [](int d) { return d >= -10 && d <= 10; };
    // i and j count from the goal, the grid from the unit, so the goal's own offset is added. The
    // cell must be marked reachable and, for a computer unit, keep its distance from other
    // computer units.
    auto usable = [&](int i, int j) {
        const int ox = dx0 + i, oy = dy0 + j;
        return inGrid(ox) && inGrid(oy) && s.MoveRangeGrid(ox, oy) == 1 &&
               !HasComputerNeighbour(s, unit, gx + i, gy + j);
    };
    if (usable(0, 0)) return {gx, gy};
    // A radius of twice the speed is enough to get from one edge of the speed square to the
    // opposite one.
    for (int r = 1; r <= 2 * sp + 1; ++r) {
        // An end that would leave the speed square falls back to the goal's own column or row.
        const int lowX = std::abs(dx0 - r) > sp ? 0 : -r, highX = std::abs(dx0 + r) > sp ? 0 : r;
        // With the goal 5 rows below the unit, speed 5 and r = 1, the rows tried are -1 and 0,
        // because +1 would lie 6 away.
        const int lowY = std::abs(dy0 - r) > sp ? 0 : -r, highY = std::abs(dy0 + r) > sp ? 0 : r;
        // Cells tried at a smaller radius have failed already, so a hit is new at this radius;
        // among several the smallest x wins, then the smallest y.
        for (int i = lowX; i <= highX; ++i)
            for (int j = lowY; j <= highY; ++j)
                if (usable(i, j)) return {gx + i, gy + j};
    }
    return {};
}

// Keeps computer units from stopping next to each other. It is false for player units, for units
// on their way to a port and for classes 20 and 30, which may stop anywhere reachable.
bool HasComputerNeighbour(const GameState& s, UnitId unit, int x, int y) {
    if (!IsComputerId(unit)) return false;
    const UnitRecord& u = s.Units[unit];
    if (u.STANJE == HeadingForPort || u.TIP == 20 || u.TIP == 30) return false;
    const UnitId rear = RearHalfOf(unit);
    for (int cx = x - 1; cx <= x + 1; ++cx)
        for (int cy = y - 1; cy <= y + 1; ++cy) {
            if (cx < 1 || cx > s.MapWidth || cy < 1 || cy > s.MapHeight) continue;
            const std::uint16_t v = s.MapGrid(cx, cy);
            // The unit's own two halves do not count, or a ship could not stop near the cell it is
            // leaving.
            if (IsComputerId(v) && v != unit && v != rear) return true;
        }
    return false;
}

// Moves one half by one step in its own record, so a two-cell ship needs a call for each half.
// Picture and map words change together: the old cell gets its background back, the new one is
// saved and then taken.
void AnimateUnitMove(Game& game, UnitId id, int fromX, int fromY, int toX, int toY, int heading,
                     bool rearHalf) {
    // A zero target is no step; record and map stay as they are.
    if (toX == 0 || toY == 0) return;
    GameState& s = game.state;
    ScreenServices& screen = game.Screen();
    UnitRecord& u = s.Units[id];
    const bool computer = IsComputerId(id);

    const bool frameOff = !computer && (NearViewEdge(fromX, s.ViewOriginX, ViewCols) ||
                                        NearViewEdge(fromY, s.ViewOriginY, ViewRows));
    if (frameOff) screen.DrawMiniMapViewFrame(s.ViewOriginX, s.ViewOriginY);
    // Computer units the player cannot see leave no trace on the mini-map.
    if (!computer || u.VID != 0) screen.DrawMiniMapCell(fromX, fromY, toX, toY);
    const bool diagonalFront = !rearHalf && IsTwoCell(u);
    // Must run while the record still has the old heading and cell; the matching call at the end
    // uses the new ones.
    if (diagonalFront && IsDiagonal(u.Heading)) screen.UpdateShipCorners(id, 1);
    u.Heading = static_cast<std::uint8_t>(heading);

    // Read before the id is written to the cell. It becomes the background that the next step puts
    // back, so the map stays whole behind the unit.
    const std::uint16_t entered = s.MapGrid(toX, toY);
    s.MapGrid(fromX, fromY) = u.POZADINA;
    DrawCellContent(game, u.POZADINA, fromX, fromY);

    const UnitHalf half = rearHalf ? UnitHalf::Rear : UnitHalf::Front;
    u.POZADINA = entered;
    u.X = static_cast<std::uint8_t>(toX);
    u.Y = static_cast<std::uint8_t>(toY);
    // Only the drawing depends on view and visibility. The map word is written in any case, so an
    // unseen unit still occupies its cell.
    if (screen.IsCellInView(toX, toY) && u.VID != 0) {
        screen.DrawUnit(id, half);
        screen.CopyCellToView(toX, toY);
    }
    s.MapGrid(toX, toY) = id;

    if (frameOff) screen.DrawMiniMapViewFrame(s.ViewOriginX, s.ViewOriginY);
    if (diagonalFront && IsDiagonal(u.Heading)) screen.UpdateShipCorners(id, 0);
}

}  // namespace kestrane
