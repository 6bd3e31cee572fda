#pragma once

#include "game/fish/Fish.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

/// Beats a fish's tail fin, a picture of its own on a hinge where it meets the body: the hinge
/// swings from side to side, faster once the fish is on the hook, and the fin follows its
/// body's picture (gold or not, colour, layer and order, shown or hidden). Lives on the hinge.
class TailWag : public engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;

    engine::Ref<Fish> fish;
    engine::Ref<engine::SpriteRenderer> tail;
    const engine::Sprite* normalTail = nullptr;
    const engine::Sprite* goldTail = nullptr;
    /// Widest swing either way, degrees.
    float amplitude = 12;
    /// Full beats a second while swimming, and on the hook.
    float beatsPerSecond = 1.4f;
    float caughtBeatsPerSecond = 4;

private:
    float phase_ = 0;
    float beat_ = 0;
};

} // namespace game
