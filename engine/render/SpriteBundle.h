#pragma once

#include "engine/render/Sprite.h"
#include "engine/resources/AssetBundle.h"

#include <cstddef>
#include <deque>
#include <string_view>
#include <unordered_map>

namespace engine {

/// The pictures of an asset bundle as sprites, each drawn from its own in-memory image. The
/// sprites live as long as the bundle; renderers point at them.
class SpriteBundle {
public:
    /// Makes a sprite of every picture of `bundle` (its bytes move into the texture table),
    /// `pixelsPerUnit` pixels to the world unit.
    explicit SpriteBundle(AssetBundle&& bundle, std::string_view bundleName, float pixelsPerUnit = 100);
    SpriteBundle(const SpriteBundle&) = delete;
    SpriteBundle& operator=(const SpriteBundle&) = delete;

    /// The first picture named `name`, or nullptr.
    const Sprite* Find(std::string_view name) const;
    std::size_t size() const { return sprites_.size(); }

private:
    std::deque<Sprite> sprites_;
    std::unordered_map<std::string_view, const Sprite*> byName_;
};

} // namespace engine
