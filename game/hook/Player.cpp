/*
 * Drives the angler's skeleton, sounds and effects from the state callbacks, and lets finished
 * animations push the game on. ChangeMount attaches the completion handler, so it has to run
 * before a cast can lead anywhere: StartHook plays the cast, and its completion asks MainControl
 * for GoFishing. At Sum the haul animation plays, timed calls throw the fish and raise the wave,
 * and the haul's completion leads to the cheer or to idle. Looping sounds are held in two
 * references so that a later state can stop them.
 */
#include "game/hook/Player.h"

#include "game/audio/SoundController.h"
#include "game/bridge/UtilsAndroid.h"
#include "game/core/Haul.h"
#include "game/core/MainControl.h"
#include "game/data/GameData.h"
#include "game/data/PlayerData.h"
#include "game/foundation/Dbg.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

#include <string>

namespace game {

namespace {

SoundController* Sound() { return SoundController::Instance(); }

} // namespace

void Player::Awake() {
    instance_ = this;
    GoldHookReceiver::Register(this, this);
    playerAni = GetComponent<engine::SkeletonAnimation>();
    if (engine::SkeletonAnimation* ani = playerAni.get(); ani && ani->valid())
        hookBone = ani->FindBone(kHookBone);
}

void Player::OnDestroy() {
    // An older angler destroyed after a newer one has taken over must not clear the newer one's
    // instance.
    if (instance_.get() == this) {
        instance_.reset();
        GoldHookReceiver::Unregister(this);
    }
}

void Player::Start() { StartRoutine(StartUp()); }

engine::Routine Player::StartUp() {
    co_await engine::EndOfFrame{};
    ChangeMount(PlayerData::CurMountId());
}

// Scales the bone's skeleton coordinates to world size: a bone at x 2 under a scale of 0.5 lies 1
// to the right. The object's rotation is not applied. A null bone gives a zero offset, so HookPos
// and RootPos then fall back to the object's own position.
engine::Vector3 Player::BoneOffset(const engine::Bone* bone) const {
    const engine::Vector3 scale = transform()->lossyScale();
    if (!bone) return {};
    return {bone->worldX * scale.x, bone->worldY * scale.y, 0};
}

engine::Vector3 Player::HookPos() const { return transform()->position() + BoneOffset(hookBone); }

engine::Vector3 Player::RootPos() const {
    engine::SkeletonAnimation* ani = playerAni.get();
    const engine::Bone* root = (ani && ani->valid()) ? ani->FindBone(kRootBone) : nullptr;
    return transform()->position() + BoneOffset(root);
}

void Player::ChangeMount(int mountId) {
    engine::SkeletonAnimation* ani = playerAni.get();
    const BoatInfo* boat = GameData::BoatInfoDic().Find(mountId);
    if (!ani || !boat) {
        Dbg::LogError("Player.ChangeMount: no boat " + std::to_string(mountId));
        return;
    }
    // The skin name has to be set before Initialize, which builds the skeleton from it. The
    // rebuild makes the earlier bone pointer stale and starts with a fresh animation state, so the
    // bone lookup and the handler must follow it. An unknown id returns above and leaves the
    // current boat as it was.
    ani->initialSkinName = boat->skinName;
    ani->Initialize(true);
    if (!ani->valid()) return;
    hookBone = ani->FindBone(kHookBone);
    ani->animationState().AddCompleteListener([this](const engine::TrackEntry& e) { PlayAniCallback(e); });
    if (engine::SkeletonAnimation* w = wave.get(); w && w->valid()) {
        if (waveListenerId_ != 0) w->animationState().RemoveCompleteListener(waveListenerId_);
        waveListenerId_ = w->animationState().AddCompleteListener(
            [this](const engine::TrackEntry& e) { PlayWaveCallback(e); });
    }
}

void Player::PlayIdle() {
    if (engine::SkeletonAnimation* ani = playerAni.get()) ani->SetAnimation(0, kIdle, true);
}

void Player::PlayStartHook() {
    if (engine::SkeletonAnimation* ani = playerAni.get()) ani->SetAnimation(0, kCast, false);
    if (SoundController* sound = Sound()) sound->PlaySoundDelay(SoundType::Wipe, 0.5f, 1);
}

void Player::PlayGetGoldFish() {
    if (engine::SkeletonAnimation* ani = playerAni.get()) ani->SetAnimation(0, kCheer, false);
    if (SoundController* sound = Sound()) sound->PlaySound(SoundType::PlayerCheers, false, 1);
}

// The delays all count from the start of the haul animation. With delayWave at 1, the fish are
// thrown at 0.43 s, and the splash sound and the wave come together at 1 s.
void Player::PlayEnd() {
    if (engine::SkeletonAnimation* ani = playerAni.get()) ani->SetAnimation(0, kHaul, false);
    if (SoundController* sound = Sound()) sound->PlaySoundDelay(SoundType::Splash, delayWave, 1);
    Invoke(&Player::ThrowOutFish, kThrowDelay);
    Invoke(&Player::PlayWave, delayWave);
}

void Player::ThrowOutFish() {
    if (Haul* haul = Haul::Current()) haul->ThrowOutAllFishes();
    UtilsAndroid::Vibrator(0, GameData::GameConfig().clearFishesVibratorSeconds,
                           UtilsAndroid::IosType::SMSReceived_Vibrate);
}

void Player::PlayWave() {
    if (engine::SkeletonAnimation* w = wave.get()) w->SetAnimation(0, "animation", false);
}

void Player::PlayWaveCallback(const engine::TrackEntry&) {
    if (engine::SkeletonAnimation* w = wave.get()) w->ClearTracks();
}

// Picks the next step by the name of the animation that has completed. Names without a branch,
// such as the looping idle and the gold hook animation, need no follow-up and fall through.
void Player::PlayAniCallback(const engine::TrackEntry& entry) {
    const std::string& name = entry.name();
    if (name == kCast) {
        if (SoundController* sound = Sound()) sound->PlaySound(SoundType::InWater, false, 1);
        // The state can have moved on while the cast was playing; the check keeps a late
        // completion from starting a descent then.
        if (MainControl::Instance().gameState() == GameState::StartHook) MainControl::Instance().GoFishing();
        if (SoundController* sound = Sound()) sound->PlaySound(SoundType::Bubbling, false, 1);
    } else if (name == kHaul) {
        Haul* haul = Haul::Current();
        if (haul && haul->IsCatchedGoldFish()) {
            PlayGetGoldFish();
        } else {
            PlayIdle();
        }
    } else if (name == kCheer) {
        PlayIdle();
    }
}

void Player::StopLoop(engine::Ref<engine::AudioSource>& source) {
    if (engine::AudioSource* live = source.get()) {
        if (SoundController* sound = Sound()) sound->StopAudioSource(live);
    }
    // Reset even when the source is already gone or there is no sound controller, so the caller is
    // left with an empty reference.
    source.reset();
}

void Player::Idle() { PlayIdle(); }

void Player::StartHook() { PlayStartHook(); }

void Player::GoFishing() {
    SoundController* sound = Sound();
    goFishingAudioSource = sound ? sound->PlaySound(SoundType::Bubbling, true, 1) : nullptr;
}

void Player::Bottom() { StopLoop(goFishingAudioSource); }

void Player::BossShow() { StopLoop(riseAudioSource); }

void Player::Rise() {
    // The assignment below replaces the only reference kept here, so a reel loop still playing
    // must be stopped first or it could no longer be stopped from this class.
    StopLoop(riseAudioSource);
    SoundController* sound = Sound();
    riseAudioSource = sound ? sound->PlaySound(SoundType::Reel, true, 1) : nullptr;
}

void Player::Sum() {
    StopLoop(riseAudioSource);
    PlayEnd();
}

void Player::ResetState() {
    if (engine::SkeletonAnimation* ani = playerAni.get()) ani->ClearTrack(1);
}

void Player::HookToGold() { Invoke(&Player::HookToGoldNow, kGoldHookDelay); }

void Player::HookToGoldNow() {
    // Track 1 plays over the body animation on track 0, so the cast or idle goes on underneath.
    // ResetState clears only this track.
    if (engine::SkeletonAnimation* ani = playerAni.get()) ani->SetAnimation(1, kGoldHook, false);
    StartRoutine(FollowGoldEffect());
}

engine::Routine Player::FollowGoldEffect() {
    engine::GameObject* effect = goldHookEffect.get();
    if (!effect) co_return;
    effect->SetActive(true);
    // Checked anew after every wait, because the effect may be destroyed or switched off between
    // frames. Nothing in this routine switches it off, so it follows the hook point until
    // something else does.
    while (goldHookEffect && goldHookEffect->activeSelf()) {
        goldHookEffect->transform().SetPosition(HookPos());
        co_await engine::EndOfFrame{};
    }
}

void Player::PlayUpgradeEffect() {
    if (engine::GameObject* tmpl = levelUpEffectTemplate.get()) {
        engine::Transform* parent = tmpl->transform().parent();
        // If no copy can be made the effect is skipped, and the boat still bounces.
        if (engine::GameObject* copy = engine::Templates::Instantiate(tmpl->name(), parent)) {
            copy->transform().SetPosition(tmpl->transform().position());
            copy->SetActive(true);
        }
    }
    PlayBoatScale();
}

void Player::PlayBoatScale() {
    if (engine::Animator* animator = boatAnimator.get()) animator->SetTrigger("upgrade");
}

} // namespace game
