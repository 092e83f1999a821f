// Turn sequence: counts the turn, frees the player's units, lets the batteries spin and fire,
// picks the next unit outwards from the last one, and runs the end of the player phase with
// its banners, the enemy phase and the end-of-turn check. Owns GVREME, GMARKobj, BlinkSelected
// and the view origin while it scrolls.
#include "engine/turn_sequence.h"

#include <algorithm>

#include "engine/awards.h"
#include "engine/contacts.h"
#include "engine/enemy_phase.h"
#include "engine/mission_rules.h"
#include "engine/radar.h"
#include "engine/unit_movement.h"
#include "state/move_area.h"
#include "state/screen_services.h"
#include "state/tech_bonus.h"
#include "state/unit_families.h"

namespace kestrane {
namespace {

constexpr Rgb kNavy{0, 0, 128}, kYellow{255, 255, 0}, kAqua{0, 255, 255}, kRed{255, 0, 0}, kBlack{0, 0, 0};
// Applied after each of the eight heading steps, so one battery spins for about 720 ms.
constexpr int kSpinPauseMs = 90;
constexpr int kFarUnitPauseMs = 150;
constexpr int kBannerRepaintMs = 10;

bool Alive(const GameState& s, UnitId id) {
    return s.Units[id].Alive != 0;
}
// A unit that waits off the map for placement has no cell to act from.
bool OnMap(const GameState& s, UnitId id) {
    return s.Units[id].X != 0 && s.Units[id].Y != 0;
}
bool Ready(const GameState& s, UnitId id) {
    return Alive(s, id) && s.Units[id].Done == 0 && OnMap(s, id);
}

// Uses the position in the record at the time of the call, so X and Y must be up to date before
// it.
void DrawUnitCell(Game& game, UnitId id) {
    const UnitRecord& u = game.state.Units[id];
    game.Screen().DrawUnit(id, UnitHalf::Front);
    game.Screen().CopyCellToView(u.X, u.Y);
}

// The view origin is the cell just before the first visible one: origin 0 shows columns 1 to 18.
// With origin 5 and grow 1, columns 5 to 24 count as inside.
bool InWindow(const GameState& s, int x, int y, int grow) {
    return x > s.ViewOriginX - grow && x <= s.ViewOriginX + ViewCols + grow && y > s.ViewOriginY - grow &&
           y <= s.ViewOriginY + ViewRows + grow;
}

void ShowTurnMessage(Game& game) {
    // The dialog call takes no argument; the code in the state selects the message.
    game.state.MessageCode = 1;
    game.Screen().ShowMessageDialog();
}

// The banner's caption or colours change, then it is repainted before any pause.
void Banner(Game& game, Rgb fill, Rgb text, const char* caption) {
    game.Screen().ShowPhaseBanner(PhaseBanner{fill, text, caption, true});
    game.Screen().DelayMs(kBannerRepaintMs);
}
void HideBanner(Game& game, Rgb fill, Rgb text, const char* caption) {
    game.Screen().ShowPhaseBanner(PhaseBanner{fill, text, caption, false});
}
// Pauses only while GFINALE is set; otherwise the banners follow each other with just their
// repaint delay.
void ReleasePause(Game& game, int ms) {
    if (game.globals.GFINALE != 0) game.Screen().DelayMs(ms);
}

// One battery or radar at the start of the turn: spin through the eight headings, then scan
// and let the player fire.
void BatteryTurn(Game& game, UnitId id) {
    GameState& s = game.state;
    ScreenServices& screen = game.Screen();
    s.GMARKobj = id;
    CenterViewOn(game, id);
    s.Units[id].Selected = 1;
    DrawUnitCell(game, id);
    for (int i = 0; i < 8; ++i) {
        UnitRecord& u = s.Units[id];
        // Eight steps of one, modulo 8, bring a heading of 0 to 7 back to where it began, for
        // example 6, 7, 0 and so on to 6.
        u.Heading = static_cast<std::uint8_t>((u.Heading + 1) % 8);
        DrawUnitCell(game, id);
        screen.DelayMs(kSpinPauseMs);
    }
    ShowMoveArea(game, id, true);
    screen.DrawUnitInfo(id, true);
    UnitRecord& u = s.Units[id];
    // A target equal to the unit's own cell makes FinishUnitMove skip the walk and go straight on
    // to the scan.
    u.X2 = u.X;
    u.Y2 = u.Y;
    FinishUnitMove(game, id);
    s.BlinkSelected = 0;
    // The scan and fire may have cost the battery its life, so its record is touched and drawn
    // again only if it is still alive.
    if (Alive(s, id)) {
        s.Units[id].Selected = 0;
        DrawUnitCell(game, id);
    }
}

// Stage 1: square rings around (cx, cy) inside the visible window.
UnitId ReadyUnitOnRings(const GameState& s, int cx, int cy) {
    // Returns the ready player unit on a cell, or 0. The map limits are tested as well as the
    // window, because the window can reach past a small map and the grid must not be read there.
    auto at = [&](int x, int y) -> UnitId {
        if (!InWindow(s, x, y, 0) || x < 1 || x > s.MapWidth || y < 1 || y > s.MapHeight) return 0;
        const unsigned v = s.MapGrid(x, y);
        if (!IsPlayerUnit(v)) return 0;
        // A rear half is folded to its front, so a two-cell ship is found through either cell
        // while the caller gets the id that carries the state.
        const UnitId front =
            v > PlayerIdBase + RearHalfOffset ? FrontHalfOf(static_cast<UnitId>(v)) : static_cast<UnitId>(v);
        return Ready(s, front) ? front : 0;
    };
    // Each ring is walked as top row, bottom row, left column, right column; the columns leave out
    // the corners the rows have covered. Ring 1 is thus 3 + 3 + 1 + 1 cells. The centre is not
    // tested, and ready units beyond ring 10 are left to the slot search.
    for (int r = 1; r <= 10; ++r) {
        for (int x = cx - r; x <= cx + r; ++x)
            if (UnitId id = at(x, cy - r)) return id;
        for (int x = cx - r; x <= cx + r; ++x)
            if (UnitId id = at(x, cy + r)) return id;
        for (int y = cy - r + 1; y <= cy + r - 1; ++y)
            if (UnitId id = at(cx - r, y)) return id;
        for (int y = cy - r + 1; y <= cy + r - 1; ++y)
            if (UnitId id = at(cx + r, y)) return id;
    }
    return 0;
}

// The first ready slot in the visible window grown by `grow` cells (grow < 0: anywhere).
UnitId FirstReadySlot(const GameState& s, int grow) {
    // Goes by slot number, not by distance, so the lowest ready slot inside the area wins.
    for (int slot = 1; slot <= std::min<int>(s.BrBROD, SideSlotCount); ++slot) {
        const UnitId id = PlayerUnitId(slot);
        const UnitRecord& u = s.Units[id];
        if (Ready(s, id) && (grow < 0 || InWindow(s, u.X, u.Y, grow))) return id;
    }
    return 0;
}

// Shifts the view just far enough to bring (x, y) into it.
void ShiftViewTo(Game& game, int x, int y) {
    GameState& s = game.state;
    ScreenServices& screen = game.Screen();
    screen.DrawMiniMapViewFrame(s.ViewOriginX, s.ViewOriginY);
    // The origin lies one before the first visible cell, hence x - 1 on the near side. On the far
    // side x becomes the last visible column: for x = 30 and origin 5 the new origin is 12,
    // showing 13 to 30.
    if (x <= s.ViewOriginX) s.ViewOriginX = x - 1;
    if (x > s.ViewOriginX + ViewCols) s.ViewOriginX = x - ViewCols;
    if (y <= s.ViewOriginY) s.ViewOriginY = y - 1;
    if (y > s.ViewOriginY + ViewRows) s.ViewOriginY = y - ViewRows;
    screen.RedrawMapView();
    screen.DrawMiniMapViewFrame(s.ViewOriginX, s.ViewOriginY);
}

// Widens the search in stages so that the view moves as little as possible: rings around the last
// unit, the whole window, up to three cells outside it, then anywhere. Returns 0 only when no
// ready unit is left in the searched slots, which SelectNextUnit takes as the end of the phase.
UnitId ChooseNextUnit(Game& game, UnitId last) {
    const GameState& s = game.state;
    // The last unit only supplies the centre of the rings; it need not be alive or ready.
    if (last != 0) {
        const UnitRecord& u = s.Units[last];
        if (UnitId id = ReadyUnitOnRings(s, u.X, u.Y)) return id;
    }
    if (UnitId id = FirstReadySlot(s, 0)) return id;
    // Growing by one cell at a time finds the unit needing the smallest scroll first, and the view
    // shifts just enough to show it.
    for (int g = 1; g <= 3; ++g)
        if (UnitId id = FirstReadySlot(s, g)) {
            ShiftViewTo(game, s.Units[id].X, s.Units[id].Y);
            return id;
        }
    if (UnitId id = FirstReadySlot(s, -1)) {
        // The jump may be long, so there is a short pause before the view is centred anew.
        game.Screen().DelayMs(kFarUnitPauseMs);
        CenterViewOn(game, id);
        return id;
    }
    return 0;
}

// Another unit may have moved onto a take-off cell while its aircraft was away; landing there
// would hide that unit. Such an aircraft stays where it is and keeps its take-off cell, so it
// comes back once the cell is free. Holding one keeps its own cell taken, and an earlier slot
// claims a shared take-off cell, so this repeats until nothing changes.
void HoldBlockedAircraft(const GameState& s, bool* moving, int slots) {
    auto leaves = [&](unsigned v) {
        return v > PlayerIdBase && v <= static_cast<unsigned>(PlayerIdBase + slots) &&
               moving[v - PlayerIdBase];
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (int slot = 1; slot <= slots; ++slot) {
            if (!moving[slot]) continue;
            const UnitRecord& u = s.Units[PlayerUnitId(slot)];
            const unsigned there = s.MapGrid(u.X3, u.Y3);
            bool taken = IsUnitId(there) && !leaves(there);
            for (int earlier = 1; earlier < slot && !taken; ++earlier) {
                const UnitRecord& e = s.Units[PlayerUnitId(earlier)];
                taken = moving[earlier] && e.X3 == u.X3 && e.Y3 == u.Y3;
            }
            if (taken) {
                moving[slot] = false;
                changed = true;
            }
        }
    }
}

// Aircraft leave their cells in one pass and land in a second, so one may land where another
// has just taken off.
void ReturnAircraft(Game& game) {
    GameState& s = game.state;
    ScreenServices& screen = game.Screen();
    auto away = [&](UnitId id) {
        const UnitRecord& u = s.Units[id];
        return u.Alive != 0 && AircraftClasses.Has(u.TIP) && u.X3 != 0 && u.Y3 != 0 &&
               (u.X != u.X3 || u.Y != u.Y3);
    };
    const int slots = std::min<int>(s.BrBROD, SideSlotCount);
    bool moving[SideSlotCount + 1] = {};
    for (int slot = 1; slot <= slots; ++slot) moving[slot] = away(PlayerUnitId(slot));
    HoldBlockedAircraft(s, moving, slots);
    for (int slot = 1; slot <= slots; ++slot) {
        if (!moving[slot]) continue;
        const UnitId id = PlayerUnitId(slot);
        UnitRecord& u = s.Units[id];
        screen.DrawMiniMapCell(u.X, u.Y, u.X3, u.Y3);
        s.MapGrid(u.X, u.Y) = u.POZADINA;
        screen.DrawTerrainCell(u.POZADINA, u.X, u.Y);
        screen.CopyCellToView(u.X, u.Y);
    }
    for (int slot = 1; slot <= slots; ++slot) {
        if (!moving[slot]) continue;
        const UnitId id = PlayerUnitId(slot);
        UnitRecord& u = s.Units[id];
        u.POZADINA = s.MapGrid(u.X3, u.Y3);
        u.X = u.X3;
        u.Y = static_cast<std::uint8_t>(u.Y3);
        DrawUnitCell(game, id);
        s.MapGrid(u.X3, u.Y3) = id;
    }
}

}  // namespace

void StartPlayerTurn(Game& game) {
    GameState& s = game.state;
    ScreenServices& screen = game.Screen();
    if (!screen.IsBattleScreenActive() || s.GameOver != 0) return;
    ++s.GVREME;

    UnitId firstBattery = 0;
    const int lastSlot = std::min<int>(s.BrBROD + s.BrAVION, SideSlotCount);
    for (int slot = 1; slot <= lastSlot; ++slot) {
        const UnitId id = PlayerUnitId(slot);
        if (!Alive(s, id)) continue;
        s.Units[id].Done = 0;
        if (!OnMap(s, id)) continue;
        if (firstBattery == 0 && BatteryClasses.Has(s.Units[id].TIP)) firstBattery = id;
        DrawUnitCell(game, id);
    }
    if (firstBattery != 0) {
        s.GMARKobj = firstBattery;
        ShowTurnMessage(game);
    }

    for (int slot = 1; slot <= std::min<int>(s.BrBROD, SideSlotCount); ++slot) {
        const UnitId id = PlayerUnitId(slot);
        const UnitRecord& u = s.Units[id];
        if (!Ready(s, id) || !BatteryClasses.Has(u.TIP)) continue;
        BatteryTurn(game, id);
        // A battery's fire may decide the mission; the end of the game has then run.
        if (s.GameOver != 0 || !screen.IsBattleScreenActive()) return;
    }

    screen.DrawActiveShipStrip();
    for (int slot = 1; slot <= std::min<int>(s.BrBROD, SideSlotCount); ++slot)
        if (Alive(s, PlayerUnitId(slot)) && OnMap(s, PlayerUnitId(slot))) {
            s.GMARKobj = PlayerUnitId(slot);
            break;
        }
    // Without a live unit there is nothing to select.
    if (s.GMARKobj != 0 && Alive(s, s.GMARKobj) && OnMap(s, s.GMARKobj)) {
        const UnitId id = s.GMARKobj;
        CenterViewOn(game, id);
        UpdateRepairButton(game, id);
        s.Units[id].Selected = 1;
        DrawUnitCell(game, id);
        ShowMoveArea(game, id, true);
        screen.DrawUnitInfo(id, true);
    }
    if (firstBattery == 0) ShowTurnMessage(game);
}

// GMARKobj itself keeps its value; only the mark, the blinking and the move area go.
void DeselectUnit(Game& game) {
    GameState& s = game.state;
    s.BlinkSelected = 0;
    if (s.GMARKobj == 0) return;
    HideMoveArea(game, s.GMARKobj);
    s.Units[s.GMARKobj].Selected = 0;
    DrawUnitCell(game, s.GMARKobj);
}

// GMARKobj is used without a test for zero, so the caller must have set it.
void SelectUnitAt(Game& game, int x, int y) {
    GameState& s = game.state;
    ScreenServices& screen = game.Screen();
    const UnitId id = s.GMARKobj;
    s.Units[id].Selected = 1;
    // A unit that has already acted is shown as selected but gets no move area.
    if (s.Units[id].Done == 0) ShowMoveArea(game, id, true);
    screen.DrawUnit(id, UnitHalf::Front);
    screen.CopyCellToView(x, y);
    screen.DrawUnitInfo(id, true);
    s.BlinkSelected = 1;
}

void SelectNextUnit(Game& game) {
    GameState& s = game.state;
    ScreenServices& screen = game.Screen();
    if (!screen.IsBattleScreenActive()) return;
    const UnitId last = s.GMARKobj;
    s.BlinkSelected = 0;
    // The last unit may have been lost during its own action; then there is no mark to remove and
    // no cell to redraw.
    if (last != 0 && Alive(s, last)) {
        s.Units[last].Selected = 0;
        DrawUnitCell(game, last);
    }
    const UnitId next = ChooseNextUnit(game, last);
    // This call returns only after the enemy phase has run and the next turn has started or the
    // game has ended, so there is nothing left to select here.
    if (next == 0) {
        EndPlayerPhase(game);
        return;
    }
    s.BlinkSelected = 1;
    s.GMARKobj = next;
    s.Units[next].Selected = 1;
    DrawUnitCell(game, next);
    UpdateRepairButton(game, next);
    screen.DrawUnitInfo(next, true);
    ShowMoveArea(game, next, true);
}

void EndPlayerPhase(Game& game) {
    GameState& s = game.state;
    ScreenServices& screen = game.Screen();
    const bool release = game.globals.GFINALE != 0;

    screen.DelayMs(500);
    Banner(game, kNavy, kYellow, "END OF PLAYER PHASE");
    ReleasePause(game, 1000);
    Banner(game, kNavy, kAqua, "CLEARING RADAR RANGES");
    ReleasePause(game, 700);
    HideBanner(game, kNavy, kAqua, "CLEARING RADAR RANGES");

    for (int slot = 1; slot <= std::min<int>(s.BrBROD, SideSlotCount); ++slot) {
        const UnitId id = PlayerUnitId(slot);
        if (!Alive(s, id)) continue;
        if (OnMap(s, id)) RadarScan(game, id, RadarClearMode);
        UnitRecord& u = s.Units[id];
        u.PALJBA = static_cast<std::uint8_t>(s.ClassOf(u).DefaultFire + GetTechBonus(s, 1, u.TIP, BonusFire));
        u.HitCode = 0;
        u.PortHitFlag = 0;
    }
    ReturnAircraft(game);
    HideEnemyContacts(game);

    Banner(game, kRed, kYellow, "START OF ENEMY PHASE");
    screen.DelayMs(release ? 1000 : 800);
    Banner(game, kRed, kBlack, "ENEMY PHASE");
    RunEnemyPhase(game);
    screen.DelayMs(400);
    Banner(game, kRed, kYellow, "END OF ENEMY PHASE");
    ReleasePause(game, 900);
    HideBanner(game, kRed, kYellow, "END OF ENEMY PHASE");

    CheckMissionEndOfTurn(game);
    if (s.GameOver != 0) {
        EndGame(game);
        return;
    }
    StartPlayerTurn(game);
    screen.DrawMiniMap();
    s.BlinkSelected = 1;
}

void CenterViewOn(Game& game, UnitId unit) {
    GameState& s = game.state;
    ScreenServices& screen = game.Screen();
    if (!screen.IsBattleScreenActive() || s.GameOver != 0) return;
    const UnitRecord& u = s.Units[unit];
    const int x = u.X, y = u.Y;
    // The far side is strict, so a unit in the last visible column or row still causes a scroll.
    // With origin 0, x = 17 leaves the view alone while x = 18 moves it.
    if (s.ViewOriginX < x && x < s.ViewOriginX + ViewCols && s.ViewOriginY < y &&
        y < s.ViewOriginY + ViewRows)
        return;
    screen.DrawMiniMapViewFrame(s.ViewOriginX, s.ViewOriginY);
    // Half a window is put before the unit, then the origin is held inside the map. On a map 100
    // wide, x = 40 gives 31, and x = 95 gives 82 instead of 86. The outer max also keeps the
    // origin at 0 when the map is narrower than the window.
    s.ViewOriginX = std::max(0, std::min(x - ViewCols / 2, s.MapWidth - ViewCols));
    s.ViewOriginY = std::max(0, std::min(y - ViewRows / 2, s.MapHeight - ViewRows));
    screen.RedrawMapView();
    screen.DrawMiniMapViewFrame(s.ViewOriginX, s.ViewOriginY);
}

}  // namespace kestrane
