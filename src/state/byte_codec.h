// Little-endian reading and writing of fixed byte layouts, with bounds that the caller fixes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "state/pstring.h"

namespace kestrane {

// Numbers, floats and length-prefixed strings go to and from a byte span the caller owns, lowest
// byte first whatever the host's byte order. Both classes hold only a view, so the buffer must
// outlive them. Neither keeps a position: each call names its own offset, so calls can come in any
// order. The caller must leave room for the whole value, which is N + 1 bytes for a string.
class ByteWriter {
  public:
    explicit ByteWriter(std::span<std::uint8_t> out) : out_(out) {}
    void U8(std::size_t at, std::uint8_t v) { out_[at] = v; }
    void U16(std::size_t at, std::uint16_t v) {
        out_[at] = static_cast<std::uint8_t>(v & 0xFF);
        out_[at + 1] = static_cast<std::uint8_t>(v >> 8);
    }
    void U32(std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out_[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    void F32(std::size_t at, float v) {
        std::uint32_t bits;
        // Copies the bit pattern unchanged; a cast to an integer would convert the value instead.
        std::memcpy(&bits, &v, 4);
        U32(at, bits);
    }
    // A string[N]: length byte, then N characters (unused ones 0).
    template <std::size_t N>
    void Str(std::size_t at, const PString<N>& s) {
        out_[at] = static_cast<std::uint8_t>(s.size());
        std::string_view v = s.view();
        for (std::size_t i = 0; i < N; ++i)
            out_[at + 1 + i] = i < v.size() ? static_cast<std::uint8_t>(v[i]) : 0;
    }

  private:
    std::span<std::uint8_t> out_;
};

class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> in) : in_(in) {}
    std::uint8_t U8(std::size_t at) const { return in_[at]; }
    std::uint16_t U16(std::size_t at) const {
        return static_cast<std::uint16_t>(in_[at] | (in_[at + 1] << 8));
    }
    std::uint32_t U32(std::size_t at) const {
        std::uint32_t v = 0;
        // Starts at the highest byte: bytes 78 56 34 12 build up 0x12, 0x1234, 0x123456 and
        // 0x12345678.
        for (int i = 3; i >= 0; --i) v = (v << 8) | in_[at + i];
        return v;
    }
    std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
    float F32(std::size_t at) const {
        std::uint32_t bits = U32(at);
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    // A length byte above N is cut to N, as assignment to the string would.
    template <std::size_t N>
    PString<N> Str(std::size_t at) const {
        std::size_t len = in_[at] < N ? in_[at] : N;
        return PString<N>(std::string_view(reinterpret_cast<const char*>(in_.data() + at + 1), len));
    }

  private:
    std::span<const std::uint8_t> in_;
};

}  // namespace kestrane
