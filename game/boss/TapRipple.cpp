/*
 * Replays a ring effect on each activation by turning elapsed time into one progress value that
 * drives both scale and alpha.
 */
#include "game/boss/TapRipple.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace game {

void TapRipple::OnEnable() {
    elapsed = 0;
    Apply();
}

void TapRipple::Update() {
    if (elapsed >= duration) return;
    elapsed = std::min(duration, elapsed + engine::Time::deltaTime);
    Apply();
}

void TapRipple::Apply() {
    // A duration of zero or less counts as finished, which avoids the division and leaves alpha at
    // 0.
    const float t = duration > 0 ? elapsed / duration : 1.0f;
    const float scale = fromScale + (toScale - fromScale) * t;
    transform()->SetLocalScale({scale, scale, 1});
    if (engine::Image* ring = image.get()) {
        engine::Color c = ring->color;
        c.a = fromAlpha * (1 - t);
        ring->color = c;
    }
}

} // namespace game
