#include "engine/render/SpriteBundle.h"

#include "engine/render/Textures.h"

#include <string>
#include <utility>

namespace engine {

SpriteBundle::SpriteBundle(AssetBundle&& bundle, std::string_view bundleName, float pixelsPerUnit) {
    for (AssetBundle::Entry& picture : std::move(bundle).TakeEntries()) {
        Sprite& sprite = sprites_.emplace_back();
        sprite.name = picture.name;
        // The texture's name says where it came from in logs; its bytes are the picture.
        sprite.texture = Textures::InternImage(std::string(bundleName) + "#" + picture.name,
                                               std::move(picture.png), picture.width, picture.height);
        sprite.rect = {0, 0, float(picture.width), float(picture.height)};
        sprite.pixelsPerUnit = pixelsPerUnit;
        // The first of a name wins; the deque keeps every sprite (and its name) in place.
        byName_.emplace(sprite.name, &sprite);
    }
}

const Sprite* SpriteBundle::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

} // namespace engine
