// The one random service: seeded from the clock in the game, from a fixed seed in tests.
#pragma once

#include <cstdint>
#include <random>

namespace kestrane {

class Random {
  public:
    Random();  // seeded from the clock
    explicit Random(std::uint32_t seed) : engine_(seed), fixed_(true) {}

    void Seed(std::uint32_t seed) {
        engine_.seed(seed);
        fixed_ = true;
    }
    // Where the game "reseeds from the clock" before a draw. Reseeding would not change the
    // distribution, and a retry loop must not wait for the clock to tick, so this keeps the stream.
    void Randomize() {}

    // A whole number 0..n-1; 0 for n <= 0.
    int Next(int n);
    bool IsFixedSeed() const { return fixed_; }

  private:
    std::mt19937 engine_;
    bool fixed_ = false;
};

}  // namespace kestrane
