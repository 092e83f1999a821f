// The program as a player starts and leaves it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "e2e/e2e_session.h"
#include "e2e/flow_steps.h"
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

// Started from a desktop launcher no terminal is seen: the message stands in a box as well, and
// its OK ends the program.
TEST(StartAndExit, WithoutGameDataABoxSaysSoAndItsOkEndsTheProgram) {
    Session session;
    QTemporaryDir elsewhere;  // neither it nor the folder of the program holds BAZE
    const QString program = elsewhere.path() + "/kestrane";
    ASSERT_TRUE(QFile::copy(KESTRANE_BUILD_DIR "/kestrane", program));
    session.StartGameFrom(program.toStdString(), elsewhere.path().toStdString());
    ASSERT_TRUE(MessageBoxShown(session, 20s)) << session.GameLog();
    session.Screenshot("no-data-message");
    EXPECT_TRUE(session.GameRunning()) << "the box waits for the player";
    session.Key("Return");
    EXPECT_EQ(session.WaitForExit(10s), 1) << session.GameLog();
    EXPECT_NE(session.GameLog().find("no game data"), std::string::npos) << session.GameLog();
}

}  // namespace
}  // namespace kestrane::e2e
