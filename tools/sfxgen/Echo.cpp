/*
 * Builds a separate echo line for each channel, then mixes it into the dry samples.
 */
#include "tools/sfxgen/Echo.h"

#include <cmath>
#include <vector>

namespace sfxgen {

Echo::Echo(const EchoSpec& spec) : spec(spec) {}

void Echo::Apply(AudioBuffer& buffer) const {
    if (spec.delay <= 0.0 || spec.mix <= 0.0) return;
    for (int c = 0; c < buffer.ChannelCount(); ++c) {
        std::vector<float>& samples = buffer.channels[static_cast<std::size_t>(c)];
        // With a delay of 0.1 s at 44100 Hz, channel 0 waits 4410 samples and any other 4851.
        const auto delay =
            static_cast<std::size_t>(std::lround(spec.delay * buffer.sampleRate * (c == 0 ? 1.0 : 1.1)));
        if (delay == 0 || delay >= samples.size()) continue;
        std::vector<float> line(samples.size(), 0.0f);
        for (std::size_t i = delay; i < samples.size(); ++i) {
            // The line feeds on itself, so each repeat is the one before times the feedback.
            line[i] = samples[i - delay] + static_cast<float>(spec.feedback) * line[i - delay];
        }
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += static_cast<float>(spec.mix) * line[i];
    }
}

} // namespace sfxgen
