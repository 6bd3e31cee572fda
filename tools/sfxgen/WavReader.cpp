/*
 * Turns a WAV image into float channels: a walk over the chunks notes the format fields and where
 * the samples lie, the fields are checked together, and only then are the interleaved samples
 * split up. Each rejection goes through one helper that sets the optional error text and returns
 * nothing. Reading from a path loads the whole file and hands it to the same decoder.
 */
#include "tools/sfxgen/WavReader.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace sfxgen {

namespace {

// Little-endian, with no bounds check: the caller must know that two bytes exist at `at`.
std::uint32_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8);
}
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return U16(b, at) | (U16(b, at + 2) << 16);
}
bool Tag(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

std::optional<AudioBuffer> Fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return std::nullopt;
}

} // namespace

std::optional<AudioBuffer> WavReader::Decode(const std::vector<std::uint8_t>& bytes, WavFormat* format,
                                             std::string* error) {
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE"))
        return Fail(error, "not a RIFF WAVE file");
    if (U32(bytes, 4) + 8 != bytes.size()) return Fail(error, "RIFF size does not match the file size");
    WavFormat f;
    bool haveFormat = false;
    std::size_t dataAt = 0;
    bool haveData = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = U32(bytes, at + 4);
        if (at + 8 + size > bytes.size()) return Fail(error, "chunk runs past the end of the file");
        // A longer fmt chunk is accepted and its extra bytes ignored; one under 16 bytes is passed
        // over like an unknown chunk.
        if (Tag(bytes, at, "fmt ") && size >= 16) {
            f.formatTag = static_cast<int>(U16(bytes, at + 8));
            f.channels = static_cast<int>(U16(bytes, at + 10));
            f.sampleRate = static_cast<int>(U32(bytes, at + 12));
            f.byteRate = static_cast<int>(U32(bytes, at + 16));
            f.blockAlign = static_cast<int>(U16(bytes, at + 20));
            f.bitsPerSample = static_cast<int>(U16(bytes, at + 22));
            haveFormat = true;
        } else if (Tag(bytes, at, "data")) {
            f.dataBytes = size;
            dataAt = at + 8;
            haveData = true;
        }
        // Chunks are padded to an even length, so a 5-byte body moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat) return Fail(error, "no fmt chunk");
    if (!haveData) return Fail(error, "no data chunk");
    if (f.formatTag != 1 || f.bitsPerSample != 16) return Fail(error, "not 16-bit PCM");
    // Must come before the modulo and division below: it guarantees a block align of at least 2.
    if (f.channels < 1 || f.blockAlign != f.channels * 2 || f.byteRate != f.sampleRate * f.blockAlign) {
        return Fail(error, "inconsistent format fields");
    }
    if (f.dataBytes % static_cast<std::uint32_t>(f.blockAlign) != 0)
        return Fail(error, "partial frame in data");

    const std::size_t frames = f.dataBytes / static_cast<std::uint32_t>(f.blockAlign);
    AudioBuffer buffer = AudioBuffer::Silent(f.sampleRate, f.channels, frames);
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < f.channels; ++c) {
            // In stereo, frame 3 of channel 1 lies (3 * 2 + 1) * 2 = 14 bytes into the data.
            const std::size_t at =
                dataAt + (i * static_cast<std::size_t>(f.channels) + static_cast<std::size_t>(c)) * 2;
            // The signed cast turns 0xFFFF into -1; dividing by 32767 puts -32768 just below -1.0.
            const auto v = static_cast<std::int16_t>(static_cast<std::uint16_t>(U16(bytes, at)));
            buffer.channels[static_cast<std::size_t>(c)][i] = static_cast<float>(v / 32767.0);
        }
    }
    if (format) *format = f;
    return buffer;
}

std::optional<AudioBuffer> WavReader::Read(const std::string& path, WavFormat* format, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Fail(error, "cannot open file");
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    return Decode(bytes, format, error);
}

} // namespace sfxgen
