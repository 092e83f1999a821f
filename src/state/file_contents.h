// The one way the game reads a whole file from disk: every reader of world files and saved games
// goes through it, so every failure of the file system comes back as DataFileError naming the file.
#pragma once

#include <filesystem>
#include <string>

namespace kestrane {

// The bytes of the file at `path`. A missing or unreadable file, a folder or anything else that
// is not a plain file, and an error while reading raise DataFileError(name, reason); `name` is
// what the message calls the file (the path itself when empty).
std::string ReadFileContents(const std::filesystem::path& path, const std::string& name = {});

}  // namespace kestrane
