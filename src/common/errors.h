// Errors of the game logic: a bad index into a declared table, and a bad data file.
// The handler boundary reports both in a message box and abandons the action under way.
#pragma once

#include <stdexcept>
#include <string>

namespace kestrane {

// An index outside a table's declared bounds.
class RangeCheckError : public std::out_of_range {
  public:
    explicit RangeCheckError(const std::string& what) : std::out_of_range(what) {}
    // The text the player sees.
    static constexpr const char* kMessage = "Range check error";
};

// A file that could not be read or that breaks its format; names the file and the reason.
class DataFileError : public std::runtime_error {
  public:
    DataFileError(std::string file, std::string reason)
        : std::runtime_error(file + ": " + reason), file_(std::move(file)), reason_(std::move(reason)) {}
    const std::string& file() const { return file_; }
    const std::string& reason() const { return reason_; }

  private:
    std::string file_;
    std::string reason_;
};

}  // namespace kestrane
