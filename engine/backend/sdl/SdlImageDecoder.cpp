/*
 * Turns the bytes of a PNG or JPEG into tightly packed RGBA pixels. DecodePixels wraps the bytes
 * in a memory stream, loads a surface, converts it and copies it row by row into a shared vector;
 * each failure returns nullopt with the error set.
 */
#include "engine/backend/sdl/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>

namespace engine {

SdlImageDecoder::SdlImageDecoder() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

// The worker stops before this object's own part goes.
SdlImageDecoder::~SdlImageDecoder() { Shutdown(); }

std::optional<DecodedImage> SdlImageDecoder::DecodePixels(std::span<const std::uint8_t> bytes,
                                                          const ImageHeader& header, std::string& error) {
    // SDL takes the size as an int, so a larger one would be cut by the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "too many picture bytes";
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) {
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_Surface* surface =
        header.format == ImageHeader::Format::Png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream);
    // These loaders leave the stream open, so it is closed here whether or not loading worked.
    SDL_RWclose(stream);
    if (!surface) {
        error = std::string("the picture cannot be decoded: ") + IMG_GetError();
        return std::nullopt;
    }
    // RGBA32 means the bytes R, G, B, A in memory on either byte order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) {
        error = SDL_GetError();
        return std::nullopt;
    }
    auto pixels = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(rgba->w) *
                                                              static_cast<std::size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    // Surface rows are pitch bytes apart, which may exceed width * 4, so they are copied one at a
    // time. In a picture 5 wide, row 2 lands at byte 40.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(pixels->data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    DecodedImage image{rgba->w, rgba->h, std::move(pixels)};
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace engine
