#include "tools/sfxgen/Oscillator.h"

#include <cmath>
#include <numbers>

namespace sfxgen {

namespace {

// Polynomial correction around a step discontinuity at phase 0, spread over one sample either side.
double EdgeCorrection(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

} // namespace

Oscillator::Oscillator(Waveform wave, double sampleRate, double phase, std::uint64_t seed)
    : wave(wave), sampleRate(sampleRate), phase(phase - std::floor(phase)), rng(seed) {}

double Oscillator::Next(double freqHz) {
    const double dt = std::fmin(freqHz / sampleRate, 0.5);
    double value = 0.0;
    switch (wave) {
    case Waveform::Sine:
        value = std::sin(2.0 * std::numbers::pi * phase);
        break;
    case Waveform::Square: {
        double shifted = phase + 0.5;
        shifted -= std::floor(shifted);
        value = (phase < 0.5 ? 1.0 : -1.0) + EdgeCorrection(phase, dt) - EdgeCorrection(shifted, dt);
        break;
    }
    case Waveform::Triangle:
        // Starts at zero and rising, like the sine, so notes begin without a step.
        value = (phase < 0.25) ? 4.0 * phase : (phase < 0.75 ? 2.0 - 4.0 * phase : 4.0 * phase - 4.0);
        break;
    case Waveform::Saw:
        value = 2.0 * phase - 1.0 - EdgeCorrection(phase, dt);
        break;
    case Waveform::Noise:
        value = rng.Range(-1.0, 1.0);
        break;
    }
    phase += dt;
    phase -= std::floor(phase);
    return value;
}

} // namespace sfxgen
