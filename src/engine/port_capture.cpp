// Port capture and escort arrival: the only writer of a port's Owner and PlayerHeld during a
// mission, of the port tile under the capturing unit, and of the objective's Delivered count.
#include "engine/port_capture.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/awards.h"
#include "engine/enemy_states.h"
#include "engine/hunting.h"
#include "engine/mission_rules.h"
#include "engine/unit_facts.h"
#include "state/screen_services.h"
#include "state/tile_codes.h"
#include "state/unit_creation.h"
#include "state/unit_families.h"

namespace kestrane {
namespace {

// Added when a port passes to the computer and subtracted when it passes to the player: 3712
// becomes 3812, and back again.
constexpr int kPortTileShift = 100;
// Both bases are added to the 1-based port number: port 3 gives 103 when the player takes it and
// 133 when the computer does. The ranges stay apart for port numbers up to 30.
constexpr int kLiberatedMessageBase = 100;
constexpr int kConqueredMessageBase = 130;
// Counted separately in columns and rows, so a port serves the square of 7 by 7 cells centred on
// it, corners included.
constexpr int kPlacementReach = 3;

// The cap keeps the 1-based port loops below within MaxPorts whatever count the state holds.
int PortCount(const GameState& s) {
    return std::min(s.PortCount(), MaxPorts);
}
int PlayerKind(const GameState& s) {
    return s.MissionObjectives[1].Kind;
}
bool PortMission(const GameState& s) {
    return PlayerKind(s) == ConquerMajorPorts || PlayerKind(s) == DefendMajorPorts;
}
// States are kept on the front half, so a rear id must be translated before STANJE is set for the
// ship.
UnitId FrontOf(UnitId id) {
    return IsRearHalfId(id) ? FrontHalfOf(id) : id;
}

// Whether a port tile shows the given owner's side (the player's tiles are 37xx and 39xx).
bool TileShowsOwner(std::uint16_t tile, int owner) {
    // Odd kinds are the player's, even kinds the computer's: kind 3 matches OwnerPlayer, kind 2
    // does not. A tile that is no port matches neither side, so FlipPortOwner leaves it unshifted.
    const int kind = DecodeTileCode(tile).PortKind;
    if (kind < 1 || kind > 4) return false;
    return (kind % 2 == 1) == (owner == OwnerPlayer);
}

// Takes one half of a unit off the map and redraws what lies beneath it.
void LeaveMap(Game& game, UnitId id) {
    GameState& s = game.state;
    UnitRecord& u = s.Units[id];
    const int x = u.X, y = u.Y;
    u.VID = 0;
    if (IsOnMap(s, x, y)) {
        // The background goes back only if the cell still holds this id; a cell that holds
        // something else keeps its word and is merely redrawn.
        if (s.MapGrid(x, y) == id) s.MapGrid(x, y) = u.POZADINA;
        game.Screen().DrawTerrainCell(s.MapGrid(x, y), x, y);
        game.Screen().CopyCellToView(x, y);
        game.Screen().DrawMiniMapCell(x, y, 0, 0);
    }
    // Cleared last, after the cell has been restored from the saved x and y. X = 0 marks a unit as
    // off the map, which PortCaptureAt and EscortArrived test.
    u.X = 0;
    u.Y = 0;
    u.Alive = 0;
}

bool LandWithoutUnit(const GameState& s, int x, int y) {
    // The map test must come first: callers pass port offsets that can fall outside the grid, and
    // the later terms read it.
    return IsOnMap(s, x, y) && !IsUnitId(s.MapGrid(x, y)) && DecodeTerrainCell(s, x, y).IsLand == 1;
}

}  // namespace

void CheckCapture(Game& game, UnitId unit, int owner) {
    GameState& s = game.state;
    auto once = [&](UnitId id) {
        // The capture attempt stands first in the condition, so it runs for both sides. The owner
        // named is the side losing the port, so the mission check follows only a capture by the
        // player.
        if (PortCaptureAt(game, id, owner) && owner == OwnerComputer && PlayerKind(s) == ConquerMajorPorts)
            CheckMissionMidTurn(game);
    };
    once(unit);
    // A two-cell ship can take a port with either half, and even two ports in one call. A rear id
    // passed in is tried alone.
    if (TwoCellClasses.Has(s.Units[unit].TIP) && !IsRearHalfId(unit)) once(RearHalfOf(unit));
}

bool PortCaptureAt(Game& game, UnitId unit, int owner) {
    GameState& s = game.state;
    const UnitRecord& u = s.Units[unit];
    // Transports, submarines, aircraft and auxiliaries take no port.
    if (TransportClasses.Has(u.TIP) || SubmarineClasses.Has(u.TIP) || AircraftClasses.Has(u.TIP) ||
        AuxiliaryClasses.Has(u.TIP))
        return false;
    // A rear half is judged by its cell: set-up does not mark rear halves alive.
    if (u.X == 0) return false;
    bool took = false;
    for (int p = 1; p <= PortCount(s); ++p) {
        const PortRecord& port = s.Ports[p];
        // A port already held by the unit's own side fails the owner test, so standing on it
        // triggers nothing again.
        if (port.Owner != owner || port.x != u.X || port.y != u.Y) continue;
        const bool major = port.PortClass == 1;
        FlipPortOwner(game, p);
        took = true;
        // Outside the two port missions the flip stands, but no group changes its orders.
        if (!PortMission(s)) continue;
        if (owner == OwnerPlayer)
            GroupsReactToCapture(s, p, unit);
        else if (major)
            SendZoneGroupToPort(s, p);
    }
    return took;
}

void FlipPortOwner(Game& game, int p) {
    GameState& s = game.state;
    PortRecord& port = s.Ports[p];
    const std::uint16_t word = s.MapGrid(port.x, port.y);
    // Under a unit the grid holds the unit's id, and the port tile is kept in its POZADINA; the
    // new tile has to go back to the same place.
    const bool unitThere = IsUnitId(word);
    std::uint16_t tile = unitThere ? s.Units[word].POZADINA : word;
    // Saved because Owner changes below, while the tile shift still needs the old side.
    const int from = port.Owner;
    if (from == OwnerPlayer) {
        port.Owner = OwnerComputer;
        s.MessageCode = static_cast<std::uint8_t>(kConqueredMessageBase + p);
    } else {
        // PlayerHeld is set at the first capture and not cleared here, so a port lost and retaken
        // brings no second award.
        if (port.PlayerHeld == 0)
            AwardPoints(game, port.PortClass == 1 ? AwardMajorPortCaptured : AwardPortCaptured);
        port.Owner = OwnerPlayer;
        port.PlayerHeld = 1;
        s.MessageCode = static_cast<std::uint8_t>(kLiberatedMessageBase + p);
    }
    // The tile follows the owner; a tile that already shows the new owner is left as it is.
    if (TileShowsOwner(tile, from))
        tile =
            static_cast<std::uint16_t>(from == OwnerPlayer ? tile + kPortTileShift : tile - kPortTileShift);
    ScreenServices& screen = game.Screen();
    if (unitThere) {
        s.Units[word].POZADINA = tile;
        screen.DrawUnit(word, HalfOfId(word));
    } else {
        s.MapGrid(port.x, port.y) = tile;
        screen.DrawTerrainCell(tile, port.x, port.y);
    }
    screen.CopyCellToView(port.x, port.y);
    // Comes after the message code is set and the cell redrawn, so the dialog appears over the new
    // state.
    screen.ShowMessageDialog();
}

// Only the first group of the zone reacts. If the zone has none, the capturer's state stays
// unchanged too.
void GroupsReactToCapture(GameState& s, int p, UnitId capturer) {
    const int z = s.Ports[p].Zone;
    for (int g = 1; g <= std::min<int>(s.GroupCount, MaxGroups); ++g) {
        const GroupRecord& group = s.Groups[g];
        if (group.GroupZone != z) continue;
        for (int k = 1; k <= MaxGroupSize; ++k)
            if (IsUnitId(group.BRODOVI[k])) s.Units[group.BRODOVI[k]].STANJE = StateInZone;
        // A rear half that took the port stands for its ship.
        s.Units[FrontOf(capturer)].STANJE = StateHold;
        return;
    }
}

void HoldPortAtStart(Game& game, UnitId unit) {
    GameState& s = game.state;
    const UnitRecord& u = s.Units[unit];
    // With several major ports in the zone the highest number counts: for ports 2 and 5, only a
    // unit on port 5 holds.
    int last = 0;
    for (int p = 1; p <= PortCount(s); ++p)
        if (s.Ports[p].PortClass == 1 && s.Ports[p].Zone == u.ZONA) last = p;
    if (last == 0) return;
    if (u.X == s.Ports[last].x && u.Y == s.Ports[last].y && PortMission(s))
        GroupsReactToCapture(s, last, unit);
}

bool CanPlaceAircraft(Game& game, int x, int y, int owner) {
    const GameState& s = game.state;
    // An aircraft that has acted still reserves its take-off cell X3, Y3. This refusal shows a
    // message; the others below are silent.
    for (int slot = 1; slot <= SideSlotCount; ++slot) {
        const UnitRecord& a = s.Units[PlayerUnitId(slot)];
        if (a.Alive != 0 && AircraftClasses.Has(a.TIP) && a.Done != 0 && a.X3 == x && a.Y3 == y) {
            game.Screen().ShowMessageBox("You have already placed air unit here.");
            return false;
        }
    }
    if (!LandWithoutUnit(s, x, y)) return false;
    for (int p = 1; p <= PortCount(s); ++p) {
        const PortRecord& port = s.Ports[p];
        // For a port at (10, 10), cell (13, 7) is accepted and (14, 10) is not.
        if (port.Owner == owner && std::abs(port.x - x) <= kPlacementReach &&
            std::abs(port.y - y) <= kPlacementReach)
            return true;
    }
    return false;
}

// Stops at the first fitting cell and ignores reserved take-off cells, so it can be true while
// PlacementCellCount is 0.
bool PortPlacementCells(const GameState& s) {
    for (int p = 1; p <= PortCount(s); ++p) {
        const PortRecord& port = s.Ports[p];
        if (port.Owner != OwnerPlayer) continue;
        for (int dx = -kPlacementReach; dx <= kPlacementReach; ++dx)
            for (int dy = -kPlacementReach; dy <= kPlacementReach; ++dy)
                if (LandWithoutUnit(s, port.x + dx, port.y + dy)) return true;
    }
    return false;
}

int PlacementCellCount(const GameState& s) {
    // One flag per cell, because the squares of close ports overlap. Two ports two columns apart
    // in one row share 35 cells, so they offer at most 63, not 98.
    std::vector<bool> counted(static_cast<std::size_t>((s.MapWidth + 1) * (s.MapHeight + 1)), false);
    auto takeOffCell = [&](int x, int y) {
        for (int slot = 1; slot <= SideSlotCount; ++slot) {
            const UnitRecord& a = s.Units[PlayerUnitId(slot)];
            if (a.Alive != 0 && AircraftClasses.Has(a.TIP) && a.Done != 0 && a.X3 == x && a.Y3 == y)
                return true;
        }
        return false;
    };
    int n = 0;
    for (int p = 1; p <= PortCount(s); ++p) {
        const PortRecord& port = s.Ports[p];
        if (port.Owner != OwnerPlayer) continue;
        for (int dx = -kPlacementReach; dx <= kPlacementReach; ++dx)
            for (int dy = -kPlacementReach; dy <= kPlacementReach; ++dy) {
                const int x = port.x + dx, y = port.y + dy;
                // Must precede the index below, which is valid only for cells on the map.
                if (!LandWithoutUnit(s, x, y)) continue;
                // Cells are numbered row by row with MapWidth + 1 to a row: at width 60, cell (5,
                // 2) is 2 * 61 + 5 = 127.
                const auto i = static_cast<std::size_t>(y * (s.MapWidth + 1) + x);
                if (counted[i] || takeOffCell(x, y)) continue;
                counted[i] = true;
                ++n;
            }
    }
    return n;
}

bool DeploymentCanGoOn(const GameState& s) {
    return UnitsWaitingForPlacement(s) > 0 && PlacementCellCount(s) > 0;
}

bool EscortArrived(const GameState& s, UnitId unit) {
    if (IsComputerId(unit) || !IsUnitId(unit)) return false;
    const MissionObjectiveRecord& o = s.MissionObjectives[1];
    const UnitRecord& u = s.Units[unit];
    // The port number is checked before it indexes Ports. X = 0 rules out a unit already taken off
    // the map.
    if (o.Port < 1 || o.Port > PortCount(s) || u.TIP != o.Class || u.X == 0) return false;
    return u.X == s.Ports[o.Port].x && u.Y == s.Ports[o.Port].y;
}

void RemoveArrivedUnit(Game& game, UnitId unit) {
    GameState& s = game.state;
    AwardPoints(game, AwardEscortArrived);
    MissionObjectiveRecord& o = s.MissionObjectives[1];
    if (o.Delivered < 255) ++o.Delivered;
    // The panel and the corner pieces are handled while the unit still has its position and
    // heading; LeaveMap clears the position.
    game.Screen().DrawUnitInfo(unit, false);
    UnitRecord& u = s.Units[unit];
    const bool twoCell = TwoCellClasses.Has(u.TIP);
    if (twoCell && u.Heading % 2 == 1) game.Screen().UpdateShipCorners(unit, 1);
    LeaveMap(game, unit);
    // Each half has its own record and background, so each is lifted from its own cell.
    if (twoCell) LeaveMap(game, RearHalfOf(unit));
}

}  // namespace kestrane
