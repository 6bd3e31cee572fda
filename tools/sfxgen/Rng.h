#pragma once

#include <cstdint>
#include <string_view>

namespace sfxgen {

/// Small seeded generator (xorshift64*), so every clip renders the same on every build.
class Rng {
public:
    /// Starts the sequence from `seed`; a zero seed is replaced by a fixed non-zero one.
    explicit Rng(std::uint64_t seed) : state(seed == 0 ? 0x9E3779B97F4A7C15ull : seed) {}

    /// Next raw 64-bit value.
    std::uint64_t NextBits() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 0x2545F4914F6CDD1Dull;
    }
    /// Uniform value in [0, 1).
    double Uniform() { return static_cast<double>(NextBits() >> 11) * (1.0 / 9007199254740992.0); }
    /// Uniform value in [lo, hi).
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

    /// Stable 64-bit hash of a text (FNV-1a), used to seed each clip from its name.
    static std::uint64_t Hash(std::string_view text) {
        std::uint64_t h = 0xcbf29ce484222325ull;
        for (char c : text) {
            h ^= static_cast<unsigned char>(c);
            h *= 0x100000001b3ull;
        }
        return h;
    }

private:
    std::uint64_t state;
};

} // namespace sfxgen
