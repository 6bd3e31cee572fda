#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleEmitter.h"

#include <string>
#include <vector>

namespace game {

class BottleItem;

/// The hook's trigger area: decides what the hook takes when it first meets a fish or a
/// bottle. Fish are taken at the bottom and on the way up up to the line's capacity, and
/// without limit in the frenzy; each catch vibrates, sounds, shows the fish's value, splashes,
/// refreshes the counter and may start the frenzy. Rides on the hook's transform.
class HookCollider : public OptimizedComponent {
public:
    static HookCollider* Instance() { return instance_.get(); }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    /// A bottle has come within reach; taken only while fishing or in the frenzy.
    void OnBottleEnter(BottleItem* bottleItem);
    /// Plays a splash at `pos`: a finished copy of the effect is reused, else a new one is made.
    void PlayCathEffect(engine::Vector3 pos);

    /// Template of the splash played at every catch.
    std::string catchEffect = "CatchEffect";
    /// Splashes are parented to `effectParent` and so move with it.
    bool effectFollow = false;
    engine::Ref<engine::GameObject> effectParent;
    /// Seconds after which a splash copy is free for the next catch.
    float effectSeconds = 1;
    /// Splash copies made so far and when each last started (scaled time).
    struct Effect {
        engine::Ref<engine::ParticleEmitter> emitter;
        double startTime = 0;
    };
    std::vector<Effect> effects;

private:
    void AttachToHook();
    void TakeFish(engine::GameObject* holder, engine::Collider2D* other);

    static inline engine::Ref<HookCollider> instance_;
};

} // namespace game
