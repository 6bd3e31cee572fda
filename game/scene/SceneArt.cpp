#include "game/scene/SceneArt.h"

#include "game/scene/UiParts.h"

#include "engine/render/Sprite.h"

namespace game::scene_art {

const engine::Sprite* ArtOr(std::string_view atlas, std::string_view name, const engine::Sprite* fallback) {
    const engine::Sprite* art = ui_parts::Sprite(atlas, name);
    return art ? art : fallback;
}

const engine::Sprite* EffectSprite(std::string_view name, float width, float height, engine::Color fallback) {
    if (const engine::Sprite* art = ui_parts::Sprite("Effects", name)) return art;
    return engine::Sprite::Placeholder(width, height, fallback);
}

} // namespace game::scene_art
