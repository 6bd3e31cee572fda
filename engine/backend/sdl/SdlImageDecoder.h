#pragma once

#include "engine/platform/ImageDecoder.h"

namespace engine {

/// Decodes PNG and JPEG pictures with SDL2_image.
class SdlImageDecoder final : public ImageDecoder {
public:
    std::optional<DecodedImage> Decode(std::span<const std::uint8_t> bytes, std::string& error) override;
};

} // namespace engine
