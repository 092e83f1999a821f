// One hit at a time: sound, explosion frames, the weapons record, destruction and its
// bookkeeping (awards, battle log, AGONIC, groups, LossList), and a battery's turning.
#include "engine/attacks.h"

#include <algorithm>
#include <string>

#include "engine/awards.h"
#include "engine/radar.h"
#include "engine/turn_sequence.h"
#include "engine/unit_facts.h"
#include "state/screen_services.h"
#include "state/unit_families.h"

namespace kestrane {
namespace {

// AttackUnit takes one point of armour from a target's front record, plays the sound and
// explosion, marks the weapon, and passes a unit whose armour reaches zero to DestroyUnit.
// DestroyUnit does the award and log line while the record still holds its position, then clears
// the cells and updates the contacts, group and loss list. For a two-cell ship the class, armour
// and marks come from the front half, while the rear half supplies its own cell. AttackUnit does
// not call CanAttack, so range and detection are the caller's to test, and LogAttack reads marks
// that RecordHit must already have written.
constexpr int kFrameCount = 5;
constexpr int kFrameMs = 60;
constexpr int kTurnStepMs = 120;
constexpr int kSinkingSound = 250;
constexpr int kHitSoundBase = 100;
constexpr int kDestroyedPauseMs = 1560;
constexpr int kAlertAfterHit = 100;

struct HitPause {
    ClassRange attackers;
    int ms;
};
constexpr HitPause kHitPauses[] = {
    {{10, 19}, 1080}, {{20, 39}, 322},  {{40, 49}, 466},   {{50, 59}, 416},
    {{60, 69}, 484},  {{70, 89}, 1000}, {{100, 109}, 420},
};

// Class 45 falls in 40 to 49 and gives 466. A class outside the ranges, such as 95, gives 0, so
// its hit adds no pause.
int HitPauseMs(int attackerClass) {
    for (const HitPause& p : kHitPauses)
        if (p.attackers.Has(attackerClass)) return p.ms;
    return 0;
}

// Heading towards a target by the signs of (dx, dy), indexed [sign dx + 1][sign dy + 1];
// -1 where the target is the battery's own cell.
constexpr int kHeadingBySigns[3][3] = {{5, 4, 3}, {6, -1, 2}, {7, 0, 1}};

// Each comparison counts as 0 or 1, so -3 gives 0 - 1 = -1 and 7 gives 1. Callers add 1 to get an
// index from 0 to 2.
int Sign(int v) {
    return (v > 0) - (v < 0);
}

bool IsPlayerSide(UnitId id) {
    return !IsComputerId(id);
}

UnitId FrontOf(UnitId id) {
    return IsRearHalfId(id) ? FrontHalfOf(id) : id;
}

struct HitCells {
    UnitId hit, other;  // ids as they stand on the two cells; other 0 for a one-cell unit
};

// The struck id stays as the caller passed it, so a shot at the rear half puts the explosion there
// and makes the front half the other cell. The class is looked up on the front record in both
// cases.
HitCells CellsOf(const GameState& s, UnitId target) {
    const UnitId front = FrontOf(target);
    if (!TwoCellClasses.Has(s.Units[front].TIP)) return {target, 0};
    return {target, target == front ? RearHalfOf(front) : front};
}

// A negative frame redraws the unit with no explosion over it, which is how the last frame is
// wiped off.
void DrawCell(Game& game, UnitId id, int frame) {
    const UnitRecord& u = game.state.Units[id];
    game.Screen().DrawUnit(id, HalfOfId(id));
    if (frame >= 0) game.Screen().DrawExplosionFrame(frame);
    game.Screen().CopyCellToView(u.X, u.Y);
}

void ShowExplosion(Game& game, UnitId attacker, const HitCells& cells, bool sinking) {
    ScreenServices& screen = game.Screen();
    // A hit that leaves armour runs frames 0 to 4 on the struck cell alone, while the other half
    // is merely redrawn. A sinking runs frames 4 to 8 on both halves. Each redraw stands between
    // two DrawRangeCircle calls, so add or remove them in pairs.
    for (int f = 1; f <= kFrameCount; ++f) {
        screen.DrawRangeCircle(attacker);
        DrawCell(game, cells.hit, sinking ? f + 3 : f - 1);
        if (cells.other != 0) DrawCell(game, cells.other, sinking ? f + 3 : -1);
        screen.DrawRangeCircle(attacker);
        screen.DelayMs(kFrameMs);
    }
    screen.DrawRangeCircle(attacker);
    DrawCell(game, cells.hit, -1);
    if (cells.other != 0) DrawCell(game, cells.other, -1);
    screen.DrawRangeCircle(attacker);
}

void RefreshPanels(Game& game, UnitId attacker, UnitId target) {
    ScreenServices& screen = game.Screen();
    // This runs after DestroyUnit may have cleared the target, so Alive decides whether there is
    // still a unit to show.
    const bool targetAlive = game.state.Units[target].Alive != 0;
    if (game.state.GroupMode != 0) {
        screen.DrawUnitInfo(attacker, true);
        if (targetAlive) screen.DrawUnitInfo(target, true);
        return;
    }
    screen.DrawAttributeBarOnScreen(attacker, 1);
    if (targetAlive) screen.DrawAttributeBarOnScreen(target, 2);
}

// Takes a cell back to the tile the unit stood on.
void ClearUnitCell(Game& game, UnitRecord& u) {
    GameState& s = game.state;
    u.VID = 0;
    // The position is copied first because X and Y are zeroed below. A unit off the map skips the
    // grid but still loses its position and Alive. The class, heading and group number stay in the
    // record, and DestroyUnit goes on using them.
    const int x = u.X, y = u.Y;
    if (IsOnMap(s, x, y)) {
        s.MapGrid(x, y) = u.POZADINA;
        game.Screen().DrawTerrainCell(u.POZADINA, x, y);
        game.Screen().CopyCellToView(x, y);
    }
    u.X = 0;
    u.Y = 0;
    u.Alive = 0;
}

void ForgetPlayerUnit(GameState& s, UnitId id) {
    // Entry 0 is the count and the ids start at 1. A removed id leaves a zero in its slot, with no
    // shifting, so readers must scan the whole list and not stop at the count.
    for (int j = 1; j <= s.AGONIC.kHigh; ++j) {
        if (s.AGONIC[j] != id) continue;
        s.AGONIC[j] = 0;
        if (s.AGONIC[0] > 0) s.AGONIC[0] = static_cast<UnitId>(s.AGONIC[0] - 1);
    }
}

void LeaveGroup(GameState& s, const UnitRecord& u) {
    // A group number outside the table means there is no group to leave. The record is reset only
    // when its last member goes.
    if (!s.Groups.InRange(u.GRUPA)) return;
    GroupRecord& g = s.Groups[u.GRUPA];
    if (g.GroupSize > 0) --g.GroupSize;
    if (g.GroupSize != 0) return;
    // The sector has to be released while GroupZone and GroupSector still point to it, as both are
    // zeroed next.
    if (s.Zones.InRange(g.GroupZone) && s.Zones[g.GroupZone].Sectors.InRange(g.GroupSector))
        s.Zones[g.GroupZone].Sectors[g.GroupSector].OccupyingGroup = 0;
    g.GroupSector = 0;
    g.GroupZone = 0;
    g.GroupSectorType = 'H';
    g.BRODOVI.Fill(0);
    g.T = 0;
    g.TurnsInZone = 0;
}

// Whether a loss counts for the player's "destroy units of a class" objective.
bool CountsForObjective(const GameState& s, const LossEntry& e) {
    const MissionObjectiveRecord& o = s.MissionObjectives[1];
    return o.Kind == EliminateClass && e.Side == 2 && e.ClassCode == o.Class;
}

// The list holds 101 losses. Past that, a loss the mission rules count takes the place of the
// oldest one they do not count, so a full list never keeps a mission from being won; any other
// loss is no longer recorded.
void RecordLoss(GameState& s, LossEntry entry) {
    auto& list = s.LossList;
    const int count = list[0].ClassCode;
    if (count < list.kHigh) {
        list[count + 1] = entry;
        list[0].ClassCode = static_cast<std::uint8_t>(count + 1);
        return;
    }
    if (!CountsForObjective(s, entry)) return;
    for (int i = 1; i <= list.kHigh; ++i) {
        if (CountsForObjective(s, list[i])) continue;
        // Later entries move down one place, so the list stays in order of loss. With the first
        // uncounted loss at 5, entries 6 to 101 move to 5 to 100 and the new one goes in at 101.
        // If every entry counts, the new loss is dropped.
        for (int j = i; j < list.kHigh; ++j) list[j] = list[j + 1];
        list[list.kHigh] = entry;
        return;
    }
}

std::string LossLine(const GameState& s, UnitId id) {
    // The text uses the record's X and Y, so it must be built before ClearUnitCell sets them to 0.
    const UnitRecord& u = s.Units[id];
    const char* verb = AircraftClasses.Has(u.TIP) ? "destroyed" : "sank";
    return UnitLogName(s, id) + "     " + verb + " at " + std::to_string(u.X) + "-" + std::to_string(u.Y);
}

struct WeaponText {
    ClassRange attackers;
    const char* text;
};
constexpr WeaponText kWeapons[] = {
    {SubmarineClasses, " torpedo "},
    {GunShipClasses, " artillery "},
    {AirStrikeClasses, " air "},
    {BatteryClasses, " port artillery "},
};

// The weapon is named only when the target's record shows its hit.
bool WeaponRecorded(const UnitRecord& target, int attackerClass) {
    // HitCode holds one decimal digit per weapon: units for submarines, tens for gun ships,
    // hundreds for air strikes. A value of 23 therefore shows a submarine and a gun ship but no
    // air strike. Classes outside these three are judged by PortHitFlag.
    if (SubmarineClasses.Has(attackerClass)) return target.HitCode % 10 != 0;
    if (GunShipClasses.Has(attackerClass)) return target.HitCode / 10 % 10 != 0;
    if (AirStrikeClasses.Has(attackerClass)) return target.HitCode / 100 != 0;
    return target.PortHitFlag != 0;
}

const char* WeaponOf(const UnitRecord& target, int attackerClass) {
    for (const WeaponText& w : kWeapons)
        if (w.attackers.Has(attackerClass)) return WeaponRecorded(target, attackerClass) ? w.text : "";
    return "";
}

}  // namespace

bool CanAttack(const GameState& s, UnitId attacker, UnitId target) {
    const UnitRecord& a = s.Units[attacker];
    const UnitRecord& t = s.Units[target];
    // Detection uses the class on the front record, but the distance below is measured to the half
    // that was passed in. A ship can thus be in range by one half and out of range by the other.
    if (!CanDetect(s, a.TIP, s.Units[FrontOf(target)].TIP)) return false;
    if (!IsOnMap(s, t.X, t.Y)) return false;
    const int dx = t.X - a.X, dy = t.Y - a.Y;
    // The stencil is read only for offsets of -3 to 3 on both axes, so this test must come before
    // the lookup.
    if (dx < -3 || dx > 3 || dy < -3 || dy > 3) return false;
    return RangeStencilOf(s, a.RangeClass)(dx, dy) != 0;
}

void RecordHit(GameState& s, UnitId attacker, UnitId target) {
    const int cls = s.Units[attacker].TIP;
    UnitRecord& t = s.Units[target];
    // The code is split so that a new hit sets its own digit and keeps the others. From 0, a
    // submarine gives 3, then a gun ship 23, then an air strike 123. Repeating a weapon changes
    // nothing, and 123 is the most these marks reach, which fits the byte.
    int hundreds = t.HitCode / 100, tens = t.HitCode / 10 % 10, units = t.HitCode % 10;
    if (AirStrikeClasses.Has(cls)) hundreds = 1;
    if (GunShipClasses.Has(cls)) tens = 2;
    if (SubmarineClasses.Has(cls)) units = 3;
    t.HitCode = static_cast<std::uint8_t>(hundreds * 100 + tens * 10 + units);
    if (IsPlayerSide(target) && BatteryClasses.Has(cls)) t.PortHitFlag = 4;
}

void AttackUnit(Game& game, UnitId attacker, UnitId target) {
    GameState& s = game.state;
    ScreenServices& screen = game.Screen();
    const UnitId front = FrontOf(target);
    UnitRecord& t = s.Units[front];
    // Only live units with armour are attacked; anything else would wrap the armour count.
    if (t.Alive == 0 || t.oklop == 0) return;
    const HitCells cells = CellsOf(s, target);
    const int attackerClass = s.Units[attacker].TIP;

    CenterViewOn(game, front);
    // A battery turns to the struck half, not always the front one, before the hit is taken and
    // drawn.
    if (FiringBatteryClasses.Has(attackerClass)) {
        const UnitRecord& a = s.Units[attacker];
        const UnitRecord& hit = s.Units[cells.hit];
        TurnBatteryToTarget(game, attacker, a.X, a.Y, hit.X, hit.Y);
    }
    // Armour is at least 1 here because of the test above, so the byte cannot wrap. Reaching 0
    // selects the sinking sound, frames and pause, and the call to DestroyUnit.
    t.oklop = static_cast<std::uint8_t>(t.oklop - 1);
    const bool sinking = t.oklop == 0;
    screen.PlaySoundEffect(sinking ? kSinkingSound : kHitSoundBase + attackerClass);
    ShowExplosion(game, attacker, cells, sinking);

    UnitRecord& a = s.Units[attacker];
    if (a.PALJBA > 0) a.PALJBA = static_cast<std::uint8_t>(a.PALJBA - 1);
    t.AlertCount = kAlertAfterHit;
    // The weapon is marked on the front record before any destruction, and ClearUnitCell leaves
    // the mark in place, so LogAttack can still name the weapon for a unit that sank.
    RecordHit(s, attacker, front);
    if (sinking) {
        screen.DrawRangeCircle(attacker);
        DestroyUnit(game, front);
        screen.DrawRangeCircle(attacker);
    }
    if (IsPlayerSide(attacker)) RefreshPanels(game, attacker, front);
    if (IsPlayerSide(front) && game.globals.GFINALE != 0)
        screen.DelayMs(sinking ? kDestroyedPauseMs : HitPauseMs(attackerClass));
}

void DestroyUnit(Game& game, UnitId unit) {
    GameState& s = game.state;
    ScreenServices& screen = game.Screen();
    UnitRecord& u = s.Units[unit];
    const int cls = u.TIP;
    const bool player = IsPlayerSide(unit);
    const bool battery = BatteryClasses.Has(cls);
    const bool twoCell = TwoCellClasses.Has(cls);

    // The award, log line, info panel and corner update all come before ClearUnitCell, while
    // position and Alive are still set.
    AwardPoints(game, player ? AwardUnitLost : AwardEnemyDestroyed, cls);
    if (player) screen.InsertLogLine(0, LossLine(s, unit));
    screen.DrawUnitInfo(unit, false);
    // Odd headings are the diagonal ones in kHeadingBySigns, and only those need the ship's
    // corners updated.
    if (twoCell && u.Heading % 2 == 1) screen.UpdateShipCorners(unit, 1);
    if (player) ForgetPlayerUnit(s, unit);

    // The old cell is kept for the mini-map call, because ClearUnitCell zeroes it in the record.
    const int oldX = u.X, oldY = u.Y;
    ClearUnitCell(game, u);
    if (!battery && !player) LeaveGroup(s, u);
    screen.DrawMiniMapCell(oldX, oldY, 0, 0);

    if (twoCell) {
        UnitRecord& rear = s.Units[RearHalfOf(unit)];
        const int rearX = rear.X, rearY = rear.Y;
        ClearUnitCell(game, rear);
        screen.DrawMiniMapCell(rearX, rearY, 0, 0);
    }
    // Batteries never enter the loss list, so they cannot count towards an objective that reads
    // it. Side 1 is the player and 2 the computer, as CountsForObjective expects.
    if (!battery)
        RecordLoss(s, LossEntry{static_cast<std::uint8_t>(cls), static_cast<std::uint8_t>(player ? 1 : 2)});
    if (player) screen.DrawActiveShipStrip();
}

void LogAttack(Game& game, UnitId attacker, UnitId target) {
    const GameState& s = game.state;
    const UnitRecord& t = s.Units[target];
    game.Screen().InsertLogLine(0, UnitLogName(s, target));
    game.Screen().InsertLogLine(
        1, std::string("          -under") + WeaponOf(t, s.Units[attacker].TIP) + "attack");
}

void TurnBatteryToTarget(Game& game, UnitId battery, int ax, int ay, int tx, int ty) {
    // Only the signs matter, so offsets (3, 1) and (1, 1) both give heading 1, and (0, -2) gives
    // 6.
    const int wanted = kHeadingBySigns[Sign(tx - ax) + 1][Sign(ty - ay) + 1];
    UnitRecord& b = game.state.Units[battery];
    const int current = b.Heading % 8;
    if (wanted < 0 || wanted == current) return;
    // The shorter way round is taken, and an exact half turn goes clockwise. From 7 to 1 the
    // difference is 2, giving headings 0 and 1; from 1 to 6 it is 5, so three steps back give 0, 7
    // and 6.
    const int clockwise = (wanted - current + 8) % 8;  // 1..7
    const int step = clockwise <= 4 ? 1 : -1;
    const int steps = clockwise <= 4 ? clockwise : 8 - clockwise;
    for (int k = 1; k <= steps; ++k) {
        b.Heading = static_cast<std::uint8_t>((current + step * k + 8) % 8);
        game.Screen().DrawUnit(battery, UnitHalf::Front);
        game.Screen().CopyCellToView(ax, ay);
        game.Screen().DelayMs(kTurnStepMs);
    }
}

}  // namespace kestrane
