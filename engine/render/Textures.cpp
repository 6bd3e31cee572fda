/*
 * Keeps one process-wide list of textures and hands out ids that are positions in it plus one,
 * which leaves 0 free for "no texture". Interning searches the list from the front and appends
 * only when nothing matches, so entries must never be removed or reordered.
 */
#include "engine/render/Textures.h"

#include <deque>

namespace engine {

namespace {
// A deque keeps every entry in place as the table grows, so references handed out stay valid.
std::deque<TextureInfo>& Table() {
    static std::deque<TextureInfo> table;
    return table;
}
} // namespace

TextureId Textures::Intern(std::string_view path, int width, int height) {
    std::deque<TextureInfo>& table = Table();
    for (std::size_t i = 0; i < table.size(); ++i) {
        // An entry holding PNG bytes is passed over even when its name matches, so a bundle's
        // picture never answers for a file or a pixel texture.
        if (table[i].path == path && table[i].bytes.empty()) {
            if (width > 0 && height > 0) {
                table[i].width = width;
                table[i].height = height;
            }
            return static_cast<TextureId>(i + 1);
        }
    }
    table.push_back({std::string(path), width, height, nullptr, 0, {}});
    return static_cast<TextureId>(table.size());
}

TextureId Textures::InternImage(std::string_view name, std::vector<uint8_t> png, int width, int height) {
    std::deque<TextureInfo>& table = Table();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].path == name && table[i].bytes == png) return static_cast<TextureId>(i + 1);
    }
    table.push_back({std::string(name), width, height, nullptr, 0, std::move(png)});
    return static_cast<TextureId>(table.size());
}

TextureId Textures::InternPixels(std::string_view name, int width, int height,
                                 std::shared_ptr<const std::vector<uint8_t>> rgba) {
    const TextureId id = Intern(name, width, height);
    // Intern ignores a size that is not positive, so the size is set again here to agree with the
    // new pixels.
    TextureInfo& info = Table()[id - 1];
    info.width = width;
    info.height = height;
    info.pixels = std::move(rgba);
    ++info.generation;
    return id;
}

const TextureInfo* Textures::Get(TextureId id) {
    const std::deque<TextureInfo>& table = Table();
    if (id == kNoTexture || id > table.size()) return nullptr;
    return &table[id - 1];
}

std::size_t Textures::Count() { return Table().size(); }

} // namespace engine
