// The random service.
#include "state/random.h"

#include <chrono>

namespace kestrane {

Random::Random()
    : engine_(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

int Random::Next(int n) {
    // The distribution needs a lower bound not above its upper one; n = 0 would ask for 0..-1.
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

}  // namespace kestrane
