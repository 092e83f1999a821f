// The generator's own random numbers: a fixed algorithm (SplitMix64), so that the data come out
// byte for byte the same on every machine and every run.
#pragma once

#include <cstdint>

namespace kestrane::datagen {

class DetRandom {
  public:
    explicit DetRandom(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

    std::uint64_t NextRaw() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0..n-1 (0 when n <= 0).
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(NextRaw() % static_cast<std::uint64_t>(n)); }
    // lo..hi inclusive.
    int Between(int lo, int hi) { return hi < lo ? lo : lo + Below(hi - lo + 1); }
    bool Chance(int percent) { return Below(100) < percent; }

  private:
    std::uint64_t state_;
};

}  // namespace kestrane::datagen
