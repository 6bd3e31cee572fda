#pragma once

#include "tools/sfxgen/AudioBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace sfxgen::testing {

/// How much bigger the step from the last sample back to the first is than the steepest step
/// among the samples around the seam: about 1 or less for a smooth loop, far above for a click.
inline double SeamJumpRatio(const AudioBuffer& buffer, std::size_t neighbourhood = 64) {
    double worst = 0.0;
    const std::size_t n = buffer.Frames();
    for (const std::vector<float>& s : buffer.channels) {
        const double seam = std::fabs(static_cast<double>(s.front()) - s.back());
        double local = 1e-6;
        for (std::size_t i = 0; i < neighbourhood; ++i) {
            local = std::max(local, std::fabs(static_cast<double>(s[i + 1]) - s[i]));
            local = std::max(local, std::fabs(static_cast<double>(s[n - 1 - i]) - s[n - 2 - i]));
        }
        worst = std::max(worst, seam / local);
    }
    return worst;
}

/// RMS of the frames [from, to) over all channels, in dBFS.
inline double WindowRmsDb(const AudioBuffer& buffer, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (const std::vector<float>& s : buffer.channels) {
        for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    }
    return 10.0 * std::log10(sum / static_cast<double>((to - from) * buffer.channels.size()) + 1e-30);
}

/// A buffer holding a sine of `amplitude` at `freq` Hz for `seconds`.
inline AudioBuffer Sine(double freq, double amplitude, double seconds, int channels = 1) {
    AudioBuffer b = AudioBuffer::Silent(44100, channels, static_cast<std::size_t>(seconds * 44100));
    for (std::vector<float>& s : b.channels) {
        for (std::size_t i = 0; i < s.size(); ++i) {
            s[i] = static_cast<float>(amplitude * std::sin(2.0 * 3.14159265358979 * freq * i / 44100.0));
        }
    }
    return b;
}

} // namespace sfxgen::testing
