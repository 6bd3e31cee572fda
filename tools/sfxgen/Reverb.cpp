/*
 * Adds a room tail to each channel separately: four parallel comb filters build up the decaying
 * echoes, two all-pass filters in series blur them, and the result is mixed on top of the dry
 * signal. The buffer is not lengthened, so the tail is heard only as far as the buffer already
 * extends.
 */
#include "tools/sfxgen/Reverb.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sfxgen {

namespace {

constexpr double kCombMs[] = {29.7, 37.1, 41.1, 43.7};
constexpr double kAllPassMs[] = {5.0, 1.7};
constexpr double kStereoOffsetMs = 0.8;

std::size_t Samples(double ms, int sampleRate) {
    // At least one sample, since the length is used as a modulus and index range.
    return std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(ms * 0.001 * sampleRate)));
}

} // namespace

Reverb::Reverb(const ReverbSpec& spec) : spec(spec) {}

void Reverb::Apply(AudioBuffer& buffer) const {
    if (spec.mix <= 0.0) return;
    const double size = std::clamp(spec.size, 0.0, 1.0);
    // Stays between 0.70 and 0.96; below 1, each trip round a comb loses level and the tail dies
    // away.
    const double feedback = 0.70 + 0.26 * size;
    // At 1 the low-pass state would never leave 0 and the combs would feed nothing back, so
    // damping stops at 0.95.
    const double damp = std::clamp(spec.damp, 0.0, 0.95);
    const double stretch = 0.7 + 0.8 * size;
    for (int c = 0; c < buffer.ChannelCount(); ++c) {
        std::vector<float>& samples = buffer.channels[static_cast<std::size_t>(c)];
        // Slightly longer lines in the second channel make the two tails differ, which widens the
        // stereo image.
        const double offset = c == 0 ? 0.0 : kStereoOffsetMs;
        std::vector<double> wet(samples.size(), 0.0);
        for (double ms : kCombMs) {
            std::vector<double> line(Samples(ms * stretch + offset, buffer.sampleRate), 0.0);
            std::size_t at = 0;
            double low = 0.0;
            for (std::size_t i = 0; i < samples.size(); ++i) {
                // The slot is read before it is overwritten, so it holds the value stored one full
                // line length ago.
                const double out = line[at];
                low = out * (1.0 - damp) + low * damp;
                line[at] = 0.25 * samples[i] + low * feedback;
                wet[i] += out;
                at = (at + 1) % line.size();
            }
        }
        for (double ms : kAllPassMs) {
            std::vector<double> line(Samples(ms + offset, buffer.sampleRate), 0.0);
            std::size_t at = 0;
            for (double& w : wet) {
                const double delayed = line[at];
                // Input and output use the same 0.5 with opposite signs, which smears echoes in
                // time while leaving the level of each frequency unchanged.
                const double in = w + 0.5 * delayed;
                line[at] = in;
                w = delayed - 0.5 * in;
                at = (at + 1) % line.size();
            }
        }
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += static_cast<float>(spec.mix * wet[i]);
    }
}

} // namespace sfxgen
