#include "tools/sfxgen/Mixer.h"

#include "tools/sfxgen/Echo.h"
#include "tools/sfxgen/Reverb.h"
#include "tools/sfxgen/Rng.h"
#include "tools/sfxgen/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace sfxgen {

namespace {

constexpr double kFadeInSeconds = 0.002;
constexpr double kFadeOutSeconds = 0.02;

// Whatever rang past the end of a loop belongs to its first seconds when it plays again.
void FoldLoop(AudioBuffer& buffer, std::size_t frames) {
    for (std::vector<float>& samples : buffer.channels) {
        for (std::size_t i = frames; i < samples.size(); ++i) samples[i % frames] += samples[i];
        samples.resize(frames);
    }
}

// The drone's overrun is crossfaded into its own start: amplitude-complementary for tones (whose
// cycles line up when they fit the loop a whole number of times), power-complementary for noise.
void FoldDrone(const AudioBuffer& drone, AudioBuffer& buffer, std::size_t frames, bool noise) {
    const std::size_t overlap = drone.Frames() - frames;
    for (int c = 0; c < buffer.ChannelCount(); ++c) {
        const std::vector<float>& in = drone.channels[static_cast<std::size_t>(c)];
        std::vector<float>& out = buffer.channels[static_cast<std::size_t>(c)];
        for (std::size_t i = 0; i < frames; ++i) {
            double v = in[i];
            if (i < overlap) {
                const double x = (i + 0.5) / overlap;
                const double rise =
                    noise ? std::sin(0.5 * std::numbers::pi * x) : 0.5 - 0.5 * std::cos(std::numbers::pi * x);
                const double fall = noise ? std::cos(0.5 * std::numbers::pi * x) : 1.0 - rise;
                v = in[i] * rise + in[frames + i] * fall;
            }
            out[i] += static_cast<float>(v);
        }
    }
}

// Guards one-shot clips against a tail cut short by the clip's length.
void FadeEdges(AudioBuffer& buffer) {
    const std::size_t frames = buffer.Frames();
    const auto fadeIn = std::min(frames / 4, static_cast<std::size_t>(kFadeInSeconds * buffer.sampleRate));
    const auto fadeOut = std::min(frames / 4, static_cast<std::size_t>(kFadeOutSeconds * buffer.sampleRate));
    for (std::vector<float>& samples : buffer.channels) {
        for (std::size_t i = 0; i < fadeIn; ++i) {
            samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / fadeIn));
        }
        for (std::size_t i = 0; i < fadeOut; ++i) {
            samples[frames - 1 - i] *=
                static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / fadeOut));
        }
    }
}

} // namespace

Mixer::Mixer(int sampleRate) : sampleRate(sampleRate) {}

AudioBuffer Mixer::Render(const ClipRecipe& clip) const {
    const auto frames = static_cast<std::size_t>(std::lround(clip.duration * sampleRate));
    const auto tailFrames = clip.loop ? static_cast<std::size_t>(std::lround(clip.tail * sampleRate)) : 0;
    AudioBuffer buffer = AudioBuffer::Silent(sampleRate, clip.channels, frames + tailFrames);
    if (frames == 0) return buffer;

    const std::uint64_t clipSeed = clip.seed != 0 ? clip.seed : Rng::Hash(clip.name);
    for (std::size_t l = 0; l < clip.layers.size(); ++l) {
        const LayerRecipe& layer = clip.layers[l];
        // One stream per layer, so editing one layer leaves the noise of the others unchanged.
        Rng rng(clipSeed ^ Rng::Hash("layer" + std::to_string(l)));
        const Voice voice(layer.tone);
        if (layer.drone) {
            const double overrun = layer.events.front().length - clip.duration;
            const auto droneFrames = frames + static_cast<std::size_t>(std::max(0.0, overrun) * sampleRate);
            AudioBuffer drone = AudioBuffer::Silent(sampleRate, clip.channels, droneFrames);
            voice.Render(layer.events.front(), drone, rng);
            FoldDrone(drone, buffer, frames, layer.tone.wave == Waveform::Noise);
            continue;
        }
        for (const NoteEvent& note : layer.events) voice.Render(note, buffer, rng);
    }
    Echo(clip.echo).Apply(buffer);
    Reverb(clip.reverb).Apply(buffer);

    if (clip.loop) {
        FoldLoop(buffer, frames);
    } else {
        FadeEdges(buffer);
    }
    return buffer;
}

} // namespace sfxgen
