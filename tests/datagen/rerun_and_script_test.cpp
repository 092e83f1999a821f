// The generator gives the same bytes on every run, and the display-mode script takes its
// arguments as a list, changes nothing without a matching mode and always ends with 0.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs a program with an argument list (no shell) and returns its exit code.
int RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0].c_str(), nullptr, nullptr, argv.data(),
                    env.empty() ? environ : envp.data()) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::map<std::string, std::string> Tree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) {
            std::ifstream in(e.path(), std::ios::binary);
            files[fs::relative(e.path(), root).string()] = {std::istreambuf_iterator<char>(in), {}};
        }
    return files;
}

struct TempDir {
    fs::path path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "kestrane-datagen-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir() { fs::remove_all(path); }
};

TEST(WorldDataGenerator, TwoRunsWriteTheSameBytesAsTheBuild) {
    TempDir a, b;
    ASSERT_EQ(RunProgram({DATAGEN_WORLD_EXE, a.path.string()}, {}), 0);
    ASSERT_EQ(RunProgram({DATAGEN_WORLD_EXE, b.path.string()}, {}), 0);
    const auto first = Tree(a.path), second = Tree(b.path);
    EXPECT_GT(first.size(), 60u);
    EXPECT_EQ(first, second);
    for (const auto& [name, bytes] : first) {
        std::ifstream in(fs::path(KESTRANE_DATA_ROOT) / name, std::ios::binary);
        const std::string built{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(built, bytes) << name;
    }
}

TEST(DisplayModeScript, EndsWithZeroAndRunsNothingFromItsArguments) {
    const fs::path script = fs::path(KESTRANE_DATA_ROOT) / "BIN" / "AUT" / "velmora.bat";
    ASSERT_TRUE(fs::exists(script));
    EXPECT_NE(fs::status(script).permissions() & fs::perms::owner_exec, fs::perms::none);
    TempDir d;
    const fs::path marker = d.path / "marker";
    const std::vector<std::string> noDisplay{"PATH=/usr/bin:/bin", "DISPLAY=:987"};
    // A mode the display cannot offer, arguments with shell text in them, and no arguments at all.
    EXPECT_EQ(RunProgram({script.string(), "/w1024", "/h768", "/b32"}, noDisplay), 0);
    EXPECT_EQ(RunProgram({script.string(), "/w1$(touch " + marker.string() + ")",
                          "/h768;touch " + marker.string(), "/b16"},
                         noDisplay),
              0);
    EXPECT_EQ(RunProgram({script.string()}, noDisplay), 0);
    EXPECT_FALSE(fs::exists(marker));
}

}  // namespace
