/*
 * Draws numbers from a four-word xoshiro256** state filled by splitmix64. The static helpers share
 * one stream, created from the clocks on first use, while separate streams keep their own state.
 * Integers and reals both come from Next, so each draw moves the sequence that later calls see.
 */
#include "engine/platform/Random.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must stay between 1 and 63, since a shift by 64 is undefined.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t TimeSeed() {
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    const auto mono = std::chrono::steady_clock::now().time_since_epoch().count();
    // Rotating by 32 swaps the halves, so the fast-changing low bits of the two clocks do not fall
    // on each other.
    return static_cast<uint64_t>(wall) ^ Rotl(static_cast<uint64_t>(mono), 32);
}

RandomStream& Shared() {
    static RandomStream stream(TimeSeed());
    return stream;
}

// Uniform in [0, bound) without modulo bias (Lemire's multiply-and-reject).
uint64_t Below(RandomStream& stream, uint64_t bound) {
    // The high half of the 128-bit product is the result, and the low half tells whether the draw
    // must be rejected. The bound must not be 0.
    unsigned __int128 m = static_cast<unsigned __int128>(stream.Next()) * bound;
    uint64_t low = static_cast<uint64_t>(m);
    if (low < bound) {
        // This is 2^64 mod bound, for example 4 for a bound of 6. It is always less than bound, so
        // the outer test skips the division for most draws.
        const uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) {
            m = static_cast<unsigned __int128>(stream.Next()) * bound;
            low = static_cast<uint64_t>(m);
        }
    }
    return static_cast<uint64_t>(m >> 64);
}

// 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
float UnitInclusive(uint64_t bits) { return static_cast<float>(bits >> 40) / 16777215.0f; }

} // namespace

RandomStream::RandomStream(uint64_t seed) {
    uint64_t x = seed;
    // Successive splitmix64 outputs differ, so even seed 0 cannot leave all four words zero, a
    // state xoshiro would never get out of.
    for (uint64_t& word : s_) word = SplitMix64(x);
}

uint64_t RandomStream::Next() {
    // xoshiro256** (Blackman and Vigna).
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int RandomStream::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without using up a draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the span may not fit an int. Range(1, 7) has span 6, so offsets 0 to 5
    // give 1 to 6.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Below(*this, span)));
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
    const float v = minInclusive + (maxInclusive - minInclusive) * Value();
    // Rounding may step just past an end; keep the promise that both ends bound the result.
    return std::clamp(v, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float RandomStream::Value() { return UnitInclusive(Next()); }

// Replaces the whole state, so nothing of the earlier draws carries over.
void Random::Seed(uint64_t seed) { Shared() = RandomStream(seed); }

void Random::SeedFromTime() { Shared() = RandomStream(TimeSeed()); }

int Random::Range(int minInclusive, int maxExclusive) { return Shared().Range(minInclusive, maxExclusive); }

float Random::Range(float minInclusive, float maxInclusive) {
    return Shared().Range(minInclusive, maxInclusive);
}

float Random::Value() { return Shared().Value(); }

uint64_t Random::Next() { return Shared().Next(); }

} // namespace engine
