#include "game/fish/TriggerAnimator.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace game {

void TriggerAnimator::SetTrigger(std::string_view trigger) {
    lastTrigger.assign(trigger);
    ++triggerCount;
    float factor = 0;
    if (trigger == "magnify") factor = magnifyScale;
    if (trigger == "shrink") factor = shrinkScale;
    if (factor == 0) return;
    fromScale = transform()->localScale();
    toScale = fromScale * factor;
    elapsed = 0;
    scaling = true;
}

void TriggerAnimator::Play(std::string_view name, int layer, float time) {
    if (state != name) state.assign(name);
    stateLayer = layer;
    normalizedTime = time;
}

void TriggerAnimator::ResetScale(engine::Vector3 scale) {
    scaling = false;
    transform()->SetLocalScale(scale);
}

void TriggerAnimator::Update() {
    if (!scaling) return;
    elapsed += engine::Time::deltaTime;
    const float t = magnifySeconds > 0 ? std::min(1.0f, elapsed / magnifySeconds) : 1.0f;
    transform()->SetLocalScale(engine::Vector3::Lerp(fromScale, toScale, t));
    if (t >= 1) scaling = false;
}

} // namespace game
