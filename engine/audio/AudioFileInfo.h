#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

/// What the header of a sound file says about its samples; decoding is the backend's.
struct AudioFileInfo {
    enum class Format { Wav, OggVorbis };

    Format format = Format::Wav;
    int channels = 0;
    /// Sample frames per second.
    int frequency = 0;
    /// Sample frames in the file (one frame holds a sample of every channel).
    uint64_t frames = 0;

    /// Length in seconds.
    double length() const { return frequency > 0 ? static_cast<double>(frames) / frequency : 0.0; }

    /// Reads a RIFF/WAVE header (PCM or float samples: the "fmt " and "data" chunks) or an
    /// Ogg Vorbis stream (identification header and the last page's sample position).
    /// Nothing, with `error` set to one line, when the bytes are neither or are cut short.
    static std::optional<AudioFileInfo> Parse(std::span<const uint8_t> bytes, std::string& error);
};

} // namespace engine
