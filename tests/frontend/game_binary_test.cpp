// The game binary as the player starts it: without a display it says so in one line; under a
// virtual X display it finds the data beside itself from any folder, runs, and SIGTERM ends it
// as EXIT GAME does.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct ShellRun {
    std::string output;
    int exitCode = -1;
};

ShellRun RunShell(const std::string& command) {
    ShellRun run;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

const std::string kBinary = std::string(KESTRANE_BUILD_DIR) + "/kestrane";

TEST(GameBinary, WithoutADisplaySaysSoInOneLineAndFails) {
    const ShellRun run =
        RunShell("cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + kBinary + "'");
    EXPECT_NE(run.exitCode, 0);
    ASSERT_FALSE(run.output.empty());
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
    EXPECT_NE(run.output.find("display"), std::string::npos) << run.output;
}

TEST(GameBinary, RunsFromAnyFolderAndLeavesOnSigterm) {
    ASSERT_EQ(std::system("command -v xvfb-run >/dev/null 2>&1"), 0)
        << "xvfb-run is not installed (make test installs it)";
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kestrane-no-data-here";
    std::filesystem::create_directories(folder);
    // The game gets time for its splash and loading; the signal waits for the loop in any case.
    const ShellRun run =
        RunShell("cd '" + folder.string() +
                 "' && env -u QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS=disabled: xvfb-run -a -s "
                 "'-screen 0 1024x768x24' sh -c '\"" +
                 kBinary + "\" & p=$!; sleep 5; kill -TERM $p; wait $p'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("no game data"), std::string::npos) << run.output;
    std::filesystem::remove_all(folder);
}

}  // namespace
