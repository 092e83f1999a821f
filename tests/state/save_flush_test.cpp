// What a written file's durability rests on: the file's bytes and, after the rename, the folder's
// entry are flushed to disk. This binary's fsync notes what it flushes and then flushes it.
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/errors.h"
#include "state/saved_game.h"

namespace {
std::vector<std::string> flushed;  // the paths of the descriptors, in the order flushed
}

extern "C" int fsync(int fd) {
    std::error_code ec;
    const auto path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
    flushed.push_back(ec ? std::string("?") : path.string());
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace kestrane {
namespace {

namespace fs = std::filesystem;

TEST(SaveDurability, TheFileAndThenItsFolderAreFlushed) {
    const fs::path folder = fs::temp_directory_path() / ("kestrane_flush_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path target = folder / "flushed.sav";
    const std::vector<std::uint8_t> bytes(128, 7);
    flushed.clear();
    WriteSavedGameFile(target, bytes);
    const fs::path real = fs::canonical(folder);
    EXPECT_EQ(flushed, (std::vector<std::string>{(real / "flushed.sav.tmp").string(), real.string()}));
    EXPECT_EQ(fs::file_size(target), bytes.size());
    fs::remove_all(folder);
}

}  // namespace
}  // namespace kestrane
