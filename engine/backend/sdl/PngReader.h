#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

/// Decodes a PNG file straight into memory its caller provides, as 32-bit ARGB pixels (the
/// layout of SDL_PIXELFORMAT_ARGB8888: blue, green, red, alpha in memory), whatever the file's
/// own layout (palette, grey, with or without alpha, 16 bits, interlaced). A texture can so be
/// filled without a decoded copy of the picture beside it.
class PngReader {
public:
    /// Where the pixels go: called once with the picture's size, returns the first row and sets
    /// `pitch` (bytes from one row to the next), or nullptr to give up.
    using Destination = std::function<uint8_t*(int width, int height, int& pitch)>;

    /// Decodes `path`; false with `error` set when it is not a PNG that can be read whole (the
    /// destination may then hold part of the picture).
    static bool Read(const std::string& path, const Destination& destination, std::string& error);
};

} // namespace engine
