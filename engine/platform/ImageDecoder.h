#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

/// The size of a decoded picture.
struct DecodedImage {
    int width = 0;
    int height = 0;
};

/// Turns the bytes of a PNG or JPEG file into a picture. The installed decoder is the
/// backend's; without one a headless fallback only checks the file's signature.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;

    /// The picture in `bytes`, or nothing (with the reason in `error`) when they are not a
    /// picture this decoder reads.
    virtual std::optional<DecodedImage> Decode(std::span<const std::uint8_t> bytes, std::string& error) = 0;

    /// The installed decoder, or the headless fallback when none is installed.
    static ImageDecoder& Current();
    /// Installs `decoder` (not owned); nullptr goes back to the fallback.
    static void Install(ImageDecoder* decoder);
};

/// Accepts bytes that begin like a PNG or a JPEG file; reads the size from a PNG header
/// (a JPEG's size stays 0 x 0).
class SignatureImageDecoder final : public ImageDecoder {
public:
    std::optional<DecodedImage> Decode(std::span<const std::uint8_t> bytes, std::string& error) override;
};

} // namespace engine
