// The program as a player starts and leaves it.
#include <gtest/gtest.h>

#include <QProcess>

#include "e2e/e2e_session.h"

namespace kestrane::e2e {
namespace {

using namespace std::chrono_literals;

// The menu is up once the splash has gone and the screen holds the menu's picture and column.
bool MenuShown(const QImage& screen) {
    const Rgb column = PixelOf(screen, 20, 640);
    return !Near(column, {0, 0, 0}, 4) && !Near(PixelOf(screen, 500, 400), {0, 0, 0}, 4);
}

TEST(StartAndExit, ExitGameFromTheMenuEndsTheProgramWithCodeZero) {
    Session session;
    session.StartGame();
    ASSERT_TRUE(session.WaitFor(MenuShown, 30s)) << session.GameLog();
    session.WaitForStillScreen(1s, 20s);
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
