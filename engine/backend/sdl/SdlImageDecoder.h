#pragma once

#include "engine/platform/ImageDecoder.h"

namespace engine {

/// Decodes PNG and JPEG pictures with SDL2_image on the decoder's worker thread: each with its
/// own loader, chosen by the header, never with SDL_image's guess of the format (which would
/// read GIF, BMP, SVG and more).
class SdlImageDecoder final : public ImageDecoder {
public:
    /// Readies SDL_image's PNG and JPEG loaders on the calling (main) thread.
    SdlImageDecoder();
    ~SdlImageDecoder() override;

protected:
    std::optional<DecodedImage> DecodePixels(std::span<const std::uint8_t> bytes, const ImageHeader& header,
                                             std::string& error) override;
};

} // namespace engine
