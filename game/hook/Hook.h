#pragma once

#include "game/core/GameStateControl.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class ParticleEmitter;
struct Sprite;
class SpriteRenderer;
} // namespace engine

namespace game {

/// The hook through one cast: sinks to the line's end, waits at the bottom, climbs slowly
/// while fish are caught, centres itself when a boss comes and reels back fast to where it
/// started. While it is in the water the player steers it sideways with a finger. Fires the
/// transitions Bottom, Fishing (after the bottom wait), ExitCreazy, Rise and Sum. A frenzy begun
/// at the bottom ends the wait without Fishing: the hook climbs inside it.
///
/// Every motion runs at the end of the frame by the frame's scaled time step, so a time
/// scale of 0 freezes it.
class Hook : public GameStateControl {
public:
    /// The hook's own transform, stored when the hook object is created (nullptr before and
    /// after); read by the fish, the camera, bosses and the catch handler.
    static inline engine::Transform* HookTransform = nullptr;

    /// World position when the current cast began (the resting point the rise returns to).
    engine::Vector3 originPos{};
    /// The sinking effect's emission has been switched off in this cast.
    bool closedEmission = false;
    /// The hook has reached the bottom and not begun its climb yet.
    bool waitingAtBottom = false;
    /// A steering drag is in progress.
    bool isMouseDown = false;
    /// World position of the pointer at the previous steering step.
    engine::Vector3 lastMousePos{};

    /// Bubbles trailing the hook while it sinks (scene value).
    engine::Ref<engine::ParticleEmitter> dropEffect;
    /// Shown during the cast, hidden at Sum (scene value).
    engine::Ref<engine::GameObject> hookMask;
    /// Draws the hook (scene value).
    engine::Ref<engine::SpriteRenderer> hookRender;
    /// The normal and the gold hook (scene values; they live for the run).
    const engine::Sprite* hookNormal = nullptr;
    const engine::Sprite* hookGold = nullptr;

    void Awake() override;
    void OnDestroy() override;
    /// Steering.
    void Update() override;

    void Idle() override;
    void StartHook() override {}
    void GoFishing() override;
    void Bottom() override;
    void Fishing() override;
    void BossShow() override;
    // The boss carries the hook during the fight.
    void BossFight() override {}
    void BossHide() override {}
    void Rise() override;
    void Sum() override;
    void ResetState() override {}
    /// Begun at the bottom, the frenzy starts the climb; later it does not change the motion.
    void EnterCreazy() override;
    void ExitCreazy() override {}

private:
    engine::Routine Descent();
    engine::Routine BottomWait();
    engine::Routine CatchingClimb();
    engine::Routine Centring();
    engine::Routine RiseUp();

    void MoveY(float dy);
    void Steer();
};

} // namespace game
