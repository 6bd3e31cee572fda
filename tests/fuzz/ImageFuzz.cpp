// The downloaded picture's path: the header check and, within the icon's limit, the decoding
// with SDL_image. Any bytes: a picture of at most 512x512 or a refusal, never a crash or a
// huge allocation.
#include "engine/backend/sdl/SdlImageDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::SdlImageDecoder decoder;
    std::string error;
    std::optional<engine::DecodedImage> image = decoder.Decode({data, size}, {}, error);
    if (image && (image->width > 512 || image->height > 512)) std::abort();
    if (image &&
        (!image->rgba || image->rgba->size() != std::size_t(image->width) * std::size_t(image->height) * 4))
        std::abort();
    return 0;
}
