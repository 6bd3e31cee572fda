#include "engine/platform/ImageDecoder.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace engine {
namespace {

std::atomic<ImageDecoder*> installedDecoder{nullptr};

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::array<std::uint8_t, 3> kJpegSignature{0xFF, 0xD8, 0xFF};

template <std::size_t N>
bool StartsWith(std::span<const std::uint8_t> bytes, const std::array<std::uint8_t, N>& head) {
    return bytes.size() >= N && std::equal(head.begin(), head.end(), bytes.begin());
}

int BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<int>((std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
                            (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]});
}

} // namespace

ImageDecoder& ImageDecoder::Current() {
    static SignatureImageDecoder fallback;
    ImageDecoder* installed = installedDecoder.load(std::memory_order_acquire);
    return installed ? *installed : fallback;
}

void ImageDecoder::Install(ImageDecoder* decoder) {
    installedDecoder.store(decoder, std::memory_order_release);
}

std::optional<DecodedImage> SignatureImageDecoder::Decode(std::span<const std::uint8_t> bytes,
                                                          std::string& error) {
    if (StartsWith(bytes, kPngSignature)) {
        DecodedImage image;
        // The first chunk of a PNG is its header: length, "IHDR", width, height.
        if (bytes.size() >= 24) {
            image.width = BigEndian32(bytes, 16);
            image.height = BigEndian32(bytes, 20);
        }
        if (image.width < 0 || image.height < 0) image = {};
        return image;
    }
    if (StartsWith(bytes, kJpegSignature)) return DecodedImage{};
    error = "not a PNG or JPEG picture";
    return std::nullopt;
}

} // namespace engine
