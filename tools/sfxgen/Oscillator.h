#pragma once

#include "tools/sfxgen/Recipe.h"
#include "tools/sfxgen/Rng.h"

#include <cstdint>

namespace sfxgen {

/// A phase-accumulating oscillator; square and saw are band-limited at their edges so high notes
/// stay free of aliasing hiss.
class Oscillator {
public:
    /// `phase` is the starting point of the cycle, 0..1; `seed` drives the noise shape only.
    Oscillator(Waveform wave, double sampleRate, double phase, std::uint64_t seed);

    /// The next sample (about -1..1) at `freqHz`, then advances one sample.
    double Next(double freqHz);

private:
    Waveform wave;
    double sampleRate;
    double phase;
    Rng rng;
};

} // namespace sfxgen
