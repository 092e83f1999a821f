// The battle screen through its window: activation, paint, buttons, Alt+F4, quick help.
#include <gtest/gtest.h>

#include "battle/battle_screen_fixture.h"

namespace kestrane {
namespace {

using namespace testing_support;

TEST(BattleScreen, FirstActivationSetsTheBattleUpAndStartsTurnOne) {
    BattleScreenFixture f;
    f.SetUpScenario(65);
    f.Show();
    EXPECT_EQ(f.state().GVREME, 1);
    EXPECT_EQ(f.state().GameMode, 1);
    f.Shot("battle_start");
}

}  // namespace
}  // namespace kestrane
