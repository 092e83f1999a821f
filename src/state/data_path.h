// The data root and the resolver of the game's relative paths.
// Paths in the game mix "/" and "\" and letter case; each component is matched on disk
// regardless of case. The whole root is kept, however long it is.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrane {

class DataRoot {
  public:
    DataRoot() = default;
    explicit DataRoot(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    // The file for a relative game path such as "\BAZE\SCEN\SCENARIO0.FLS". Components that exist
    // in another case are matched; the rest are kept as written, so new files can be created.
    std::filesystem::path Resolve(std::string_view relative) const;

  private:
    std::filesystem::path root_;
};

}  // namespace kestrane
