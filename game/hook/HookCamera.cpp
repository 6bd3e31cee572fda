/*
 * Keeps the camera at a vertical distance, offsetPosY, from the hook between GoFishing and Sum.
 * GoFishing works out the distance and LateUpdate applies it while canFollow is set. The boss
 * routines change only the distance, so their effect reaches the camera through LateUpdate.
 */
#include "game/hook/HookCamera.h"

#include "game/bridge/HostVibration.h"
#include "game/hook/Hook.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace game {

void HookCamera::Awake() { instance_ = this; }

void HookCamera::OnEnable() {
    GameStateControl::OnEnable();
    vibrationListener_ = HostVibration::Listen([this] { Shake(); });
}

void HookCamera::OnDisable() {
    // The listener captures a bare this, so it has to be dropped here; left in place, a later
    // vibration could call Shake on a camera that is disabled or gone.
    HostVibration::Forget(vibrationListener_);
    vibrationListener_ = 0;
    GameStateControl::OnDisable();
}

void HookCamera::Start() { Target(); }

engine::Transform* HookCamera::Target() {
    if (!targetTr) {
        if (Hook* hook = gameObject()->scene().FindObjectOfType<Hook>(true)) targetTr = hook->transform();
    }
    return targetTr;
}

void HookCamera::Shake() {
    if (engine::Animator* animator = aniBossShake.get()) animator->SetTrigger("shake");
}

void HookCamera::GoFishing() {
    engine::Transform* target = Target();
    if (!target) return;
    originPos = transform()->position();
    // With the camera at y 0, the hook at 2 and beginOffsetY at -3 this gives -5, so the first
    // follow step puts the camera at -3.
    offsetPosY = (originPos.y - target->position().y) + beginOffsetY;
    canFollow = true;
}

void HookCamera::LateUpdate() {
    if (!canFollow || !targetTr) return;
    engine::Vector3 p = transform()->position();
    p.y = targetTr->position().y + offsetPosY;
    transform()->SetPosition(p);
}

void HookCamera::Sum() {
    // Following must be off, or the next LateUpdate would overwrite the restored position.
    canFollow = false;
    transform()->SetPosition(originPos);
}

void HookCamera::BossFight() { StartRoutine(FramingIn()); }

void HookCamera::BossHide() { StartRoutine(FramingOut()); }

engine::Routine HookCamera::FramingIn() {
    // Single precision on purpose: thirty steps of 0.1 stay just short of 3.
    float changed = 0;
    const float step = 0.1f;
    while (std::fabs(changed) < std::fabs(diffOffsetPosY)) {
        changed -= step;
        offsetPosY -= step;
        co_await engine::EndOfFrame{};
    }
    offsetPosY -= (changed - diffOffsetPosY);
}

engine::Routine HookCamera::FramingOut() {
    float changed = 0;
    // Counted per frame, not per second. With diffOffsetPosY at 2.5, three steps lower the offset
    // by 3 and the last line gives 0.5 back.
    const float step = 1;
    while (changed < diffOffsetPosY) {
        changed += step;
        offsetPosY -= step;
        co_await engine::EndOfFrame{};
    }
    offsetPosY += (changed - diffOffsetPosY);
}

} // namespace game
