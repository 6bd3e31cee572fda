/*
 * Drives the boss from its appearance below the target to the fight with the hook in its mouth.
 * Show places it and starts Chase, which on contact opens the fight through BossManager and leaves
 * Bite pinning the hook to the head. Animation runs alongside: an attack or hurt that completes
 * gives way to the looping pull through PlayComplete. hurtCount is the track number for attack,
 * pull and hurt, and Release sets it back to 0.
 */
#include "game/boss/Boss.h"

#include "game/boss/BossManager.h"
#include "game/fish/TriggerAnimator.h"
#include "game/hook/Hook.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderComponent.h"

namespace game {
namespace {

// Squared distance to the hook at which the approach counts as contact.
constexpr float kContactSqrDistance = 1;
// Material fill of the hit flash.
constexpr float kFlashOn = 0.5f;

} // namespace

engine::Transform* Boss::FishTransform() const {
    if (engine::RenderComponent* renderer = meshRenderer.get()) return renderer->transform();
    return transform();
}

// The bone's offset is scaled and added to the skeleton's position; rotation does not enter in. A
// bone at (2, 1), scale 0.5 and a skeleton at (10, -20) give (11, -19.5). Without the bone the
// skeleton's position serves, without the skeleton the boss's own.
engine::Vector3 Boss::HeadPos() const {
    engine::GameObject* skeleton = skeletonTr.get();
    if (!skeleton) return transform()->position();
    const engine::Transform& tr = skeleton->transform();
    if (!headBone) return tr.position();
    const engine::Vector3 scale = tr.lossyScale();
    return tr.position() + engine::Vector3{headBone->worldX * scale.x, headBone->worldY * scale.y, 0};
}

void Boss::Start() {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
    if (!skeleton || !skeleton->valid()) return;
    skeleton->animationState().AddCompleteListener(
        [this](const engine::TrackEntry& entry) { PlayComplete(entry); });
    headBone = skeleton->FindBone("mouth");
}

void Boss::Show(engine::Transform* targetTransform) {
    if (!targetTransform) return;
    transform()->SetRotation(engine::Quaternion::identity());
    target = targetTransform->gameObject();
    transform()->SetPosition({0, targetTransform->position().y - distanceY, 0});
    if (TriggerAnimator* ani = FishAni.get()) ani->ResetScale(engine::Vector3::one());
    gameObject()->SetActive(true);
    PlayAttack();
    StartRoutine(Chase());
}

// speed is the step of one pass, and the goal's position is read anew each time. With a still goal
// 3 units away and speed 0.5, four steps reach distance 1, which already counts as contact, and
// the boss snaps onto the goal. A lost target ends the chase with no fight.
engine::Routine Boss::Chase() {
    while (engine::GameObject* goal = target.get()) {
        const engine::Vector3 to = goal->transform().position();
        const engine::Vector3 at = transform()->position();
        if ((to - at).sqrMagnitude() > kContactSqrDistance) {
            transform()->SetPosition(engine::Vector3::MoveTowards(at, to, speed));
            co_await engine::EndOfFrame{};
            continue;
        }
        transform()->SetPosition(to);
        if (BossManager* manager = BossManager::Instance()) manager->ShowFight();
        StartRoutine(Bite());
        co_return;
    }
}

engine::Routine Boss::Bite() {
    while (enabled()) {
        if (engine::Transform* hook = Hook::HookTransform) hook->SetPosition(HeadPos());
        co_await engine::EndOfFrame{};
    }
}

void Boss::PlayAttack() {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
    if (!skeleton || !skeleton->valid()) return;
    skeleton->ClearTracks();
    skeleton->SetAnimation(hurtCount, "attack", false);
}

void Boss::PlayPull() {
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get(); skeleton && skeleton->valid()) {
        skeleton->SetAnimation(hurtCount, "pull", true);
    }
}

void Boss::PlayHurt() {
    // Each hit moves on to the next track: the third plays on track 3, and the pull that follows
    // goes there too.
    hurtCount += 1;
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get(); skeleton && skeleton->valid()) {
        skeleton->SetAnimation(hurtCount, "hurt", false);
    }
    Flash(true);
}

void Boss::PlayFly() {
    // Ended here because clearing the tracks also drops the hurt animation whose completion would
    // have ended the flash.
    Flash(false);
    engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
    if (!skeleton || !skeleton->valid()) return;
    skeleton->ClearTracks();
    skeleton->SetAnimation(0, "fly", true);
}

void Boss::Release() {
    Catchable::Release();
    hurtCount = 0;
}

void Boss::PlayComplete(const engine::TrackEntry& entry) {
    const std::string& name = entry.name();
    if (name == "attack") {
        PlayPull();
    } else if (name == "hurt") {
        PlayPull();
        Flash(false);
    }
}

void Boss::Flash(bool on) {
    engine::RenderComponent* renderer = meshRenderer.get();
    if (!renderer) return;
    // Made on the first call and reused; switching off writes a fill of 0 and keeps the block.
    if (!mpb) mpb = std::make_unique<engine::MaterialPropertyBlock>();
    mpb->SetFloat(engine::MaterialPropertyBlock::kFillPhase, on ? kFlashOn : 0.0f);
    renderer->SetPropertyBlock(*mpb);
}

} // namespace game
