#pragma once

#include "tools/sfxgen/AudioBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sfxgen {

/// Writes 16-bit PCM WAV (RIFF, little-endian, interleaved channels).
class WavWriter {
public:
    /// The complete file image of `buffer`; samples are rounded and held inside the 16-bit range.
    static std::vector<std::uint8_t> Encode(const AudioBuffer& buffer);
    /// Writes the file image to `path`; false (and nothing half-written left behind) on failure.
    static bool Write(const AudioBuffer& buffer, const std::string& path);
};

} // namespace sfxgen
