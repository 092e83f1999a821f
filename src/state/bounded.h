// Arrays with declared bounds (most from 1, lists with their count in element 0).
// Every access checks the index and throws RangeCheckError, so a bad index never
// writes outside a table.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "common/errors.h"

namespace kestrane {

[[noreturn]] void ThrowRangeCheck(long index, long lo, long hi);

template <typename T, long Lo, long Hi>
class BoundedArray {
    static_assert(Hi >= Lo);

  public:
    static constexpr long kLow = Lo;
    static constexpr long kHigh = Hi;
    static constexpr std::size_t kSize = static_cast<std::size_t>(Hi - Lo + 1);

    T& operator[](long i) { return data_[Offset(i)]; }
    const T& operator[](long i) const { return data_[Offset(i)]; }

    static constexpr bool InRange(long i) { return i >= Lo && i <= Hi; }
    void Fill(const T& v) { data_.fill(v); }
    T* begin() { return data_.data(); }
    T* end() { return data_.data() + kSize; }
    const T* begin() const { return data_.data(); }
    const T* end() const { return data_.data() + kSize; }
    bool operator==(const BoundedArray&) const = default;

  private:
    static std::size_t Offset(long i) {
        if (!InRange(i)) ThrowRangeCheck(i, Lo, Hi);
        return static_cast<std::size_t>(i - Lo);
    }
    std::array<T, kSize> data_{};
};

// A two-dimensional layer indexed (column, row), columns first as in the map layers.
template <typename T, long XLo, long XHi, long YLo, long YHi>
class BoundedGrid {
  public:
    static constexpr long kWidth = XHi - XLo + 1;
    static constexpr long kHeight = YHi - YLo + 1;

    T& operator()(long x, long y) { return data_[Offset(x, y)]; }
    const T& operator()(long x, long y) const { return data_[Offset(x, y)]; }

    static constexpr bool InRange(long x, long y) { return x >= XLo && x <= XHi && y >= YLo && y <= YHi; }
    void Fill(const T& v) { data_.fill(v); }
    bool operator==(const BoundedGrid&) const = default;

  private:
    static std::size_t Offset(long x, long y) {
        if (x < XLo || x > XHi) ThrowRangeCheck(x, XLo, XHi);
        if (y < YLo || y > YHi) ThrowRangeCheck(y, YLo, YHi);
        return static_cast<std::size_t>((x - XLo) * kHeight + (y - YLo));
    }
    std::array<T, static_cast<std::size_t>(kWidth* kHeight)> data_{};
};

}  // namespace kestrane
