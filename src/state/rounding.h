// One rounding rule for every whole number taken from a fraction: nearest, an exact half to even.
#pragma once

#include <cmath>

namespace kestrane {

inline long RoundHalfEven(double v) {
    double floor = std::floor(v);
    double diff = v - floor;
    long base = static_cast<long>(floor);
    if (diff > 0.5) return base + 1;
    if (diff < 0.5) return base;
    return (base % 2 == 0) ? base : base + 1;
}

}  // namespace kestrane

namespace kestrane {

// num / den rounded in whole numbers (num >= 0, den > 0): nearest, an exact half to even. For
// thresholds that must not land on the wrong side through floating point.
inline long RoundRatio(long num, long den) {
    const long q = num / den;
    const long twiceRest = 2 * (num % den);
    if (twiceRest > den) return q + 1;
    if (twiceRest < den) return q;
    return (q % 2 == 0) ? q : q + 1;
}

}  // namespace kestrane
