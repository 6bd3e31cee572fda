#pragma once

#include "game/bridge/GoldHookReceiver.h"
#include "game/core/GameStateControl.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class AudioSource;
class SkeletonAnimation;
class Transform;
struct Bone;
struct TrackEntry;
} // namespace engine

namespace game {

/// The angler in the boat, one skeleton whose skin is the boat. Plays the cast, idle, haul
/// and cheer animations; the end of the cast starts the hook's descent; holds the looping
/// bubbling and reel sounds; throws the catch onto the boat at the end of the round; plays
/// the upgrade and gold-hook effects.
class Player : public GameStateControl, public GoldHookReceiver {
public:
    /// Animation names on the angler's skeleton.
    static constexpr const char* kIdle = "changtai";
    static constexpr const char* kCast = "xiagou";
    static constexpr const char* kHaul = "shougou";
    static constexpr const char* kCheer = "shengli";
    static constexpr const char* kGoldHook = "gouZiRongHe";
    /// Bone of the rod's hook point, and the root bone.
    static constexpr const char* kHookBone = "diaogou";
    static constexpr const char* kRootBone = "bone";
    /// Seconds into the haul at which the catch is thrown.
    static constexpr float kThrowDelay = 0.43f;
    /// Seconds from a gold hook being granted to its animation.
    static constexpr float kGoldHookDelay = 0.5f;

    /// The scene's angler, or nullptr.
    static Player* Instance() { return instance_.get(); }

    /// The angler and boat (on this object, taken when created).
    engine::Ref<engine::SkeletonAnimation> playerAni;
    /// The splash wave at the bow (scene value).
    engine::Ref<engine::SkeletonAnimation> wave;
    /// Bounces the boat on the trigger "upgrade" (scene value, optional).
    engine::Ref<engine::Animator> boatAnimator;
    /// Shown on the hook point after a gold hook was granted (scene value).
    engine::Ref<engine::GameObject> goldHookEffect;
    /// Template of the upgrade effect, placed where the effect appears (scene value); its
    /// copies come from the template registry under the template object's name.
    engine::Ref<engine::GameObject> levelUpEffectTemplate;
    /// The rod's hook point of the current skin; valid until the next ChangeMount.
    engine::Bone* hookBone = nullptr;
    /// The looping bubbling sound while the hook sinks, or nothing.
    engine::Ref<engine::AudioSource> goFishingAudioSource;
    /// The looping reel sound while the hook rises, or nothing.
    engine::Ref<engine::AudioSource> riseAudioSource;
    /// Seconds from the haul animation to the splash sound and wave (scene value).
    float delayWave = 1;

    /// Where the haul hangs: the rod's hook point in the world.
    engine::Vector3 HookPos() const;
    /// The boat's root bone in the world.
    engine::Vector3 RootPos() const;

    /// Puts the boat `mountId` on: its skin, a fresh skeleton, the hook bone re-read and the
    /// completion handlers attached again.
    void ChangeMount(int mountId);
    /// The upgrade effect where its template stands, and the boat's bounce.
    void PlayUpgradeEffect();
    /// Bounces the boat.
    void PlayBoatScale();
    /// Turns the hook gold (half a second later) with its glow following the hook point.
    void HookToGold() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Idle() override;
    void StartHook() override;
    void GoFishing() override;
    void Bottom() override;
    void Fishing() override {}
    void BossShow() override;
    void BossFight() override {}
    void BossHide() override {}
    void Rise() override;
    void Sum() override;
    void ResetState() override;
    void EnterCreazy() override {}
    void ExitCreazy() override {}

protected:
    static inline engine::Ref<Player> instance_;

private:
    void PlayIdle();
    void PlayStartHook();
    void PlayEnd();
    void PlayGetGoldFish();
    void PlayWave();
    void ThrowOutFish();
    void HookToGoldNow();
    void PlayAniCallback(const engine::TrackEntry& entry);
    void PlayWaveCallback(const engine::TrackEntry& entry);
    void StopLoop(engine::Ref<engine::AudioSource>& source);
    engine::Vector3 BoneOffset(const engine::Bone* bone) const;
    engine::Routine StartUp();
    // The wave is built once, so its handler is replaced rather than added again.
    int waveListenerId_ = 0;
    engine::Routine FollowGoldEffect();
};

} // namespace game
