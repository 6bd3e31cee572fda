#pragma once

#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A named set of sprites cut from one image, read from an atlas description (JSON, see
/// docs/formats/atlas.md). The image is not decoded here: its sprites carry the texture id a
/// backend loads. Owned by Atlases for the run.
class Atlas {
public:
    /// Reads an atlas description. `source` names it in error messages (the asset name).
    /// Returns nullptr and sets `error` to one line naming the sprite and field at fault when
    /// the text is not a valid description. The sprites get `texture` as their image.
    static std::unique_ptr<Atlas> Parse(std::string_view json, std::string_view source, TextureId texture,
                                        std::string& error);
    /// The image file name the description names, relative to the description's folder
    /// (read without parsing the rest; empty when absent).
    static std::string ImageName(std::string_view json);

    const std::string& name() const { return name_; }
    /// The image file as the description names it.
    const std::string& imageName() const { return imageName_; }
    TextureId texture() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    /// The sprite `spriteName`, or nullptr (logged as an error) when the atlas has none.
    const Sprite* GetSprite(std::string_view spriteName) const;
    /// The sprite `spriteName` or nullptr, without logging.
    const Sprite* FindSprite(std::string_view spriteName) const;
    const std::map<std::string, Sprite, std::less<>>& sprites() const { return sprites_; }

private:
    std::string name_;
    std::string imageName_;
    TextureId texture_ = kNoTexture;
    int width_ = 0;
    int height_ = 0;
    float pixelsPerUnit_ = 100;
    std::map<std::string, Sprite, std::less<>> sprites_;
};

} // namespace engine
