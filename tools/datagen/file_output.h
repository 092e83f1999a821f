// Writing the generated files under the output root. A file is rewritten only when its bytes
// change, so that a rebuild leaves the data root's time stamps alone.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrane::datagen {

class OutputTree {
  public:
    explicit OutputTree(std::filesystem::path root) : root_(std::move(root)) {}

    // relative uses "/" separators; parent folders are created.
    void Write(std::string_view relative, std::string_view bytes) const;
    // The same, and the file is made executable for its owner, group and others.
    void WriteExecutable(std::string_view relative, std::string_view bytes) const;

    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
};

}  // namespace kestrane::datagen
