#pragma once

#include <SDL.h>

#include <string>

namespace engine {

/// Writes pictures as PNG (or JPEG) files so that a failed write is known: the picture is encoded in
/// memory first, then the file is written and closed with every error checked (a full disk,
/// /dev/full, a folder that cannot be written). A failed write leaves a partial file at worst,
/// never a report of success.
class PngFile {
public:
    /// Writes `surface` to `path`; false with `error` set when the file is not complete.
    static bool Save(SDL_Surface* surface, const std::string& path, std::string& error);
    /// The same as a JPEG file of `quality` (0 to 100), through SDL2_image.
    static bool SaveJpeg(SDL_Surface* surface, const std::string& path, int quality, std::string& error);
    /// As a JPEG when `path` ends in ".jpg" or ".jpeg" (any case), otherwise as a PNG.
    static bool SaveByExtension(SDL_Surface* surface, const std::string& path, std::string& error);
};

} // namespace engine
