/*
 * Reads channels, rate and frame count from the bytes of a sound file without decoding any
 * samples. Parse picks the reader by the leading tags; each reader returns a filled record, or
 * nothing with the reason in the error string. The integer helpers do no bounds checks, so the
 * readers compare offsets with the size before calling them.
 */
#include "engine/audio/AudioFileInfo.h"

#include <cstring>

namespace engine {
namespace {

// Assembles little-endian bytes by shifting, so the result does not depend on the host's byte
// order or on alignment. The caller guarantees four bytes from the offset.
uint32_t U32(std::span<const uint8_t> b, std::size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t U16(std::span<const uint8_t> b, std::size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

uint64_t U64(std::span<const uint8_t> b, std::size_t at) {
    return static_cast<uint64_t>(U32(b, at)) | static_cast<uint64_t>(U32(b, at + 4)) << 32;
}

// Checks the range itself, so it can be called close to the end of the data.
bool Tag(std::span<const uint8_t> b, std::size_t at, const char* tag) {
    const std::size_t n = std::strlen(tag);
    return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

std::optional<AudioFileInfo> ParseWav(std::span<const uint8_t> b, std::string& error) {
    AudioFileInfo info;
    info.format = AudioFileInfo::Format::Wav;
    int blockAlign = 0;
    bool haveFormat = false;
    // The first chunk follows the 12 bytes of RIFF tag, size and WAVE tag that Parse has checked.
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const uint32_t size = U32(b, at + 4);
        const std::size_t body = at + 8;
        if (Tag(b, at, "fmt ")) {
            if (size < 16 || body + 16 > b.size()) {
                error = "WAV format chunk is cut short";
                return std::nullopt;
            }
            info.channels = U16(b, body + 2);
            info.frequency = static_cast<int>(U32(b, body + 4));
            blockAlign = U16(b, body + 12);
            haveFormat = true;
        } else if (Tag(b, at, "data")) {
            if (!haveFormat) {
                error = "WAV data comes before its format chunk";
                return std::nullopt;
            }
            // A rate too large for int turns negative in the cast above and is refused here too.
            // This check also keeps the division below from dividing by zero.
            if (blockAlign <= 0 || info.channels <= 0 || info.frequency <= 0) {
                error = "WAV format chunk has no channels, rate or frame size";
                return std::nullopt;
            }
            // A writer that could not seek leaves the size open; the file's end bounds it.
            const uint64_t available = b.size() - body;
            const uint64_t bytes = size == 0xFFFFFFFFu ? available : std::min<uint64_t>(size, available);
            // A trailing partial frame is dropped: 1002 bytes at 4 bytes a frame give 250.
            info.frames = bytes / static_cast<uint64_t>(blockAlign);
            return info;
        }
        // Chunks are padded to an even size.
        at = body + size + (size & 1u);
    }
    error = haveFormat ? "WAV file has no data chunk" : "WAV file has no format chunk";
    return std::nullopt;
}

std::optional<AudioFileInfo> ParseOgg(std::span<const uint8_t> b, std::string& error) {
    AudioFileInfo info;
    info.format = AudioFileInfo::Format::OggVorbis;
    // First page: 27-byte header, segment table, then the identification packet.
    if (b.size() < 28) {
        error = "Ogg file is cut short";
        return std::nullopt;
    }
    const std::size_t segments = b[26];
    // With one entry in the segment table, the packet starts at byte 28.
    const std::size_t packet = 27 + segments;
    if (packet + 16 > b.size() || b[packet] != 1 || !Tag(b, packet + 1, "vorbis")) {
        error = "Ogg stream does not start with a Vorbis identification header";
        return std::nullopt;
    }
    // The channel count follows the type byte, the six letters and a four-byte version. The 16
    // bytes checked above cover the rate too.
    info.channels = b[packet + 11];
    info.frequency = static_cast<int>(U32(b, packet + 12));
    if (info.channels <= 0 || info.frequency <= 0) {
        error = "Vorbis header has no channels or rate";
        return std::nullopt;
    }
    // The last page's granule position is the stream's length in frames.
    for (std::size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
        if (Tag(b, at, "OggS") && at + 14 <= b.size()) {
            const uint64_t granule = U64(b, at + 6);
            // All bits set means no packet ends on this page, so the scan goes on to an earlier
            // one.
            if (granule != ~0ull) {
                info.frames = granule;
                return info;
            }
        }
        // Leaves before the unsigned offset would wrap below zero.
        if (at == 0) break;
    }
    error = "Ogg stream has no page with a sample position";
    return std::nullopt;
}

} // namespace

std::optional<AudioFileInfo> AudioFileInfo::Parse(std::span<const uint8_t> bytes, std::string& error) {
    if (bytes.size() >= 12 && Tag(bytes, 0, "RIFF") && Tag(bytes, 8, "WAVE")) return ParseWav(bytes, error);
    if (Tag(bytes, 0, "OggS")) return ParseOgg(bytes, error);
    error = "not a WAV or Ogg Vorbis file";
    return std::nullopt;
}

} // namespace engine
