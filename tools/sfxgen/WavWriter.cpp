/*
 * Builds the complete WAV image in memory, a 44-byte header followed by interleaved samples,
 * before any file is opened. The small helpers append fields in little-endian order, so the
 * sequence of calls is the file layout. Saving goes through a neighbouring temporary file that is
 * renamed to the target.
 */
#include "tools/sfxgen/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace sfxgen {

namespace {

void PutText(std::vector<std::uint8_t>& out, const char* text) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(text[i]));
}
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    PutU16(out, v & 0xffff);
    PutU16(out, v >> 16);
}

} // namespace

std::vector<std::uint8_t> WavWriter::Encode(const AudioBuffer& buffer) {
    const auto channels = static_cast<std::uint32_t>(buffer.ChannelCount());
    const auto frames = static_cast<std::uint32_t>(buffer.Frames());
    const auto rate = static_cast<std::uint32_t>(buffer.sampleRate);
    const std::uint32_t blockAlign = channels * 2;
    const std::uint32_t dataBytes = frames * blockAlign;

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutText(out, "RIFF");
    // The RIFF size leaves out the first 8 bytes: 44 + dataBytes - 8.
    PutU32(out, 36 + dataBytes);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    // Body length of the fmt chunk, whose six fields follow; format tag 1 means PCM.
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, channels);
    PutU32(out, rate);
    PutU32(out, rate * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, 16);
    PutText(out, "data");
    PutU32(out, dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // Each channel must hold at least `frames` samples, since the index is not checked.
        for (const std::vector<float>& samples : buffer.channels) {
            // 0.5 becomes 16383.5 and rounds to 16384; 1.2 would be 39320 and is clamped to 32767.
            const long v = std::clamp(std::lround(samples[i] * 32767.0), -32768L, 32767L);
            PutU16(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))));
        }
    }
    return out;
}

bool WavWriter::Write(const AudioBuffer& buffer, const std::string& path) {
    const std::vector<std::uint8_t> bytes = Encode(buffer);
    // Written beside the target and renamed, so a build never sees a truncated clip.
    const std::string partial = path + ".part";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        if (!file) return false;
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            // Closed first because some platforms refuse to delete an open file.
            file.close();
            std::remove(partial.c_str());
            return false;
        }
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

} // namespace sfxgen
