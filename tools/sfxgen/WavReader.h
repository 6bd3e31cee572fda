#pragma once

#include "tools/sfxgen/AudioBuffer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sfxgen {

/// The format fields of a WAV file as stored in its header.
struct WavFormat {
    int formatTag = 0;
    int channels = 0;
    int sampleRate = 0;
    int byteRate = 0;
    int blockAlign = 0;
    int bitsPerSample = 0;
    std::uint32_t dataBytes = 0;
};

/// Reads back 16-bit PCM WAV files (for checks; the game loads clips through its own loader).
class WavReader {
public:
    /// Parses a file image; nothing when it is not a well-formed 16-bit PCM WAV. `error` (if given)
    /// receives the reason.
    static std::optional<AudioBuffer> Decode(const std::vector<std::uint8_t>& bytes,
                                             WavFormat* format = nullptr, std::string* error = nullptr);
    /// Reads and parses the file at `path`.
    static std::optional<AudioBuffer> Read(const std::string& path, WavFormat* format = nullptr,
                                           std::string* error = nullptr);
};

} // namespace sfxgen
