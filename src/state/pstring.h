// Length-prefixed strings of fixed capacity (string[N]): assignment cuts to the capacity.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kestrane {

// Holds up to N characters inline with a separate length and no terminator. Text constructors and
// text assignments all end in Assign, which cuts and pads.
template <std::size_t N>
class PString {
    // The length is kept in one byte, so 255 is the largest capacity it can count.
    static_assert(N >= 1 && N <= 255);

  public:
    static constexpr std::size_t kCapacity = N;

    PString() = default;
    PString(std::string_view s) { Assign(s); }    // NOLINT: assignment from text is the point
    PString(const char* s) { Assign(s); }         // NOLINT
    PString(const std::string& s) { Assign(s); }  // NOLINT
    PString& operator=(std::string_view s) {
        Assign(s);
        return *this;
    }
    PString& operator=(const char* s) { return *this = std::string_view(s); }
    PString& operator=(const std::string& s) { return *this = std::string_view(s); }

    void Assign(std::string_view s) {
        length_ = static_cast<std::uint8_t>(std::min(s.size(), N));
        std::copy_n(s.data(), length_, chars_.data());
        // Clears what a longer earlier text left behind, so equal texts also have equal bytes.
        std::fill(chars_.begin() + length_, chars_.end(), '\0');
    }
    // The view points into this object: it must not outlive it, and a later Assign changes what it
    // shows.
    std::string_view view() const { return {chars_.data(), length_}; }
    std::string str() const { return std::string(view()); }
    std::size_t size() const { return length_; }
    bool empty() const { return length_ == 0; }
    void clear() { Assign({}); }

    bool operator==(const PString& o) const { return view() == o.view(); }
    // Compares with the uncut text: "ABCDE" put into a PString<3> is "ABC" and no longer equals
    // "ABCDE".
    bool operator==(std::string_view o) const { return view() == o; }
    bool operator==(const char* o) const { return view() == std::string_view(o); }

  private:
    std::uint8_t length_ = 0;
    std::array<char, N> chars_{};
};

}  // namespace kestrane
