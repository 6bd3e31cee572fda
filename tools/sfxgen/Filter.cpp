/*
 * Runs each sample through a one-pole filter when q is 0 or less, otherwise through a two-pole
 * one. Process updates the coefficients first, then the state it carries to the next sample, so
 * samples must arrive in order and each signal needs its own Filter.
 */
#include "tools/sfxgen/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfxgen {

Filter::Filter(const FilterSpec& spec, double sampleRate)
    : type(spec.type), q(spec.q), sampleRate(sampleRate) {
    // Band pass has no one-pole form here, so it gets a q that selects the two-pole path.
    if (type == FilterType::BandPass && q <= 0.0) q = 0.707;
}

void Filter::SetCutoff(double cutoffHz) {
    // The upper bound stays below half the sample rate, where the tangent below would blow up.
    cutoffHz = std::clamp(cutoffHz, 10.0, 0.45 * sampleRate);
    if (cutoffHz == cutoff) return;
    cutoff = cutoffHz;
    onePoleCoeff = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / sampleRate);
    const double g = std::tan(std::numbers::pi * cutoff / sampleRate);
    k = 1.0 / std::max(q, 0.05);
    a1 = 1.0 / (1.0 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

double Filter::Process(double x, double cutoffHz) {
    SetCutoff(cutoffHz);
    if (q <= 0.0) {
        lowState += onePoleCoeff * (x - lowState);
        return type == FilterType::HighPass ? x - lowState : lowState;
    }
    // Trapezoidal state-variable filter: stable under fast cutoff sweeps.
    const double v3 = x - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0 * v1 - ic1;
    ic2 = 2.0 * v2 - ic2;
    switch (type) {
    case FilterType::LowPass:
        return v2;
    case FilterType::HighPass:
        return x - k * v1 - v2;
    case FilterType::BandPass:
        // Scaled by k so the peak of the band passes at unity gain whatever the resonance.
        return k * v1;
    }
    return v2;
}

} // namespace sfxgen
