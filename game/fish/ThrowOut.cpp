/*
 * Animates a thrown item from Init until it has fallen below endHeight. Init stores the arc and
 * draws the sideways speed and spin; before it, Update does nothing. Each frame then moves the
 * item, turns it about its target and tests the heights.
 */
#include "game/fish/ThrowOut.h"

#include "game/fish/Catchable.h"
#include "game/foundation/Utils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace game {

void ThrowOut::Init(engine::Transform* targetTransform, float verticalSpeed, float fallGravity,
                    float shrinkHeight, float stopHeight) {
    target = targetTransform;
    verSpeed = verticalSpeed;
    gravity = fallGravity;
    shrinkedHeight = shrinkHeight;
    endHeight = stopHeight;
    inited = true;
    horSpeed = static_cast<float>(Utils::Random(-2, 6));
    rotateSpeed = static_cast<float>(Utils::Random(-30, -20));
}

void ThrowOut::Update() {
    if (!inited || state != ThrowState::Up) return;
    const float dt = engine::Time::deltaTime;
    verSpeed -= gravity * dt;
    engine::Transform* self = transform();
    self->Translate({horSpeed * dt, verSpeed * dt, 0});

    // The spin is per frame, not per second: a stopped clock still turns the item.
    const engine::Vector3 pivot = target ? target->position() : self->position();
    const engine::Quaternion turn = engine::Quaternion::AngleAxis(rotateSpeed, {0, 0, 1});
    // The offset from the pivot turns too, so the item swings round its target; without a target
    // the offset is zero and it spins in place.
    self->SetPosition(pivot + turn * (self->position() - pivot));
    self->SetRotation(turn * self->rotation());

    // Heights passed while rising do not count: at speed 23 and gravity 20 the fall begins after
    // about 1.15 seconds.
    if (verSpeed >= 0) return;
    const float y = self->position().y;
    if (y < shrinkedHeight && !shrinked) {
        shrinked = true;
        if (Catchable* item = GetComponent<Catchable>()) item->Shrink();
    }
    if (y < endHeight) gameObject()->DestroyComponent(this);
}

} // namespace game
