// Word-wide scans of runs of map cells, shared by the move area and the path search: a run of
// 16-bit cells is read eight bytes at a time.
#pragma once

#include <cstdint>
#include <cstring>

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

}  // namespace kestrane
