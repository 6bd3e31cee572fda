#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Names a texture in draw commands; 0 names none (a solid fill).
using TextureId = uint32_t;
inline constexpr TextureId kNoTexture = 0;

/// What a backend needs to load a texture: the image file and its size in pixels, or, for a
/// picture that is no file, its pixels in memory (a download) or its PNG file's bytes (a
/// bundle's picture, decoded when first drawn).
struct TextureInfo {
    std::string path;
    int width = 0;
    int height = 0;
    /// RGBA pixels, 8 bits a channel, rows top to bottom; null for a texture read from `path`.
    std::shared_ptr<const std::vector<uint8_t>> pixels;
    /// Rises each time the pixels are replaced, so a backend loads them again.
    uint32_t generation = 0;
    /// The PNG file of a bundle's picture; empty for any other texture.
    std::vector<uint8_t> bytes;
};

/// The table of every texture an atlas has named, so draw commands carry a small id instead
/// of a path. Append-only for the whole process: an id, once given, always names the same
/// file, so a draw list kept by a backend or a test never points at a forgotten texture.
class Textures {
public:
    /// The id of the image file `path`; the same path always gets the same id. The size is
    /// updated when a later atlas states it.
    static TextureId Intern(std::string_view path, int width, int height);
    /// The id of the in-memory texture `name` (a name that is no file, such as "download:icon")
    /// holding `rgba` (width x height x 4 bytes; null while there are none): the same name
    /// keeps its id, its pixels are replaced and its generation rises. Frame loop only.
    static TextureId InternPixels(std::string_view name, int width, int height,
                                  std::shared_ptr<const std::vector<uint8_t>> rgba);
    /// The id of the in-memory PNG `png` named `name` (a bundle's picture). The same name with
    /// the same bytes always gets the same id; other bytes under the name get a new one, so a
    /// backend never shows a texture it loaded from older bytes.
    static TextureId InternImage(std::string_view name, std::vector<uint8_t> png, int width, int height);
    /// The texture `id`, or nullptr for kNoTexture or an id never given out. The reference
    /// stays valid for the life of the process.
    static const TextureInfo* Get(TextureId id);
    /// Number of textures named so far.
    static std::size_t Count();
};

} // namespace engine
