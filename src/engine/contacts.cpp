// Contact ordering and memory of the computer's scans, and the last-seen markers.
#include "engine/contacts.h"

#include <algorithm>
#include <vector>

#include "engine/unit_facts.h"
#include "state/screen_services.h"
#include "state/tile_codes.h"
#include "state/unit_families.h"

namespace kestrane {
namespace {

// The scan list AODSTREL is put in order of target priority by SortContacts, and RememberContacts
// copies its ids into the lasting list AGONIC. For the map, HideEnemyContacts first removes the
// old last-seen markers and then hides each visible enemy ship, with LastSeenTile choosing the
// tile to show and noting the original terrain. That note is what ClearLastSeen uses to restore
// the map next time. In AODSTREL, AGONIC and LastSeenList entry 0 holds the count.
constexpr int kObjectiveClassPriority = 200;
constexpr int kMarkerTileOffset = 36;

struct MarkerEntry {
    std::uint8_t classCode, marker;
};
// Classes without an entry (the light transporter, the auxiliaries, planes, batteries) get no
// marker: they are simply hidden, as on ports.
constexpr MarkerEntry kMarkers[] = {
    {3, 9},   {6, 10},  {10, 11}, {13, 12}, {16, 13}, {18, 35}, {20, 14}, {23, 33},
    {26, 34}, {30, 15}, {40, 16}, {43, 17}, {46, 18}, {48, 39}, {50, 19}, {51, 31},
    {52, 32}, {53, 20}, {54, 38}, {56, 21}, {58, 37}, {60, 22}, {63, 23}, {66, 24},
    {68, 36}, {70, 25}, {71, 28}, {72, 29}, {73, 26}, {74, 40}, {76, 27}, {78, 30},
};

// 0 means no marker, which LastSeenTile takes as a sign to keep the plain tile.
int MarkerOf(int classCode) {
    for (const MarkerEntry& e : kMarkers)
        if (e.classCode == classCode) return e.marker;
    return 0;
}

bool IsObjectiveClass(const GameState& s, int classCode) {
    const MissionObjectiveRecord& player = s.MissionObjectives[1];
    const MissionObjectiveRecord& computer = s.MissionObjectives[2];
    // Objective classes get priority only if at least one side's objective names a port.
    if (player.Port == 0 && computer.Port == 0) return false;
    return classCode == player.Class || classCode == computer.Class;
}

// Index into the remaining contacts of the next pick.
std::size_t PickNext(const GameState& s, const std::vector<UnitId>& remaining) {
    std::size_t pick = 0;
    int best = -1;
    for (std::size_t i = 0; i < remaining.size(); ++i) {
        const int cls = s.Units[remaining[i]].TIP;
        if (IsObjectiveClass(s, cls)) {
            // Equal objective contacts replace each other, so the last one wins, while among other
            // classes the first of the highest code wins. For classes 30, 60, 60 and 90 with 60 as
            // the objective, the pick is the second 60. The list must not be empty.
            if (kObjectiveClassPriority >= best) {
                pick = i;
                best = kObjectiveClassPriority;
            }
        } else if (cls > best) {
            pick = i;
            best = cls;
        }
    }
    return pick;
}

bool InAgonic(const GameState& s, UnitId id) {
    for (int j = 1; j <= s.AGONIC.kHigh; ++j)
        if (s.AGONIC[j] == id) return true;
    return false;
}

void HideShip(Game& game, UnitId id) {
    GameState& s = game.state;
    ScreenServices& screen = game.Screen();
    UnitRecord& u = s.Units[id];
    u.VID = 0;
    // This call may add an entry to LastSeenList, so make it once per hidden ship. Only the front
    // half can get a marker; the rear is drawn with its own background tile.
    u.POZADINA = LastSeenTile(s, id);
    screen.DrawTerrainCell(u.POZADINA, u.X, u.Y);
    screen.CopyCellToView(u.X, u.Y);
    screen.DrawMiniMapCell(u.X, u.Y, 0, 0);
    if (!TwoCellClasses.Has(u.TIP)) return;
    UnitRecord& rear = s.Units[RearHalfOf(id)];
    rear.VID = 0;
    screen.DrawTerrainCell(rear.POZADINA, rear.X, rear.Y);
    screen.CopyCellToView(rear.X, rear.Y);
    screen.DrawMiniMapCell(rear.X, rear.Y, 0, 0);
    if (u.Heading % 2 == 1) screen.UpdateShipCorners(id, 0);
}

}  // namespace

void SortContacts(GameState& s) {
    // The count is capped at the list's size so that a larger value cannot read past the end. The
    // ids are copied out first because the loop below overwrites the list it came from.
    const int n = std::min<int>(s.AODSTREL[0], s.AODSTREL.kHigh);
    std::vector<UnitId> remaining;
    for (int i = 1; i <= n; ++i) remaining.push_back(s.AODSTREL[i]);
    for (int out = 1; out <= n; ++out) {
        const std::size_t pick = PickNext(s, remaining);
        s.AODSTREL[out] = remaining[pick];
        remaining.erase(remaining.begin() + static_cast<long>(pick));
    }
}

void RememberContacts(GameState& s) {
    const int n = std::min<int>(s.AODSTREL[0], s.AODSTREL.kHigh);
    for (int i = 1; i <= n; ++i) {
        const UnitId id = s.AODSTREL[i];
        // Contacts without a position and ids already held are skipped, so no id is entered twice.
        if (s.Units[id].X == 0 || InAgonic(s, id)) continue;
        for (int j = 1; j <= s.AGONIC.kHigh; ++j) {
            // The first empty slot is taken, which reuses gaps left by destroyed units. If none is
            // free, the contact is not remembered.
            if (s.AGONIC[j] != 0) continue;
            s.AGONIC[j] = id;
            s.AGONIC[0] = static_cast<UnitId>(s.AGONIC[0] + 1);
            break;
        }
    }
}

std::uint16_t LastSeenTile(GameState& s, UnitId unit) {
    const UnitRecord& u = s.Units[unit];
    if (!IsOnMap(s, u.X, u.Y)) return u.POZADINA;
    const TerrainInfo t = DecodeTerrainCell(s, u.X, u.Y);
    // Ships on ports of kinds 1 to 4 are hidden without a marker, so the port tile stays in view.
    if (t.PortKind >= 1 && t.PortKind <= 4) return u.POZADINA;
    const int marker = MarkerOf(u.TIP);
    const int count = s.LastSeenList[0].x;
    // Without a marker picture, or with every marker slot taken, the ship is hidden without one:
    // a marker that the list cannot remember would never be taken off the map again.
    if (marker == 0 || count >= s.LastSeenList.kHigh) return u.POZADINA;
    LastSeenEntry& e = s.LastSeenList[count + 1];
    e.x = u.X;
    e.y = u.Y;
    // The terrain base is saved because the returned code replaces it.
    e.TileBase = static_cast<std::uint16_t>(t.TileBase);
    s.LastSeenList[0].x = static_cast<std::uint8_t>(count + 1);
    // The marker replaces the hundreds and keeps the last two digits. Class 10 has marker 11, so a
    // background of 1234 becomes (36 + 11) * 100 + 34 = 4734.
    return static_cast<std::uint16_t>((kMarkerTileOffset + marker) * 100 + u.POZADINA % 100);
}

void ClearLastSeen(Game& game) {
    GameState& s = game.state;
    ScreenServices& screen = game.Screen();
    const int count = std::min<int>(s.LastSeenList[0].x, s.LastSeenList.kHigh);
    for (int i = 1; i <= count; ++i) {
        const LastSeenEntry e = s.LastSeenList[i];
        if (!IsOnMap(s, e.x, e.y)) continue;
        const std::uint16_t word = s.MapGrid(e.x, e.y);
        // A word above PlayerIdBase is a unit id, not a tile. The terrain is then restored in that
        // unit's background, which goes back on the map when the unit is cleared; writing to the
        // grid would wipe out the unit.
        if (word > PlayerIdBase) {
            UnitRecord& u = s.Units[word];
            u.POZADINA = static_cast<std::uint16_t>(e.TileBase * 100 + u.POZADINA % 100);
            screen.DrawUnit(word, HalfOfId(word));
        } else {
            // With a saved base of 12, a marker code of 4734 goes back to 1234.
            const auto code = static_cast<std::uint16_t>(e.TileBase * 100 + word % 100);
            s.MapGrid(e.x, e.y) = code;
            screen.DrawTerrainCell(code, e.x, e.y);
        }
        screen.CopyCellToView(e.x, e.y);
    }
    // Entry 0 is blanked too, which resets the count.
    s.LastSeenList.Fill(LastSeenEntry{});
}

void HideEnemyContacts(Game& game) {
    GameState& s = game.state;
    // Old markers go first, so the ships hidden below start with an empty list and all its slots.
    ClearLastSeen(game);
    const int slots = std::min<int>(s.ComputerUnitCount, SideSlotCount);
    for (int slot = 1; slot <= slots; ++slot) {
        const UnitId id = ComputerUnitId(slot);
        const UnitRecord& u = s.Units[id];
        // Only live ships now in view are hidden; aircraft and batteries are passed over.
        if (u.Alive == 0 || u.VID != 1 || AircraftClasses.Has(u.TIP) || BatteryClasses.Has(u.TIP)) continue;
        HideShip(game, id);
    }
}

}  // namespace kestrane
