// Whole-file reads over the system calls, so that no stream exception or silent empty read of a
// folder ever gets past a reader.
#include "state/file_contents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/errors.h"

namespace kestrane {
namespace {

// Closes the descriptor on every way out.
class OpenFile {
  public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

std::string ReadFileContents(const std::filesystem::path& path, const std::string& name) {
    const std::string shown = name.empty() ? path.string() : name;
    auto fail = [&](const std::string& what) -> void {
        throw DataFileError(shown, what + " (" + std::strerror(errno) + ")");
    };
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.fd() < 0) fail("cannot be opened");
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0) fail("cannot be read");
    if (S_ISDIR(info.st_mode)) throw DataFileError(shown, "is a folder, not a file");
    if (!S_ISREG(info.st_mode)) throw DataFileError(shown, "is not a plain file");
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(file.fd(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail("cannot be read");
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

}  // namespace kestrane
