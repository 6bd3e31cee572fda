/*
 * Small helpers for transforms and animators that accept null pointers. The pointer forms of SetX
 * and SetY check for null and hand over to the reference forms, which read the whole world
 * position, change one coordinate and write it back.
 */
#include "game/foundation/Extensions.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"

namespace game {

void SetX(engine::Transform* transform, float x) {
    if (transform) SetX(*transform, x);
}

void SetX(engine::Transform& transform, float x) {
    engine::Vector3 p = transform.position();
    p.x = x;
    transform.SetPosition(p);
}

void SetY(engine::Transform* transform, float y) {
    if (transform) SetY(*transform, y);
}

void SetY(engine::Transform& transform, float y) {
    engine::Vector3 p = transform.position();
    p.y = y;
    transform.SetPosition(p);
}

void ResetParent(engine::Transform* child, engine::Transform* parent) {
    if (!child) return;
    child->SetParent(parent, false);
    // Local values are set after reparenting, so they are relative to the new parent.
    child->SetLocalPosition(engine::Vector3::zero());
    child->SetLocalScale(engine::Vector3::one());
    child->SetLocalRotation(engine::Quaternion::identity());
}

float CurAnimationClipLength(const engine::Animator* animator) {
    return animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
}

} // namespace game
