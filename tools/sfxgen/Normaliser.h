#pragma once

#include "tools/sfxgen/AudioBuffer.h"

namespace sfxgen {

/// What normalising one clip did.
struct LoudnessReport {
    /// Gated RMS before and after, in dBFS.
    double rmsDbBefore = 0.0;
    double rmsDb = 0.0;
    /// Highest absolute sample after, in dBFS.
    double peakDb = 0.0;
    /// Overall gain applied, in dB (before any limiting).
    double gainDb = 0.0;
    /// True when peaks had to be held down to meet the peak limit.
    bool limited = false;
};

/// Brings clips to a common loudness: gain to a gated RMS target, with a look-ahead peak limiter
/// so that no sample ever exceeds the peak limit.
///
/// Loudness is measured over 50 ms blocks; blocks more than 20 dB below the loudest block are left
/// out, so a short sound followed by silence (or a fade) is judged by its sounding part.
class Normaliser {
public:
    /// `peakDb` is the ceiling for every sample, in dBFS (at most 0).
    explicit Normaliser(double peakDb);

    /// Gated RMS of `buffer` in dBFS (a full-scale sine reads about -3); -inf for silence.
    static double MeasureRmsDb(const AudioBuffer& buffer);
    /// Highest absolute sample of `buffer` in dBFS; -inf for silence.
    static double PeakDb(const AudioBuffer& buffer);

    /// Scales `buffer` to `targetRmsDb`, limiting peaks above the ceiling. Silence stays silent.
    LoudnessReport Normalise(AudioBuffer& buffer, double targetRmsDb) const;

private:
    void Limit(AudioBuffer& buffer, double ceiling) const;

    double peakDb;
};

} // namespace sfxgen
