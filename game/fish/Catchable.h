#pragma once

#include "game/fish/TriggerAnimator.h"
#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace game {

/// Base of everything the hook can carry (fish, the bottle, a boss): knows whether it is
/// caught, turns to its caught angle and rocks on the hook.
class Catchable : public OptimizedComponent {
public:
    /// Takes the object: sets isCatched, magnifies it and starts the rocking.
    virtual void Catched();
    /// Fires "magnify" on FishAni when there is one.
    virtual void Magnify();
    /// Fires "shrink" on FishAni when there is one (the haul is lost or lands on the boat).
    virtual void Shrink();
    /// Moves the object to a world position (the haul does this every frame).
    virtual void SetPos(engine::Vector3 pos);
    /// Lets go: clears isCatched, deactivates the object, restores FishAni's scale.
    virtual void Release();
    /// The drawn body: what the throw onto the boat animates.
    virtual engine::Transform* FishTransform() const { return transform(); }

    /// One step of the rocking on the hook; false once it has stopped. Bosses and bottles
    /// step it from their own routine, fish from the factory's end-of-frame pass.
    bool StepRock();
    /// The rocking is running.
    bool IsRocking() const { return rocking; }

    /// The animation controller whose transform's local scale is the display scale; may be none.
    engine::Ref<TriggerAnimator> FishAni;
    /// True from the moment the hook takes the object until it is released.
    bool isCatched = false;
    /// The one-time measurement has been done.
    bool inited = false;
    /// Drawing order before the object was first caught.
    int defaultSortingOrder = 0;
    /// FishAni's local scale as first seen.
    engine::Vector3 defaultLocalScale{1, 1, 1};
    /// Half the object's width, metres.
    float extentX = 0;
    /// Angle about the view axis the object turns to when caught, degrees.
    float catchedRotateAngle = 0;
    /// Half-width of the rocking swing around that angle, degrees.
    float catchedRockAngle = 0;

protected:
    /// Starts the rocking; its first step runs now. Fish override it to be stepped by
    /// their factory instead of a routine of their own.
    virtual void StartRock();
    /// Sets up the turn towards the caught angle.
    void BeginRock();
    /// Rocking state: turning, then swinging.
    bool rocking = false;

private:
    engine::Routine RockCo();

    bool rockTurning = false;
    float rockTarget = 0;
    float rockTurnDir = 1;
    float rockTurned = 0;
    float rockDir = 1;
    engine::RoutineHandle rockRoutine;
};

} // namespace game
