#include "engine/backend/sdl/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>

namespace engine {

std::optional<DecodedImage> SdlImageDecoder::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "no picture bytes";
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // Frees the stream too.
    SDL_Surface* surface = IMG_Load_RW(stream, 1);
    if (!surface) {
        error = IMG_GetError();
        return std::nullopt;
    }
    DecodedImage image{surface->w, surface->h};
    SDL_FreeSurface(surface);
    return image;
}

} // namespace engine
