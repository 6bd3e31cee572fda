#pragma once

#include <cstdint>

namespace engine {

/// The one seedable source of randomness every random helper draws from. Seeded from the
/// time at start unless Seed is called (the game's --seed option, tests). Frame-loop
/// thread only: it keeps one unlocked generator.
class Random {
public:
    /// Restarts the sequence; the same seed gives the same draws.
    static void Seed(uint64_t seed);
    /// Re-seeds from the time.
    static void SeedFromTime();
    /// Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Uniform real in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// Uniform real in [0, 1].
    static float Value();
    /// Next raw 64-bit value.
    static uint64_t Next();
};

/// A small independent generator (xoshiro256**, seeded through splitmix64) for code that
/// needs its own repeatable stream, such as a shuffle with a seed.
class RandomStream {
public:
    /// A stream whose draws depend only on `seed`.
    explicit RandomStream(uint64_t seed);
    /// Next raw 64-bit value.
    uint64_t Next();
    /// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// Uniform real in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    /// Uniform real in [0, 1].
    float Value();

private:
    uint64_t s_[4];
};

} // namespace engine
