#pragma once

#include "game/fish/Catchable.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

#include <string_view>

namespace game {

/// The floating bottle with a cash prize: placed near the bottom of the line when a cash box
/// is due, taken when the hook comes near enough (or through its trigger area). One object,
/// made once by the factory and reused.
class BottleItem : public Catchable {
public:
    static constexpr std::string_view kTemplateName = "BottleItem";

    /// Puts the bottle at y = -height with a random x inside the screen and a tilt, and
    /// activates it.
    void Init(float height);
    void Catched() override;
    void Release() override;
    engine::Transform* FishTransform() const override;
    /// Checks every frame whether the hook has come within reach.
    void Update() override;

    /// The bottle's sprite; its transform is the throw target.
    engine::Ref<engine::SpriteRenderer> sprite;
    /// Squared distance to the hook below which the bottle is taken.
    int catchedSqrDistance = 25;
};

} // namespace game
