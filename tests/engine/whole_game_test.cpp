// Whole games on the default data: a fixed sample of scenarios, at least one of every objective
// kind the data uses, played by the scripted player against the computer to their end with the
// state checked after every order. The soak plays every scenario with several seeds (make soak).
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <set>

#include "support/game_harness.h"

namespace kestrane {
namespace {

const std::string kRoot = KESTRANE_DATA_ROOT;

std::string Describe(const GameRun& r) {
    std::string text = "scenario " + std::to_string(r.scenarioId) + " kind " + std::to_string(r.kind) + ": " +
                       std::to_string(r.turns) + " turns of " + std::to_string(r.turnLimit) + ", " +
                       std::to_string(r.orders) + " orders, " +
                       (r.ended ? "result " + std::to_string(r.result) : "no end");
    for (const std::string& p : r.problems) text += "\n  " + p;
    return text;
}

// The first scenarios of each objective kind, in file order.
std::vector<ScenarioRecord> Sample(int perKind) {
    std::map<int, int> taken;
    std::vector<ScenarioRecord> out;
    for (const ScenarioRecord& r : PlayableScenarios(kRoot))
        if (taken[r.Objectives[0].Kind]++ < perKind) out.push_back(r);
    return out;
}

TEST(WholeGame, SampleOfEveryObjectiveKindPlaysToItsEnd) {
    const std::vector<ScenarioRecord> sample = Sample(3);
    std::set<int> kinds;
    for (const ScenarioRecord& r : sample) {
        GameHarness h(kRoot, 20240 + r.Id);
        h.SetUp(r);
        const GameRun run = h.Play();
        SCOPED_TRACE(Describe(run));
        std::cout << Describe(run) << "\n";
        kinds.insert(run.kind);
        EXPECT_TRUE(run.problems.empty());
        EXPECT_TRUE(run.ended) << "the mission reaches an end";
        EXPECT_LE(run.turns, run.turnLimit + 1);
        EXPECT_EQ(h.screen().endOfMissionShown, 1);
    }
    EXPECT_GE(kinds.size(), 5u) << "kinds 1 to 5 are all in the data";
}

// make soak: KESTRANE_SOAK_SEEDS (default 3) seeds for every scenario.
TEST(WholeGameSoak, DISABLED_EveryScenarioWithSeveralSeeds) {
    const char* env = std::getenv("KESTRANE_SOAK_SEEDS");
    const int seeds = env ? std::max(1, std::atoi(env)) : 3;
    int played = 0, ended = 0;
    for (const ScenarioRecord& r : PlayableScenarios(kRoot))
        for (int seed = 1; seed <= seeds; ++seed) {
            GameHarness h(kRoot, static_cast<std::uint32_t>(seed * 7919 + r.Id));
            h.SetUp(r);
            const GameRun run = h.Play();
            ++played;
            ended += run.ended ? 1 : 0;
            EXPECT_TRUE(run.problems.empty()) << Describe(run);
            EXPECT_TRUE(run.ended) << Describe(run);
        }
    std::cout << played << " games, " << ended << " reached their end\n";
}

}  // namespace
}  // namespace kestrane
