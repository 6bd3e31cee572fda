#pragma once

#include "game/core/GameStateControl.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace game {

/// The main camera's part in the cast: follows the hook vertically from GoFishing to Sum,
/// shifts its framing during a boss fight and shakes on every tap on the boss.
class HookCamera : public GameStateControl {
public:
    /// The scene's camera, stored when it is created; nullptr without one.
    static HookCamera* Instance() { return instance_.get(); }

    /// Plays the shake; optional (scene value). Receives the trigger "shake".
    engine::Ref<engine::Animator> aniBossShake;
    /// The hook, found once before the first frame.
    engine::Transform* targetTr = nullptr;
    /// Camera position when the cast began; restored at Sum.
    engine::Vector3 originPos{};
    /// Vertical offset of the camera from the hook while following.
    float offsetPosY = 0;
    /// Following is on.
    bool canFollow = false;
    /// Added to the camera-to-hook distance when following starts (scene value).
    float beginOffsetY = -3;
    /// Size of the boss-fight framing shift (scene value).
    float diffOffsetPosY = 3;

    /// Shakes the view (each tap on the boss); nothing without an animator.
    void Shake();

    void Awake() override;
    /// Shakes the view at every vibration the host shows on the screen, while enabled.
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    /// Follows the hook after all frame updates, so it sees the hook of this frame.
    void LateUpdate() override;

    void Idle() override {}
    void StartHook() override {}
    void GoFishing() override;
    void Bottom() override {}
    void Fishing() override {}
    void BossShow() override {}
    void BossFight() override;
    void BossHide() override;
    void Rise() override {}
    void Sum() override;
    void ResetState() override {}
    void EnterCreazy() override {}
    void ExitCreazy() override {}

private:
    engine::Routine FramingIn();
    engine::Routine FramingOut();
    engine::Transform* Target();

    /// The id of this camera's `HostVibration` listener; 0 while it listens to none.
    int vibrationListener_ = 0;

    static inline engine::Ref<HookCamera> instance_;
};

} // namespace game
