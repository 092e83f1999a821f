// How the default missions play (make soak): every death match and mission of the default data
// and the first mission of each campaign, at CADET and at ADMIRAL, three seeds each, played by
// the passive and the greedy test player. Prints one table of the games, then counts by
// objective kind and level, then one summary line per player and level; and holds the data to
// what makes a mission: the computer comes within the first third of the turn limit, waiting
// wins nothing that asks the player to act (capture, sink, escort) and wins a hold-out or a
// death match only where the computer attacks and fails, and a sensible player mostly wins at
// CADET and less often at ADMIRAL. The passive summary lines count the objectives that ask the
// player to act.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <thread>

#include "state/game.h"
#include "state/scenario_file.h"
#include "support/game_harness.h"
#include "support/scenario_setup.h"
#include "support/soak_players.h"

namespace kestrane {
namespace {

const std::string kRoot = KESTRANE_DATA_ROOT;
constexpr int kSeeds = 3;
constexpr std::uint8_t kLevels[] = {Cadet, Admiral};
constexpr SoakStyle kStyles[] = {SoakStyle::Passive, SoakStyle::Greedy};

struct Pick {
    ScenarioRecord record;
    std::uint16_t campaignId = 0;
};

// The playable scenarios in slot order, then each campaign's first mission.
std::vector<Pick> Picks() {
    std::vector<Pick> out;
    for (const ScenarioRecord& r : PlayableScenarios(kRoot)) out.push_back({r, 0});
    Game game;
    PrepareMenuState(game, kRoot);
    const std::vector<ScenarioRecord> all = ReadScenarioFile(game);
    for (const ScenarioRecord& c : all) {
        if (c.Type != Campaign) continue;
        for (const ScenarioRecord& r : all)
            if (r.Id == c.CampaignMissions[0] && (r.Type == Mission || r.Type == DeathMatch))
                out.push_back({r, c.Id});
    }
    return out;
}

const char* ResultName(const SoakGame& g) {
    if (!g.ended) return "no end";
    switch (g.result) {
        case 0:
            return "defeat";
        case 1:
            return "minor";
        case 2:
            return "victory";
        case 3:
            return "major";
        default:
            return "other";
    }
}

std::vector<SoakGame> PlayAll(const std::vector<Pick>& picks) {
    struct Job {
        std::size_t pick;
        std::uint8_t level;
        SoakStyle style;
        std::uint32_t seed;
    };
    std::vector<Job> jobs;
    for (std::size_t p = 0; p < picks.size(); ++p)
        for (std::uint8_t level : kLevels)
            for (SoakStyle style : kStyles)
                for (int seed = 1; seed <= kSeeds; ++seed)
                    jobs.push_back(
                        {p, level, style, static_cast<std::uint32_t>(seed * 7919 + picks[p].record.Id)});
    std::vector<SoakGame> games(jobs.size());
    std::atomic<std::size_t> next{0};
    const char* env = std::getenv("KESTRANE_SOAK_JOBS");
    const unsigned threads = std::max(1, env ? std::atoi(env) : 6);
    std::vector<std::thread> pool;
    for (unsigned k = 0; k < threads; ++k)
        pool.emplace_back([&] {
            for (std::size_t i; (i = next++) < jobs.size();) {
                const Job& j = jobs[i];
                games[i] = PlaySoakGame(kRoot, picks[j.pick].record, j.level, j.style, j.seed,
                                        picks[j.pick].campaignId);
            }
        });
    for (std::thread& t : pool) t.join();
    return games;
}

struct Tally {
    int games = 0, won = 0, early = 0, lostUnit = 0;
};

TEST(MissionSoak, DISABLED_DefaultMissionsPlayAsMissions) {
    const std::vector<Pick> picks = Picks();
    const std::vector<SoakGame> games = PlayAll(picks);

    std::printf("%-5s %-20s %-5s %-8s %-7s %-5s %-7s %-6s %-6s %-7s %-7s\n", "id", "scenario", "camp", "kind",
                "level", "seed", "player", "result", "turns", "contact", "lost P/C");
    for (const SoakGame& g : games)
        std::printf("%-5d %-20.20s %-5d %-8s %-7s %-5u %-7s %-6s %2d/%-3d %-7d %d/%d\n", g.scenarioId,
                    g.name.c_str(), g.campaignId, ObjectiveKindName(g.kind), DifficultyName(g.difficulty),
                    g.seed, SoakStyleName(g.style), ResultName(g), g.turns, g.turnLimit, g.firstContact,
                    g.playerLosses, g.computerLosses);

    // Counts per objective kind, level and player, for the note.
    std::map<std::tuple<int, int, int>, Tally> byKind;
    std::map<std::pair<int, int>, Tally> summary;
    for (const SoakGame& g : games) {
        Tally& k = byKind[{static_cast<int>(g.style), g.difficulty, g.kind}];
        for (Tally* t : {&k}) {
            ++t->games;
            t->won += g.Won() ? 1 : 0;
            t->early += g.EarlyContact() ? 1 : 0;
            t->lostUnit += g.playerLosses > 0 ? 1 : 0;
        }
        if (g.style == SoakStyle::Passive && !ObjectiveAsksToAct(g.kind)) continue;
        Tally& t = summary[{static_cast<int>(g.style), g.difficulty}];
        ++t.games;
        t.won += g.Won() ? 1 : 0;
        t.early += g.EarlyContact() ? 1 : 0;
    }
    std::printf("\nplayer  level    kind     games  won  contact in first third  lost a unit\n");
    for (const auto& [key, t] : byKind)
        std::printf("%-7s %-8s %-8s %5d %4d %23d %12d\n",
                    SoakStyleName(static_cast<SoakStyle>(std::get<0>(key))),
                    DifficultyName(static_cast<std::uint8_t>(std::get<1>(key))),
                    ObjectiveKindName(std::get<2>(key)), t.games, t.won, t.early, t.lostUnit);
    std::printf("\n");
    for (SoakStyle style : kStyles)
        for (std::uint8_t level : kLevels) {
            const Tally& t = summary[{static_cast<int>(style), level}];
            std::printf("%s %s: won %d of %d, first contact in the first third in %d of %d\n",
                        SoakStyleName(style), DifficultyName(level), t.won, t.games, t.early, t.games);
        }
    std::fflush(stdout);

    // The scenarios that miss a figure, named once each.
    std::set<std::string> problems, noEnd, lateContact, passiveWins, quietHolds;
    for (const SoakGame& g : games) {
        const std::string what = std::to_string(g.scenarioId) + " " + g.name;
        for (const std::string& p : g.problems)
            problems.insert(what + " " + DifficultyName(g.difficulty) + " " + SoakStyleName(g.style) + ": " +
                            p);
        if (!g.ended) noEnd.insert(what);
        if (!g.EarlyContact()) lateContact.insert(what);
        const bool passive = g.style == SoakStyle::Passive;
        if (passive && ObjectiveAsksToAct(g.kind) && g.Won()) passiveWins.insert(what);
        if (passive && !ObjectiveAsksToAct(g.kind) && g.Won() && g.computerLosses + g.playerLosses == 0)
            quietHolds.insert(what);
    }
    auto names = [](const std::set<std::string>& s) {
        std::string out;
        for (const std::string& n : s) out += "\n  " + n;
        return out;
    };
    EXPECT_TRUE(problems.empty()) << names(problems);
    EXPECT_TRUE(noEnd.empty()) << "games without an end:" << names(noEnd);
    EXPECT_TRUE(lateContact.empty()) << "no contact within the first third:" << names(lateContact);
    EXPECT_TRUE(passiveWins.empty()) << "won by standing still:" << names(passiveWins);
    EXPECT_TRUE(quietHolds.empty()) << "won by waiting without the computer attacking:" << names(quietHolds);
    const Tally& cadet = summary[{static_cast<int>(SoakStyle::Greedy), Cadet}];
    const Tally& admiral = summary[{static_cast<int>(SoakStyle::Greedy), Admiral}];
    EXPECT_GE(cadet.won * 10, cadet.games * 7) << "the greedy player wins at least 70% at CADET";
    EXPECT_LT(admiral.won, cadet.won) << "and fewer at ADMIRAL";
}

}  // namespace
}  // namespace kestrane
