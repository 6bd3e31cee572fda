/*
 * Tells PNG from JPEG by the leading bytes and reads the declared size without decoding pixels. A
 * PNG gives its size at fixed offsets, then has its chunks walked and checksummed to the end; a
 * JPEG is walked segment by segment until a frame header turns up, and what follows is not
 * examined. The helpers index without bounds checks of their own, so each read relies on a size
 * test made before it.
 */
#include "engine/platform/ImageHeader.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// Shifts in one byte at a time, highest first: 00 00 01 00 gives 256. The caller must make sure
// that at + count lies within bytes, and a count above 4 would push the first bytes out of the
// value.
std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// The CRC-32 that PNG uses, taken a byte at a time through a table built on the first call. The
// register starts with all bits set and is inverted at the end; both steps are needed to match the
// stored checksums.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Every chunk must lie inside the file with its checksum right, up to the end chunk: the PNG
// loader loops for ever on a chunk that runs past the end (a 94-byte file hung it).
bool PngChunksWhole(std::span<const std::uint8_t> bytes, std::string& error) {
    constexpr int kMostChunks = 4096;
    std::size_t at = 8;
    for (int chunks = 0; chunks < kMostChunks; ++chunks) {
        // A chunk takes 12 bytes besides its data: length, type and checksum, 4 each. From offset
        // 8, a header chunk of length 13 leads to 8 + 12 + 13 = 33.
        if (at + 12 > bytes.size()) break;
        const std::uint32_t length = BigEndian(bytes, at, 4);
        // The test above keeps this subtraction from wrapping, and comparing this way round avoids
        // a sum that a huge length could overflow.
        if (length > bytes.size() - at - 12) break;
        // The checksum covers the type and the data but not the length field. The span holds at
        // least the 4 type bytes, even for an empty chunk.
        const std::span<const std::uint8_t> typeAndData = bytes.subspan(at + 4, 4 + length);
        if (Crc32(typeAndData) != BigEndian(bytes, at + 8 + length, 4)) {
            error = "a PNG picture with a damaged chunk";
            return false;
        }
        if (typeAndData[0] == 'I' && typeAndData[1] == 'E' && typeAndData[2] == 'N' && typeAndData[3] == 'D')
            return true;
        at += 12 + length;
    }
    error = "a PNG picture cut short or made of too many chunks";
    return false;
}

std::optional<ImageHeader> Png(std::span<const std::uint8_t> bytes, std::string& error) {
    // The first chunk must be the header: length 13, "IHDR", width, height.
    if (bytes.size() < 24 || BigEndian(bytes, 8, 4) != 13 || bytes[12] != 'I' || bytes[13] != 'H' ||
        bytes[14] != 'D' || bytes[15] != 'R') {
        error = "a PNG picture without its header";
        return std::nullopt;
    }
    const std::uint32_t width = BigEndian(bytes, 16, 4);
    const std::uint32_t height = BigEndian(bytes, 20, 4);
    // The upper bound keeps the casts to int below from turning negative.
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
        error = "a PNG picture without a usable size";
        return std::nullopt;
    }
    if (!PngChunksWhole(bytes, error)) return std::nullopt;
    return ImageHeader{ImageHeader::Format::Png, static_cast<int>(width), static_cast<int>(height)};
}

// Start-of-frame markers carry the size; C4 (Huffman tables), C8 (reserved) and CC
// (arithmetic conditioning) share the range but are no frames.
bool IsStartOfFrame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<ImageHeader> Jpeg(std::span<const std::uint8_t> bytes, std::string& error) {
    // Skips the two-byte start-of-image marker, which Read has already matched.
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) break;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {
            // Moves a single byte, so that the last 0xFF of a run is the one paired with the
            // marker code.
            ++at; // fill byte
            continue;
        }
        // Markers without a length.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) break; // end of image, or scan data before any frame
        const std::uint32_t length = BigEndian(bytes, at + 2, 2);
        // The length counts its own two bytes, so a smaller one is malformed.
        if (length < 2) break;
        if (IsStartOfFrame(marker)) {
            // Length (2), precision (1), height (2) and width (2) make the 7 bytes needed. The
            // width ends at at + 8, hence the test against at + 9.
            if (length < 7 || at + 9 > bytes.size()) break;
            const int height = static_cast<int>(BigEndian(bytes, at + 5, 2));
            const int width = static_cast<int>(BigEndian(bytes, at + 7, 2));
            if (width == 0 || height == 0) {
                error = "a JPEG picture without a usable size";
                return std::nullopt;
            }
            return ImageHeader{ImageHeader::Format::Jpeg, width, height};
        }
        // The marker's two bytes are not part of the length: a segment at 2 with length 16 is
        // followed by one at 20. A length past the end of the file stops the loop.
        at += 2 + length;
    }
    error = "a JPEG picture without its frame header";
    return std::nullopt;
}

} // namespace

std::optional<ImageHeader> ImageHeader::Read(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() >= kPngSignature.size() &&
        std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin()))
        return Png(bytes, error);
    // The third byte already belongs to the first marker after the start of the image, and Jpeg
    // reads it again.
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return Jpeg(bytes, error);
    error = "not a PNG or JPEG picture";
    return std::nullopt;
}

} // namespace engine
