// The program as a player starts and leaves it.
#include <gtest/gtest.h>

#include "e2e/e2e_session.h"
#include "e2e/screens.h"

namespace kestrane::e2e {
namespace {

using namespace std::chrono_literals;

TEST(StartAndExit, ExitGameFromTheMenuEndsTheProgramWithCodeZero) {
    Session session;
    session.StartGame();
    ASSERT_TRUE(session.WaitFor(MenuShown, 30s)) << session.GameLog();
    session.Screenshot("menu");
    session.Click(89, 504);  // EXIT GAME
    EXPECT_EQ(session.WaitForExit(10s), 0) << session.GameLog();
    EXPECT_TRUE(session.StartedPrograms().empty()) << "a 1024x768 desktop starts no display-mode helper";
}

}  // namespace
}  // namespace kestrane::e2e
