#pragma once

#include <cstddef>
#include <vector>

namespace sfxgen {

/// Planar float audio: one vector of samples per channel, nominal range [-1, 1].
struct AudioBuffer {
    /// Samples per second of every channel.
    int sampleRate = 44100;
    /// One sample vector per channel; all of the same length.
    std::vector<std::vector<float>> channels;

    /// Makes a silent buffer of the given shape.
    static AudioBuffer Silent(int sampleRate, int channelCount, std::size_t frames) {
        AudioBuffer b;
        b.sampleRate = sampleRate;
        b.channels.assign(static_cast<std::size_t>(channelCount), std::vector<float>(frames, 0.0f));
        return b;
    }
    /// Number of samples in each channel.
    std::size_t Frames() const { return channels.empty() ? 0 : channels.front().size(); }
    /// Number of channels (1 mono, 2 stereo).
    int ChannelCount() const { return static_cast<int>(channels.size()); }
};

} // namespace sfxgen
