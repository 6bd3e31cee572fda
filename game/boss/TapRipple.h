#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace game {

/// The ring that flashes out from the fight button on a tap: every activation plays it once
/// from the start, growing and fading, and it then stays invisible until the next one.
class TapRipple : public engine::Component {
public:
    /// Seconds one ripple lasts.
    float duration = 0.3f;
    /// Scale at the start and at the end of a ripple.
    float fromScale = 0.8f;
    float toScale = 1.3f;
    /// Opacity at the start (it fades to 0).
    float fromAlpha = 0.8f;
    /// The ring; its alpha is what fades.
    engine::Ref<engine::Image> image;
    /// Seconds since the ripple started.
    float elapsed = 0;

    void OnEnable() override;
    void Update() override;

private:
    void Apply();
};

} // namespace game
