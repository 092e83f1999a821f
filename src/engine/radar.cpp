// Radar scans: the stencil walk, detection, coverage marks and the handling of a scan's
// contacts. The contact lists' ordering and memory are in contacts.cpp.
#include "engine/radar.h"

#include <algorithm>

#include "engine/attacks.h"
#include "engine/contacts.h"
#include "engine/unit_facts.h"
#include "state/screen_services.h"
#include "state/tile_codes.h"
#include "state/unit_families.h"

namespace kestrane {
namespace {

// Scans the cells around a unit and acts on what is found there. RadarScan walks the range
// stencil, collects enemy ids in AODSTREL through AddContact and, for a player's unit, marks or
// clears the coverage digit of each cell. ResolveContacts then handles the list: a computer unit
// attacks at once, while a player's unit reveals its new contacts and waits for targets to be
// chosen. AODSTREL is shared by these steps, with the count in entry 0 and the ids from entry 1,
// and each new scan of a live unit clears it.
constexpr int kWidestStencil = 5;

// New coverage level by the current level (0..4): at sea by sonar or not, and on land for an
// anti-air scanner.
constexpr int kSeaLevelSonar[5] = {2, 2, 2, 4, 4};
// A plain scan raises only level 0, to 1, and keeps higher marks. The three tables combine in any
// order: on land, sonar then anti-air gives 0, 2, 4, and anti-air then sonar gives 0, 3, 4.
constexpr int kSeaLevelPlain[5] = {1, 1, 2, 3, 4};
constexpr int kLandLevelAntiAir[5] = {3, 3, 4, 3, 4};

bool InSet(const ClassSet& set, int classCode) {
    // A class code outside the set counts as not being in it, so no bit beyond its size is tested.
    return classCode >= 0 && classCode < static_cast<int>(set.size()) &&
           set.test(static_cast<std::size_t>(classCode));
}

bool IsUnitWord(std::uint16_t word) {
    return word > PlayerIdBase;
}

// Writes a new tile code for the cell: into the standing unit's background or the map.
void WriteCellCode(Game& game, int x, int y, std::uint16_t cellWord, std::uint16_t code) {
    GameState& s = game.state;
    // A cell with a unit holds the unit's id, and writing the code there would erase the unit from
    // the map; the code goes into its background instead.
    if (IsUnitWord(cellWord)) {
        s.Units[cellWord].POZADINA = code;
        game.Screen().DrawUnit(cellWord, HalfOfId(cellWord));
    } else {
        s.MapGrid(x, y) = code;
        game.Screen().DrawTerrainCell(code, x, y);
    }
}

TerrainInfo DecodeCellWord(const GameState& s, std::uint16_t cellWord) {
    return DecodeTileCode(IsUnitWord(cellWord) ? s.Units[cellWord].POZADINA : cellWord);
}

bool ContactAlive(const GameState& s, UnitId id) {
    const UnitRecord& u = s.Units[id];
    // Judged by class and position, not by the Alive flag that ComputerAttacks uses.
    return u.TIP != 0 && u.X != 0;
}

bool AnyContactAlive(const GameState& s) {
    for (int i = 1; i <= s.AODSTREL[0]; ++i)
        if (ContactAlive(s, s.AODSTREL[i])) return true;
    return false;
}

// The player picks targets by right clicks, processed inside this wait, until the fire points
// or the targets are used up.
void FireTargetWait(Game& game, UnitId scanner) {
    GameState& s = game.state;
    while (true) {
        // The wait ends when something run by ProcessPendingMessages changes GameMode. It is set
        // again on each round, so the player can go on choosing until one of the exits below
        // applies.
        s.GameMode = 2;
        game.Screen().SetHqEnabled(false);
        while (s.GameMode == 2) game.Screen().ProcessPendingMessages();
        if (s.Units[scanner].PALJBA == 0 || !AnyContactAlive(s)) return;
    }
}

void ComputerAttacks(Game& game, UnitId scanner) {
    GameState& s = game.state;
    if (s.AODSTREL[0] >= 2) SortContacts(s);
    for (int i = 1; i <= s.AODSTREL[0] && s.Units[scanner].PALJBA > 0; ++i) {
        const UnitId target = s.AODSTREL[i];
        // The list was filled before the shooting began, so a target may already be dead when its
        // turn comes.
        if (s.Units[target].Alive == 0) continue;
        AttackUnit(game, scanner, target);
        // Logged once per target, after the first attack; the repeated attacks below add no call.
        // They go on until the target is dead or the fire points are gone, so AttackUnit has to
        // bring about one of the two.
        LogAttack(game, scanner, target);
        while (s.Units[target].Alive != 0 && s.Units[scanner].PALJBA > 0) AttackUnit(game, scanner, target);
    }
    RememberContacts(s);
}

}  // namespace

const RangeStencil& RangeStencilOf(const GameState& s, int rangeClass) {
    // Range classes outside 0 to 5 use the nearest stencil, which keeps the index inside the
    // table.
    return s.RangeStencils[std::clamp(rangeClass, 0, kWidestStencil)];
}

bool CanDetect(const GameState& s, int scannerClass, int targetClass) {
    if (SubmarineClasses.Has(targetClass) && !InSet(s.SonarClasses, scannerClass)) return false;
    // Classes 72 and 82 can detect aircraft without being in the anti-air set.
    if (AircraftClasses.Has(targetClass) && !InSet(s.AntiAirClasses, scannerClass) && scannerClass != 72 &&
        scannerClass != 82)
        return false;
    if (BatteryClasses.Has(targetClass) && SubmarineClasses.Has(scannerClass)) return false;
    return true;
}

void AddContact(GameState& s, UnitId scanner, UnitId target, bool computerScanner) {
    // Rear halves have ids more than 100 above their side's base. Folding them onto the front half
    // makes a ship seen in both of its cells one contact, and the class test below then uses the
    // front's record.
    const bool foldable = computerScanner ? (target > PlayerIdBase + 100 && target <= ComputerIdBase)
                                          : (target > ComputerIdBase + 100 && target <= LastUnitId);
    const UnitId front = foldable ? FrontHalfOf(target) : target;
    if (!CanDetect(s, s.Units[scanner].TIP, s.Units[front].TIP)) return;
    const int count = s.AODSTREL[0];
    for (int i = 1; i <= count; ++i)
        if (s.AODSTREL[i] == front) return;
    // A stencil can hold more units than the list: contacts past the 20th are not taken.
    if (count >= s.AODSTREL.kHigh) return;
    // With 3 contacts stored, the new one goes into entry 4 and entry 0 then becomes 4.
    s.AODSTREL[count + 1] = front;
    s.AODSTREL[0] = static_cast<UnitId>(count + 1);
}

void MarkRadarCell(Game& game, int x, int y, std::uint16_t cellWord, UnitId scanner) {
    const GameState& s = game.state;
    const TerrainInfo t = DecodeCellWord(s, cellWord);
    const int scannerClass = s.Units[scanner].TIP;
    // Indexes the five-entry level tables, so the decoded coverage has to lie between 0 and 4.
    const int c = t.Coverage;
    int level = InSet(s.SonarClasses, scannerClass) ? kSeaLevelSonar[c] : kSeaLevelPlain[c];
    // Replaces the sea level chosen above; on land a scanner outside the anti-air set keeps that
    // value.
    if (t.IsLand != 0 && InSet(s.AntiAirClasses, scannerClass)) level = kLandLevelAntiAir[c];
    // The tens digit is the coverage: base 12, level 3 and corner count 4 give 1234.
    // ClearRadarCell leaves that digit out, which turns 1234 into 1204.
    const auto code = static_cast<std::uint16_t>(t.TileBase * 100 + level * 10 + t.CornerCount);
    WriteCellCode(game, x, y, cellWord, code);
}

void ClearRadarCell(Game& game, int x, int y, std::uint16_t cellWord) {
    const TerrainInfo t = DecodeCellWord(game.state, cellWord);
    WriteCellCode(game, x, y, cellWord, static_cast<std::uint16_t>(t.TileBase * 100 + t.CornerCount));
}

void RadarScan(Game& game, UnitId unit, int mode) {
    GameState& s = game.state;
    s.GameMode = 1;
    s.NewContactSeen = 0;
    const UnitRecord& u = s.Units[unit];
    if (u.Alive == 0) return;
    // Cleared only after the Alive test, so a call for a dead unit leaves the earlier contacts in
    // the list.
    s.AODSTREL.Fill(0);

    const bool computer = IsComputerId(unit);
    int cx = u.X, cy = u.Y;
    // Computer aircraft scan around X3 and Y3; other units, the player's aircraft included, scan
    // around their own cell.
    if (computer && AircraftClasses.Has(u.TIP)) {
        cx = u.X3;
        cy = u.Y3;
    }
    const RangeStencil& stencil = RangeStencilOf(s, u.RangeClass);
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            const int x = cx + dx, y = cy + dy;
            if (stencil(dx, dy) == 0 || !IsOnMap(s, x, y)) continue;
            const std::uint16_t word = s.MapGrid(x, y);
            if (computer) {
                // A computer scan only collects player ids. It skips the marking and drawing
                // below, so the player's coverage display does not change, and mode has no effect
                // on what it collects.
                if (word > PlayerIdBase && word < ComputerIdBase) AddContact(s, unit, word, true);
                continue;
            }
            if (mode == RadarScanMode) {
                // Besides computer units, the player-side ids 91 to 99 above the base are also
                // offered as contacts.
                if (word > ComputerIdBase || (word >= PlayerIdBase + 91 && word <= PlayerIdBase + 99))
                    AddContact(s, unit, word, false);
                MarkRadarCell(game, x, y, word, unit);
            } else {
                ClearRadarCell(game, x, y, word);
            }
            game.Screen().CopyCellToView(x, y);
        }
    }

    if (mode == RadarScanMode) {
        game.Screen().DrawRangeCircle(unit);
        if (!computer) s.ShowRangeCircle = 1;
    }
    // A clearing pass by a player's unit adds no contacts, so it ends here without any report or
    // wait for targets.
    if (s.AODSTREL[0] >= 1) ResolveContacts(game, unit);
}

void ResolveContacts(Game& game, UnitId scanner) {
    GameState& s = game.state;
    if (IsComputerId(scanner)) {
        ComputerAttacks(game, scanner);
        return;
    }
    // New contacts are all revealed before the wait starts, so the player can see them when
    // choosing targets.
    for (int i = 1; i <= s.AODSTREL[0]; ++i) ReportNewContact(game, s.AODSTREL[i]);
    if (s.Units[scanner].PALJBA > 0) FireTargetWait(game, scanner);
}

void ReportNewContact(Game& game, UnitId contact) {
    GameState& s = game.state;
    UnitRecord& u = s.Units[contact];
    // VID marks a unit as already seen, so further scans do not report it again while it stays
    // set.
    if (u.VID != 0 || u.Alive == 0) return;
    ScreenServices& screen = game.Screen();
    screen.DrawRangeCircle(s.GMARKobj);
    s.NewContactSeen = 1;

    u.VID = 1;
    screen.DrawUnit(contact, UnitHalf::Front);
    screen.CopyCellToView(u.X, u.Y);
    screen.DrawMiniMapCell(0, 0, u.X, u.Y);
    if (TwoCellClasses.Has(u.TIP)) {
        // The rear half has its own record and cell, so it must be made visible and drawn
        // separately.
        const UnitId rearId = RearHalfOf(contact);
        UnitRecord& rear = s.Units[rearId];
        rear.VID = 1;
        screen.DrawUnit(rearId, UnitHalf::Rear);
        screen.CopyCellToView(rear.X, rear.Y);
        screen.DrawMiniMapCell(0, 0, rear.X, rear.Y);
        if (u.Heading % 2 == 1) screen.UpdateShipCorners(contact, 0);
    }
    screen.DrawRangeCircle(s.GMARKobj);
    screen.InsertLogLine(0, "New contact: " + UnitLogName(s, contact));
}

}  // namespace kestrane
