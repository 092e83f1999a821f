// The program as a player starts and leaves it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QThread>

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

TEST(StartAndExit, WithoutADisplayTheProgramSaysSoAndFails) {
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(KESTRANE_DATA_ROOT);
    game.start(KESTRANE_BUILD_DIR "/kestrane", {});
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_NE(game.exitCode(), 0);
    const QString said =
        QString::fromUtf8(game.readAllStandardError() + game.readAllStandardOutput()).trimmed();
    EXPECT_FALSE(said.isEmpty());
    EXPECT_EQ(said.count('\n'), 0) << said.toStdString();
}

}  // namespace
}  // namespace kestrane::e2e
