// Whole-game harness: set-up from the default data, the battle start, the turns, and the checks
// of the state after every order.
#include "support/game_harness.h"

#include <algorithm>

#include "engine/mission_start.h"
#include "engine/turn_sequence.h"
#include "engine/zone_lanes.h"
#include "state/resets.h"
#include "state/scenario_file.h"
#include "state/tile_codes.h"
#include "state/unit_classes.h"
#include "support/scenario_setup.h"

namespace kestrane {
namespace {

// Sets up a battle from a scenario record, has a ScriptedPlayer play it and gathers what goes
// wrong as text. SetUp must run before Play, because it makes the player and the run record that
// Play fills. Play hands PlayPhase a callback, which runs the group, port and unit-state checks
// over the whole state between orders. The checks read the state and append messages without
// changing it. The constant keeps a broken game from repeating one failure after each further
// order.
constexpr std::size_t kProblemsKept = 5;

void Say(std::vector<std::string>& out, const std::string& what, int n) {
    out.push_back(what + " (" + std::to_string(n) + ")");
}

// Follows the links both ways, from group to sector and from sector to group, so a link kept on
// one side alone is reported too.
void GroupProblems(const GameState& s, std::vector<std::string>& out) {
    for (int g = 1; g <= std::min<int>(s.GroupCount, MaxGroups); ++g) {
        const GroupRecord& group = s.Groups[g];
        int live = 0;
        for (int k = 1; k <= MaxGroupSize; ++k) {
            const UnitId id = group.BRODOVI[k];
            if (id == 0) continue;
            // A bad id is skipped before it can index Units, and so it does not count as a live
            // member either.
            if (!IsComputerId(id) || IsRearHalfId(id) || !IsUnitId(id)) {
                Say(out, "group lists a unit that is not a computer front half", g);
                continue;
            }
            if (s.Units[id].GRUPA != g) Say(out, "group member with another group number", g);
            if (s.Units[id].Alive != 0) ++live;
        }
        // Dead members may stay listed, but GroupSize must leave them out: three listed with one
        // dead needs a size of 2.
        if (group.GroupSize != live) Say(out, "group size is not its live members", g);
        if (group.GroupSector != 0) {
            const int z = group.GroupZone;
            // The zone number is tested before Zones is indexed with it, and the sector number
            // before Sectors.
            if (z < 1 || z > MaxZones || group.GroupSector > s.Zones[z].SectorCount ||
                s.Zones[z].Sectors[group.GroupSector].OccupyingGroup != g)
                Say(out, "group's sector is not held by it", g);
        }
    }
    for (int z = 1; z <= MaxZones; ++z)
        for (int k = 1; k <= std::min<int>(s.Zones[z].SectorCount, 30); ++k) {
            const int g = s.Zones[z].Sectors[k].OccupyingGroup;
            if (g == 0) continue;
            if (g > MaxGroups || s.Groups[g].GroupZone != z || s.Groups[g].GroupSector != k)
                Say(out, "sector held by a group that does not hold it, zone", z);
        }
}

void PortProblems(const GameState& s, std::vector<std::string>& out) {
    for (int p = 1; p <= std::min(s.PortCount(), MaxPorts); ++p) {
        const PortRecord& port = s.Ports[p];
        if (port.Owner != OwnerPlayer && port.Owner != OwnerComputer) Say(out, "port without an owner", p);
        if (port.x < 1 || port.x > s.MapWidth || port.y < 1 || port.y > s.MapHeight) {
            Say(out, "port off the map", p);
            continue;
        }
        const int kind = DecodeTileCode(TileUnder(s, port.x, port.y)).PortKind;
        // Class 1 ports show kind 1 for the player and 2 for the computer, other classes 3 and 4.
        // A class 2 port held by the computer must therefore decode to 3 + 1 = 4.
        const int expected = (port.PortClass == 1 ? 1 : 3) + (port.Owner == OwnerComputer ? 1 : 0);
        if (kind != expected) Say(out, "port tile does not show its owner", p);
    }
}

void StateProblems(const GameState& s, std::vector<std::string>& out) {
    constexpr std::uint8_t kStates[] = {0, 1, 2, 10, 11, 12, 20};
    for (int slot = 1; slot <= std::min<int>(s.ComputerUnitCount, SideSlotCount); ++slot) {
        const UnitRecord& u = s.Units[ComputerUnitId(slot)];
        if (u.Alive != 0 && std::find(std::begin(kStates), std::end(kStates), u.STANJE) == std::end(kStates))
            Say(out, "computer unit in an unknown state, slot", slot);
    }
}

}  // namespace

std::vector<ScenarioRecord> PlayableScenarios(const std::string& dataRoot) {
    Game game;
    game.data = DataRoot(dataRoot);
    game.globals.GameDir = dataRoot;
    std::vector<ScenarioRecord> out;
    for (const ScenarioRecord& r : ReadScenarioFile(game))
        if (r.Type == DeathMatch || r.Type == Mission) out.push_back(r);
    return out;
}

int ObjectiveTurnLimit(const MissionObjectiveRecord& o) {
    return (o.Kind == DefendMajorPorts || o.Kind == EscortToPort) ? o.TurnLimit : o.Threshold3;
}

std::vector<std::string> GameConsistencyProblems(const GameState& s) {
    std::vector<std::string> out = ConsistencyProblems(s);
    GroupProblems(s, out);
    PortProblems(s, out);
    StateProblems(s, out);
    return out;
}

// The members are initialised from the moved argument, so the body reads root_ and not dataRoot.
// The same seed later goes to the scripted player as well, which makes one number fix both random
// sequences.
GameHarness::GameHarness(std::string dataRoot, std::uint32_t seed) : root_(std::move(dataRoot)), seed_(seed) {
    t_.game.random.Seed(seed);
    t_.game.data = DataRoot(root_);
    t_.game.globals.GameDir = root_;
}

void GameHarness::SetUp(const ScenarioRecord& record) {
    Game& game = t_.game;
    GameState& s = game.state;
    PrepareMenuState(game, root_);
    TakeOverScenario(game, record);
    // The briefing's set-up, then the battle screen's activation.
    SetUpMissionWithGroups(game);
    InitZoneLanes(s);
    s.GameMode = 1;
    s.GameOver = 0;
    s.GameResult = 0;
    run_ = GameRun{};
    run_.scenarioId = record.Id;
    run_.kind = s.MissionObjectives[1].Kind;
    run_.turnLimit = ObjectiveTurnLimit(s.MissionObjectives[1]);
    // The constructor puts its own callback on the screen, so a second SetUp also replaces the one
    // that pointed to the earlier player.
    player_ = std::make_unique<ScriptedPlayer>(game, t_.screen, seed_);
    StartPlayerTurn(game);
}

GameRun GameHarness::Play(int extraTurns) {
    GameState& s = t_.game.state;
    // Runs once before the first order, so "order 1" in a message means the state as SetUp left
    // it. Orders are still counted when the list is full.
    auto check = [&] {
        ++run_.orders;
        if (run_.problems.size() >= kProblemsKept) return;
        for (const std::string& p : GameConsistencyProblems(s)) {
            run_.problems.push_back("turn " + std::to_string(s.GVREME) + ", order " +
                                    std::to_string(run_.orders) + ": " + p);
            if (run_.problems.size() >= kProblemsKept) break;
        }
    };
    check();
    // With a limit of 50 and one extra turn, turn 51 is still played and the loop stops at 52. A
    // problem does not break off the phase under way; it stops the next one from starting.
    while (s.GameOver == 0 && s.GVREME <= run_.turnLimit + extraTurns && run_.problems.empty()) {
        // A range-check error is a consistency failure of its own.
        try {
            player_->PlayPhase(check);
        } catch (const RangeCheckError& e) {
            run_.problems.push_back("turn " + std::to_string(s.GVREME) + ": range check: " + e.what());
        }
    }
    // A run stopped by the turn limit or by a problem before the game is over keeps result -1,
    // which sets it apart from a finished mission.
    run_.ended = s.GameOver != 0 && t_.screen.endOfMissionShown > 0;
    run_.result = run_.ended ? s.GameResult : -1;
    run_.turns = s.GVREME;
    return run_;
}

}  // namespace kestrane
