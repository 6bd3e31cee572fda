/*
 * Records what the game asks of an animation and carries out just the scale change itself.
 * SetTrigger sets up the change, Update advances it, and ResetScale cancels it.
 */
#include "game/fish/TriggerAnimator.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace game {

void TriggerAnimator::SetTrigger(std::string_view trigger) {
    lastTrigger.assign(trigger);
    ++triggerCount;
    const bool magnify = trigger == "magnify";
    // A shrink scale of 0 is allowed: the object shrinks out of sight.
    if (!magnify && trigger != "shrink") return;
    const float factor = magnify ? magnifyScale : shrinkScale;
    // Starts from the current scale, so triggers compound: from 1, a finished magnify gives 1.25
    // and a shrink after it 0.75.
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
    // Capped at 1 so the last step lands on the target; a duration of zero or less gets there in
    // one update.
    const float t = magnifySeconds > 0 ? std::min(1.0f, elapsed / magnifySeconds) : 1.0f;
    transform()->SetLocalScale(engine::Vector3::Lerp(fromScale, toScale, t));
    if (t >= 1) scaling = false;
}

} // namespace game
