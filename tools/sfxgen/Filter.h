#pragma once

#include "tools/sfxgen/Recipe.h"

namespace sfxgen {

/// One filter stage: one-pole low or high pass, or a resonant two-pole (state-variable) low, high or
/// band pass. The cutoff may change every sample for sweeps.
class Filter {
public:
    Filter(const FilterSpec& spec, double sampleRate);

    /// Filters one sample with the cutoff (Hz) given for this sample.
    double Process(double x, double cutoffHz);

private:
    void SetCutoff(double cutoffHz);

    FilterType type;
    double q;
    double sampleRate;
    double cutoff = -1.0;
    double onePoleCoeff = 0.0;
    double lowState = 0.0;
    double a1 = 0.0;
    double a2 = 0.0;
    double a3 = 0.0;
    double k = 1.0;
    double ic1 = 0.0;
    double ic2 = 0.0;
};

} // namespace sfxgen
