// The computer's enemy phase and one whole turn on the 96-cell practice map (open sea, islands
// or a maze) with the fake screen: 25, 50, 75 and 100 computer units in groups of three in four
// linked zones against 60 player units, measured from the same state after two warm-up turns.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/enemy_groups.h"
#include "engine/enemy_phase.h"
#include "engine/turn_sequence.h"
#include "engine/zone_lanes.h"
#include "support/bench_maps.h"
#include "support/scripted_player.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

// Times RunEnemyPhase alone and a full PlayPhase of the scripted player, both on a Battle whose
// constructor lays out zones and groups, plays the warm-up turns and then stores the state in
// snapshot. Both loops copy that snapshot back with the timer paused, so the setting-up stays out
// of the figures and an iteration does not inherit the losses and moves of the one before.
constexpr int kPlayerUnits = 60;
constexpr int kWarmUpTurns = 2;

struct Battle {
    TestGame t;
    std::unique_ptr<ScriptedPlayer> player;
    GameState snapshot;

    Battle(int computerUnits, int kind) {
        Game& game = t.game;
        GameState& s = game.state;
        bench::BuildBenchMission(game, kind, kPlayerUnits, computerUnits);
        s.MissionObjectives[1].Threshold3 = 200;
        s.ComputerNation = Japan;
        ZoneRecord& start = s.Zones[1];
        start.StartAlliance = Japan;
        start.Links[1] = 6;
        start.Links[2] = 8;
        const int origins[4][2] = {{1, 1}, {49, 1}, {1, 49}, {49, 49}};
        for (int z = 5; z <= 8; ++z) {
            ZoneRecord& zone = s.Zones[z];
            zone.Size = 48;
            zone.OriginX = static_cast<std::uint8_t>(origins[z - 5][0]);
            zone.OriginY = static_cast<std::uint8_t>(origins[z - 5][1]);
            for (int k = 1, l = 5; l <= 8; ++l)
                if (l != z) zone.Links[k++] = static_cast<std::uint8_t>(l);
        }
        s.ZoneCount = 4;
        s.GroupCount = 0;
        for (int slot = 1, member = 0; slot <= s.ComputerUnitCount; ++slot) {
            UnitRecord& u = s.Units[ComputerUnitId(slot)];
            if (s.GroupCount == MaxGroups && member == 0) break;
            if (member == 0) ++s.GroupCount;
            u.GRUPA = s.GroupCount;
            member = (member + 1) % 3;
        }
        BuildEnemyGroups(s);
        InitZoneLanes(s);
        player = std::make_unique<ScriptedPlayer>(game, t.screen, 3);
        StartPlayerTurn(game);
        for (int turn = 0; turn < kWarmUpTurns; ++turn) player->PlayPhase();
        snapshot = s;
    }
    void Restore() {
        t.state() = snapshot;
        t.screen.calls.clear();
        t.screen.log.clear();
        t.screen.messageDialogCodes.clear();
    }
};

void BM_EnemyPhase(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    state.SetLabel(bench::MapKindName(static_cast<int>(state.range(1))));
    for (auto _ : state) {
        state.PauseTiming();
        battle.Restore();
        state.ResumeTiming();
        RunEnemyPhase(battle.t.game);
    }
    state.counters["computer units"] = static_cast<double>(battle.snapshot.ComputerUnitCount);
}
BENCHMARK(BM_EnemyPhase)
    ->ArgsProduct({{25, 50, 75, 100}, {bench::OpenSea, bench::Islands, bench::Maze}})
    ->ArgNames({"units", "map"})
    ->Unit(benchmark::kMicrosecond);

// The scripted player's phase, the enemy phase and the start of the next turn.
void BM_WholeTurn(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)), bench::Islands);
    for (auto _ : state) {
        state.PauseTiming();
        battle.Restore();
        state.ResumeTiming();
        battle.player->PlayPhase();
    }
}
BENCHMARK(BM_WholeTurn)->Arg(25)->Arg(50)->Arg(75)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrane
