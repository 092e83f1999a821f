// What a written file's durability rests on: the file's bytes and, after the rename, the folder's
// entry are flushed to disk. This binary's fsync notes what it flushes and then flushes it, or
// fails for a folder when a test asks it to.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/errors.h"
#include "state/saved_game.h"
#include "support/scenario_setup.h"
#include "support/test_game.h"

namespace {
std::vector<std::string> flushed;  // the paths of the descriptors, in the order flushed
bool foldersFail = false;          // a folder's flush fails as on a disk that lost its writes
}  // namespace

extern "C" int fsync(int fd) {
    std::error_code ec;
    const auto path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
    flushed.push_back(ec ? std::string("?") : path.string());
    struct stat st {};
    if (foldersFail && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EIO;
        return -1;
    }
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

// The renamed file may not survive a crash while its folder's entry is unflushed: the save
// fails with its message, as any other failed write.
TEST(SaveDurability, AFolderThatCannotBeFlushedFailsTheSave) {
    const fs::path root = fs::temp_directory_path() / ("kestrane_unflushed_" + std::to_string(::getpid()));
    fs::create_directories(root);
    TestGame t;
    PrepareMenuState(t.game, root);
    t.state().GVREME = 4;
    t.screen.saveAnswer = (root / "SAVE" / "Unflushed").string();
    foldersFail = true;
    SaveGame(t.game);
    foldersFail = false;
    fs::remove_all(root);
    ASSERT_EQ(t.screen.messageBoxes.size(), 1u);
    const std::string& box = t.screen.messageBoxes[0];
    EXPECT_EQ(box.rfind(kSaveFailedMessage, 0), 0u) << box;
    EXPECT_NE(box.find("unflushed.sav"), std::string::npos) << box;
    EXPECT_NE(box.find("was written but its folder cannot be flushed to disk"), std::string::npos) << box;
}

}  // namespace
}  // namespace kestrane
