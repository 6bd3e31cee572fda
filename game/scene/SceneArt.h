#pragma once

#include "engine/render/Color.h"

#include <string_view>

namespace engine {
struct Sprite;
}

namespace game::scene_art {

/// The sprite `name` of the generated atlas "Atlases/<atlas>", or `fallback` while the art is
/// missing.
const engine::Sprite* ArtOr(std::string_view atlas, std::string_view name, const engine::Sprite* fallback);
/// The effect picture `name` of "Atlases/Effects", or, while the art is missing, a plain
/// `width` x `height` metre placeholder in `fallback` (made only then).
const engine::Sprite* EffectSprite(std::string_view name, float width, float height, engine::Color fallback);

} // namespace game::scene_art
