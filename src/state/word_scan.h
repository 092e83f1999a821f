// Word-wide scans of runs of map cells, shared by the move area and the path search: a run of
// 16-bit cells is read eight bytes at a time, and a column of cells is packed into one bit row.
// The packings have an SSE2 form, which the program runs where the compiler has SSE2, and a
// portable one; both are compiled everywhere SSE2 is, so a test can hold them to each other.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kestrane {

// True when one of the n cells from p is not zero.
inline bool AnyNonZero(const std::uint16_t* p, int n) {
    std::uint64_t any = 0;
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        std::uint64_t w;
        std::memcpy(&w, p + i, sizeof w);
        any |= w;
    }
    for (; i < n; ++i) any |= p[i];
    return any != 0;
}

// Bit i set where p[i] < limit, for the n <= 21 cells of one run of a map column.
inline std::uint32_t PackBelowPortable(const std::uint16_t* p, int n, unsigned limit) {
    std::uint32_t bits = 0;
    for (int i = 0; i < n; ++i) bits |= static_cast<std::uint32_t>(p[i] < limit) << i;
    return bits;
}

// Bit i set where p[i] == 1, for the 21 bytes of one MoveRangeGrid column.
inline std::uint32_t PackOnesPortable(const std::uint8_t* p) {
    // Eight bytes a word: the high bit of each byte equal to 1, gathered into one byte.
    auto pack8 = [](const std::uint8_t* q) {
        std::uint64_t w;
        std::memcpy(&w, q, sizeof w);
        constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7full, kOnes = 0x0101010101010101ull;
        const std::uint64_t v = w ^ kOnes;
        const std::uint64_t zero = ~(((v & kLow7) + kLow7) | v) & ~kLow7;
        if constexpr (std::endian::native == std::endian::little)
            return static_cast<std::uint32_t>(((zero >> 7) * 0x0102040810204080ull) >> 56);
        std::uint32_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint32_t>(q[i] == 1) << i;
        return bits;
    };
    return pack8(p) | pack8(p + 8) << 8 | pack8(p + 13) << 13;
}

#if defined(__SSE2__)
inline std::uint32_t PackBelowSse2(const std::uint16_t* p, int n, unsigned limit) {
    alignas(16) std::uint16_t cells[24] = {};
    std::memcpy(cells, p, static_cast<std::size_t>(n) * sizeof *p);
    // SSE2 compares signed words: both sides moved down by 0x8000 compare as unsigned ones.
    const __m128i bias = _mm_set1_epi16(static_cast<short>(0x8000));
    const __m128i bound = _mm_set1_epi16(static_cast<short>(limit ^ 0x8000u));
    auto below = [&](int i) {
        const __m128i v = _mm_load_si128(reinterpret_cast<const __m128i*>(cells + i));
        return _mm_cmplt_epi16(_mm_xor_si128(v, bias), bound);
    };
    const auto low = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(below(0), below(8))));
    const auto high =
        static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(below(16), _mm_setzero_si128())));
    return (low | high << 16) & ((1u << n) - 1u);
}

inline std::uint32_t PackOnesSse2(const std::uint8_t* p) {
    const __m128i one = _mm_set1_epi8(1);
    const auto low = static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), one)));
    const auto high = static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 5)), one)));
    return low | high << 5;
}
#endif

// The packings the move area and the path search run.
inline std::uint32_t PackBelow(const std::uint16_t* p, int n, unsigned limit) {
#if defined(__SSE2__)
    return PackBelowSse2(p, n, limit);
#else
    return PackBelowPortable(p, n, limit);
#endif
}

inline std::uint32_t PackOnes(const std::uint8_t* p) {
#if defined(__SSE2__)
    return PackOnesSse2(p);
#else
    return PackOnesPortable(p);
#endif
}

}  // namespace kestrane
