// Scripted player and the in-memory practice mission for headless turns.
#include "support/scripted_player.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/attacks.h"
#include "engine/awards.h"
#include "engine/mission_rules.h"
#include "engine/turn_sequence.h"
#include "engine/unit_facts.h"
#include "engine/unit_movement.h"
#include "state/move_area.h"
#include "state/tech_bonus.h"
#include "state/tile_codes.h"
#include "state/unit_classes.h"
#include "state/unit_families.h"

namespace kestrane {
namespace {

// Plays the player's side with seeded random choices, builds a small battle in memory and looks
// for contradictions in a game state. PlayPhase gives one order at a time to the unit in GMARKobj,
// through methods that stand for clicks and buttons and hand the work to the engine. GameMode
// links them: moving, standing and selecting need 1, while 2 means that a target is awaited, which
// AnswerFireTarget settles from the screen's callback. ConsistencyProblems depends on none of this
// and can check any state.
constexpr std::uint16_t kLand = 55500;
// PlayPhase throws on pass 10001, so a turn that does not advance fails the test instead of
// hanging it.
constexpr int kMaxOrdersPerPhase = 10000;

// Map cells count from 1, so a coordinate of 0 is off the map. Callers test this before they read
// MapGrid.
bool OnMap(const GameState& s, int x, int y) {
    return x >= 1 && x <= s.MapWidth && y >= 1 && y <= s.MapHeight;
}
bool VisibleEnemyWord(const GameState& s, unsigned v) {
    return (IsComputerId(v) || (v >= PlayerIdBase + 91u && v <= PlayerIdBase + 99u)) && IsUnitId(v) &&
           s.Units[v].VID == 1;
}

}  // namespace

// The callback holds this object, so the player must live as long as the screen may run a wait.
// The choices come from rng_ and not from the game's own random source, so making them takes no
// numbers from the game.
ScriptedPlayer::ScriptedPlayer(Game& game, FakeScreen& screen, std::uint32_t seed)
    : game_(game), screen_(screen), rng_(seed) {
    screen_.onProcessMessages = [this] { AnswerFireTarget(); };
}

// The right click that names a target while the fire-target wait runs.
void ScriptedPlayer::AnswerFireTarget() {
    GameState& s = game_.state;
    if (s.GameMode != 2) return;
    const UnitId attacker = s.GMARKobj;
    const UnitRecord& a = s.Units[attacker];
    // Searches the 7 by 7 cells around the attacker row by row and fires at the first unit it can
    // attack, which need not be the nearest. Near the edge, X = 2 with dx = -3 gives -1, which
    // OnMap turns away.
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const int x = a.X + dx, y = a.Y + dy;
            if (!OnMap(s, x, y)) continue;
            const UnitId v = s.MapGrid(x, y);
            if (!VisibleEnemyWord(s, v) || !CanAttack(s, attacker, v)) continue;
            AttackUnit(game_, attacker, v);
            // Leaving mode 2 ends the wait, and further passes return at the top without a second
            // shot.
            s.GameMode = 1;
            screen_.SetHqEnabled(true);
            ++shotsFired;
            return;
        }
    // Returning quietly would leave GameMode at 2, with nothing to end the wait.
    throw std::logic_error("fire-target wait with no enemy in range");
}

bool ScriptedPlayer::RightClick(int x, int y) {
    GameState& s = game_.state;
    if (!OnMap(s, x, y) || s.GroupMode == 1 || s.GameMode != 1 || s.GMARKobj == 0) return false;
    const unsigned v = s.MapGrid(x, y);
    // An enemy with VID 0 does not block the order, so a move can be aimed at a cell where an
    // unseen unit stands.
    const bool visibleEnemy = IsComputerId(v) && s.Units[v].VID != 0;
    if (DecodeTerrainCell(s, x, y).InMoveArea != 1 || visibleEnemy) return false;
    UnitRecord& u = s.Units[s.GMARKobj];
    u.X2 = static_cast<std::uint8_t>(x);
    u.Y2 = static_cast<std::uint8_t>(y);
    ++moves;
    FinishUnitMove(game_, s.GMARKobj);
    return true;
}

bool ScriptedPlayer::Stand() {
    GameState& s = game_.state;
    screen_.PlaySoundEffect(253);
    if (s.AirDeploymentMode != 0 || s.GMARKobj < PlayerIdBase || s.GameMode != 1 || s.GroupMode == 1)
        return false;
    UnitRecord& u = s.Units[s.GMARKobj];
    if (u.Alive == 0 || u.Done != 0) return false;
    // Standing is a move to the unit's own cell, finished by the same call as a real move.
    u.X2 = u.X;
    u.Y2 = u.Y;
    ++stands;
    FinishUnitMove(game_, s.GMARKobj);
    return true;
}

bool ScriptedPlayer::Repair() {
    GameState& s = game_.state;
    if (!screen_.repairEnabled || s.GroupMode == 1 || s.GMARKobj == 0) return false;
    const UnitId id = s.GMARKobj;
    UnitRecord& u = s.Units[id];
    // The result serves as an armor amount, cut to what the unit lacks. With 20 offered, Armor 100
    // and oklop 90, room is 10, so 10 is added and logged.
    int n = RepairKindAt(s, id);
    const int room = s.ClassOf(u).Armor - u.oklop;
    if (room < n) n = room;
    u.oklop = static_cast<std::uint8_t>(u.oklop + n);
    screen_.InsertLogLine(0, UnitLogName(s, id));
    screen_.InsertLogLine(1, "           repaired for " + std::to_string(n) + " armor");
    screen_.DrawUnitInfo(id, true);
    screen_.SetRepairEnabled(false);
    ShowMoveArea(game_, id, false);
    s.Units[id].Done = 1;
    screen_.DrawActiveShipStrip();
    ++repairs;
    // The mission is checked before another unit is selected, so a repair that finds the game over
    // goes to EndGame instead. Ids from PlayerIdBase + 90 up select nothing; PlayPhase then sees
    // Done set and clicks on water.
    CheckMissionMidTurn(game_);
    if (s.GameOver != 0)
        EndGame(game_);
    else if (s.GroupMode == 0 && id < PlayerIdBase + 90)
        SelectNextUnit(game_);
    return true;
}

bool ScriptedPlayer::LeftClickUnit(UnitId id) {
    GameState& s = game_.state;
    const UnitRecord& u = s.Units[id];
    if (u.X == 0 || u.Y == 0 || s.GameMode != 1) return false;
    // The id only supplies the cell. The unit that MapGrid names there is the one selected, and a
    // rear half, numbered above PlayerIdBase + 100, leads to its front.
    const unsigned v = s.MapGrid(u.X, u.Y);
    if (v <= PlayerIdBase || v >= ComputerIdBase) return false;
    const UnitId front =
        v > PlayerIdBase + 100 ? FrontHalfOf(static_cast<UnitId>(v)) : static_cast<UnitId>(v);
    // Must come before GMARKobj changes, while it still names the unit to deselect.
    DeselectUnit(game_);
    s.GMARKobj = front;
    UpdateRepairButton(game_, front);
    SelectUnitAt(game_, s.Units[front].X, s.Units[front].Y);
    return true;
}

// Drops the single and the group selection, then asks for the next unit. PlayPhase turns to it
// when the selected unit is missing, dead or done.
void ScriptedPlayer::LeftClickWater() {
    GameState& s = game_.state;
    DeselectUnit(game_);
    s.GroupSelection.Fill(0);
    s.GroupMode = 0;
    for (int slot = 1; slot <= s.BrBROD; ++slot) {
        const UnitId id = PlayerUnitId(slot);
        UnitRecord& u = s.Units[id];
        if (u.Alive == 0 || u.Selected == 0) continue;
        u.Selected = 0;
        screen_.DrawUnit(id, UnitHalf::Front);
        screen_.CopyCellToView(u.X, u.Y);
    }
    SelectNextUnit(game_);
}

// Applies the same cell tests as RightClick, so a listed cell is not refused for its contents.
// Speed 4 at x = 10 scans columns 6 to 14; the move-area flag then picks the cells out of that
// square.
std::vector<std::pair<int, int>> ScriptedPlayer::MoveAreaCells() const {
    std::vector<std::pair<int, int>> cells;
    const GameState& s = game_.state;
    if (s.GMARKobj == 0) return cells;
    const UnitRecord& u = s.Units[s.GMARKobj];
    for (int x = u.X - u.Speed; x <= u.X + u.Speed; ++x)
        for (int y = u.Y - u.Speed; y <= u.Y + u.Speed; ++y) {
            if (!OnMap(s, x, y) || DecodeTerrainCell(s, x, y).InMoveArea != 1) continue;
            const unsigned v = s.MapGrid(x, y);
            if (!(IsComputerId(v) && s.Units[v].VID != 0)) cells.emplace_back(x, y);
        }
    return cells;
}

int ScriptedPlayer::PlayPhase(const std::function<void()>& afterEach) {
    GameState& s = game_.state;
    // Copied before any order, because the change of GVREME is what ends the phase.
    const auto turn = s.GVREME;
    int orders = 0;
    while (s.GVREME == turn && s.GameOver == 0) {
        if (++orders > kMaxOrdersPerPhase) throw std::logic_error("player phase never ended");
        const UnitId id = s.GMARKobj;
        if (id == 0 || s.Units[id].Alive == 0 || s.Units[id].Done != 0) {
            // Such a pass counts as an order too: it uses up the limit and is followed by
            // afterEach.
            LeftClickWater();
        } else if (screen_.repairEnabled && rng_() % 3 == 0) {
            Repair();
        } else {
            const auto cells = MoveAreaCells();
            // A number is drawn only when there are cells. Adding, dropping or reordering draws
            // changes the rest of the game played from a given seed.
            if (cells.empty() || rng_() % 6 == 0) {
                Stand();
            } else {
                // Mostly towards the nearest computer unit, so that turns lead to contacts.
                std::pair<int, int> pick = cells[rng_() % cells.size()];
                // One time in four the random cell stands, otherwise the cell nearest to the
                // target replaces it.
                if (rng_() % 4 != 0) {
                    const UnitRecord& u = s.Units[id];
                    int best = 1 << 30;
                    int tx = u.X, ty = u.Y;
                    for (int slot = 1; slot <= s.ComputerUnitCount; ++slot) {
                        const UnitRecord& e = s.Units[ComputerUnitId(slot)];
                        // Units with X = 0 are off the map. VID is not looked at, so the player
                        // also heads for enemies it cannot see.
                        if (e.Alive == 0 || e.X == 0) continue;
                        const int d = std::abs(e.X - u.X) + std::abs(e.Y - u.Y);
                        if (d < best) best = d, tx = e.X, ty = e.Y;
                    }
                    // From (10, 10) with an enemy at (20, 10), the cell (13, 10) scores 7 and
                    // beats (12, 10) with 8. On a tie the earlier cell stays. Without a target, tx
                    // and ty are still the unit's own cell, so the nearest cell to it wins.
                    int bestCell = 1 << 30;
                    for (const auto& c : cells) {
                        const int d = std::abs(c.first - tx) + std::abs(c.second - ty);
                        if (d < bestCell) bestCell = d, pick = c;
                    }
                }
                RightClick(pick.first, pick.second);
            }
        }
        if (afterEach) afterEach();
    }
    return orders;
}

// The map is square, which is why width also bounds the rows. The class and range tables are built
// before any unit is placed by its class number.
void BuildPracticeMission(Game& game, const PracticeMission& m) {
    GameState& s = game.state;
    BuildUnitClassTable(s);
    BuildRangeStencils(s);
    ClearTechBonuses(s);
    s.MapWidth = s.MapHeight = m.width;
    s.MapGrid.Fill(0);
    s.GpM.Fill(0);
    // Gives blocks two cells wide and three high, the first at x 6 to 7 and y 4 to 6, repeated
    // every 12 columns and every 10 rows.
    if (m.islands)
        for (int x = 1; x <= m.width; ++x)
            for (int y = 1; y <= m.width; ++y)
                if (x % 12 >= 6 && x % 12 <= 7 && y % 10 >= 4 && y % 10 <= 6) s.MapGrid(x, y) = kLand;

    // Wants the left neighbour empty as well, so column 1 does not qualify.
    auto free = [&](int x, int y) {
        return OnMap(s, x, y) && s.MapGrid(x, y) == 0 && OnMap(s, x - 1, y) && s.MapGrid(x - 1, y) == 0;
    };
    constexpr int kPlayerClasses[] = {43, 53, 20, 13, 80, 3, 63, 40, 86, 30, 70, 26};
    constexpr int kComputerClasses[] = {40, 20, 53, 3, 13, 46, 30, 60, 23, 2};
    int slot = 0, aircraft = 0;
    for (int y = 3; y <= m.width - 2 && slot < m.playerUnits; y += 3)
        for (int x = 3; x <= m.width / 2 && slot < m.playerUnits; x += 4) {
            if (!free(x, y)) continue;
            // The class is taken before the slot is raised: slot 1 gets 43, and slot 13 starts the
            // list again. A blocked cell uses up neither a slot nor a class.
            const int cls = kPlayerClasses[slot % std::size(kPlayerClasses)];
            PlaceTestUnit(game, PlayerUnitId(++slot), cls, x, y, 0);
            if (AircraftClasses.Has(cls)) ++aircraft;
        }
    // One battery on the first island cell: it spins and fires at the start of each turn.
    if (m.islands && slot < m.playerUnits)
        for (int x = 6; x <= m.width; ++x)
            if (s.MapGrid(x, 4) == kLand) {
                PlaceTestUnit(game, PlayerUnitId(++slot), 103, x, 4, 0);
                break;
            }
    // Holds the number placed, which is below the number asked for when the free cells run out.
    s.BrBROD = static_cast<std::uint8_t>(slot);
    s.BrAVION = static_cast<std::uint8_t>(aircraft);

    int cslot = 0;
    for (int y = 4; y <= m.width - 2 && cslot < m.computerUnits; y += 4)
        for (int x = m.width / 2 - 12; x <= m.width - 2 && cslot < m.computerUnits; x += 5) {
            if (!free(x, y)) continue;
            const int cls = kComputerClasses[cslot % std::size(kComputerClasses)];
            PlaceTestUnit(game, ComputerUnitId(++cslot), cls, x, y, 4);
        }
    s.ComputerUnitCount = static_cast<std::uint8_t>(cslot);
    // A death match: major victory by turn 2, victory by 40, minor victory by 50.
    s.MissionObjectives[1] =
        MissionObjectiveRecord{.Kind = DestroyAll, .Threshold1 = 2, .Threshold2 = 40, .Threshold3 = 50};
    s.GameMode = 1;
    s.GVREME = 0;
    // With no unit selected, the first pass of PlayPhase clicks on water to get one.
    s.GMARKobj = 0;
    s.ViewOriginX = s.ViewOriginY = 0;
}

// Compares units with the map and then the map with units, since either can be wrong alone: a unit
// missing from its cell, or a cell still naming a unit that has left.
std::vector<std::string> ConsistencyProblems(const GameState& s) {
    std::vector<std::string> out;
    auto say = [&](const std::string& what, unsigned id) {
        out.push_back(what + " (unit " + std::to_string(id) + ")");
    };
    // Set-up never marks a rear half alive; it lives while its front does.
    auto alive = [&](unsigned id) {
        return s.Units[IsRearHalfId(id) ? FrontHalfOf(static_cast<UnitId>(id)) : id].Alive != 0;
    };
    for (UnitId id = FirstUnitId; id <= LastUnitId; ++id) {
        const UnitRecord& u = s.Units[id];
        // A live unit with a zero coordinate is off the map and has no cell to compare.
        if (!alive(id) || u.X == 0 || u.Y == 0) continue;
        if (!OnMap(s, u.X, u.Y) || s.MapGrid(u.X, u.Y) != id) say("live unit not where MapGrid says", id);
        if (IsRearHalfId(id) || !TwoCellClasses.Has(u.TIP)) continue;
        const UnitRecord& r = s.Units[RearHalfOf(id)];
        // The larger of the two offsets must be exactly 1. A front at (10, 10) may have its rear
        // at (9, 9), but not at (8, 10) or on its own cell.
        if (r.X == 0 || std::max(std::abs(r.X - u.X), std::abs(r.Y - u.Y)) != 1)
            say("rear half not beside its front", id);
    }
    for (int x = 1; x <= s.MapWidth; ++x)
        for (int y = 1; y <= s.MapHeight; ++y) {
            const unsigned v = s.MapGrid(x, y);
            if (v < PlayerIdBase) continue;
            // The id is validated before it indexes Units. POZADINA is read only for a unit that
            // really stands here; it holds the word under the unit, so an id in it means two units
            // share the cell.
            if (!IsUnitId(v) || !alive(v) || s.Units[v].X != x || s.Units[v].Y != y)
                say("MapGrid names a unit that is not there", v);
            else if (s.Units[v].POZADINA >= PlayerIdBase)
                say("unit stands on another unit", v);
        }
    // Entry 0 of each list holds its count, in the first field where the entries are records, and
    // a count above kHigh points past the end.
    if (s.AODSTREL[0] > s.AODSTREL.kHigh) out.push_back("AODSTREL past its bound");
    if (s.AGONIC[0] > s.AGONIC.kHigh) out.push_back("AGONIC past its bound");
    if (s.LossList[0].ClassCode > s.LossList.kHigh) out.push_back("LossList past its bound");
    if (s.LastSeenList[0].x > s.LastSeenList.kHigh) out.push_back("LastSeenList past its bound");
    if (s.GroupSelection[0] > s.GroupSelection.kHigh) out.push_back("GroupSelection past its bound");
    if (s.Ports[0].x > MaxPorts) out.push_back("Ports past its bound");
    if (s.BrBROD > SideSlotCount || s.ComputerUnitCount > SideSlotCount)
        out.push_back("slot count past its bound");
    return out;
}

}  // namespace kestrane
