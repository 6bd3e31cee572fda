#pragma once

#include "game/data/BossInfo.h"
#include "game/fish/CatchableBoss.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class RenderComponent;
class SkeletonAnimation;
class Transform;
struct Bone;
struct TrackEntry;
} // namespace engine

namespace game {

/// A boss fish: rises from below to the hook, bites it and holds it in its mouth during the
/// tap fight, winces at every tap, and afterwards either hangs on the hook with the haul or
/// stays behind in flight. One object per boss id, made once and reused by the boss manager.
class Boss : public CatchableBoss {
public:
    int Id() const override { return bossInfo.id; }
    int64_t Price() const override { return bossInfo.price; }
    /// Pictures of the collection book.
    const std::string& UnlockAtlas() const { return bossInfo.unlockAtlas; }
    const std::string& UnlockSprite() const { return bossInfo.unlockSprite; }
    const std::string& LockAtlas() const { return bossInfo.lockAtlas; }
    const std::string& LockSprite() const { return bossInfo.lockSprite; }
    /// Throw onto the boat: vertical speed, gravity, shrink and end heights.
    float ThrowOoutSpeed() const override { return throwOoutSpeed; }
    float Gravity() const override { return gravity; }
    float ShrinkedHeight() const override { return shrinkedHeight; }
    float EndHeight() const override { return endHeight; }
    /// The drawn skeleton: what the flash paints and the throw onto the boat animates.
    engine::Transform* FishTransform() const override;
    /// World position of the mouth, where the hook is held during the fight.
    engine::Vector3 HeadPos() const;

    /// Enters `target.y - distanceY` straight below the centre, plays "attack" and swims up to
    /// `target`; on contact tells the boss manager and bites.
    void Show(engine::Transform* target);
    /// Clears every track and plays "attack" once on track hurtCount.
    void PlayAttack();
    /// Plays "pull" looped on track hurtCount.
    void PlayPull();
    /// One more hurt: "hurt" once on the next track, with the white flash.
    void PlayHurt();
    /// Flash off, every track cleared, "fly" looped on track 0.
    void PlayFly();
    /// Inactive, not caught, scale restored and the hurts forgotten.
    void Release() override;

    void Start() override;

    /// Its record.
    BossInfo bossInfo;
    /// The skeleton that plays "attack", "pull", "hurt" and "fly" (template value).
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    /// The renderer of the skeleton: the flash target; its transform is FishTransform.
    engine::Ref<engine::RenderComponent> meshRenderer;
    /// The skeleton's object; its world scale scales the mouth offset.
    engine::Ref<engine::GameObject> skeletonTr;
    /// Values of the throw onto the boat (template values).
    float throwOoutSpeed = 23;
    float gravity = 20;
    float shrinkedHeight = 8;
    float endHeight = 4;
    /// How far below the hook the boss enters, metres.
    float distanceY = 15;
    /// Approach speed, metres per frame (a fixed step, not scaled by frame time).
    float speed = 1.6f;
    /// Hurts taken since the last release; also the track new animations play on.
    int hurtCount = 0;

private:
    engine::Routine Chase();
    engine::Routine Bite();
    void PlayComplete(const engine::TrackEntry& entry);
    void Flash(bool on);

    engine::Ref<engine::GameObject> target;
    engine::Bone* headBone = nullptr;
    std::unique_ptr<engine::MaterialPropertyBlock> mpb;
};

} // namespace game
