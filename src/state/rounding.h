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
