// Writing the generated files (see file_output.h).
#include "file_output.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kestrane::datagen {
namespace fs = std::filesystem;

namespace {

// Writes generated files below a root folder, leaving a file untouched when its bytes already
// match. New content goes to a temporary neighbour that is then renamed into place, and
// executables get their permissions after that.
bool SameContent(const fs::path& file, std::string_view bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return old == bytes;
}

}  // namespace

void OutputTree::Write(std::string_view relative, std::string_view bytes) const {
    const fs::path file = root_ / fs::path(std::string(relative));
    // The folder must exist before the temporary file can be opened in it.
    fs::create_directories(file.parent_path());
    if (SameContent(file, bytes)) return;
    // Written beside the target and renamed over it, so a broken run never leaves half a file.
    const fs::path temp = file.string() + ".tmp";
    {
        // The inner scope closes the stream, flushing its buffer, before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + temp.string());
    }
    fs::rename(temp, file);
}

void OutputTree::WriteExecutable(std::string_view relative, std::string_view bytes) const {
    Write(relative, bytes);
    const fs::path file = root_ / fs::path(std::string(relative));
    // Set after Write, because a renamed new file carries its own default permissions; it also
    // runs when the content was unchanged.
    fs::permissions(file,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::replace);
}

}  // namespace kestrane::datagen
