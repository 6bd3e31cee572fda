/*
 * Turns an object by a small local z rotation per frame, scaled by deltaTime so the frame rate
 * doesn't alter the speed.
 */
#include "game/hook/effectrotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace game {

void effectrotate::Update() {
    engine::Transform* self = transform();
    self->SetLocalRotation(
        self->localRotation() *
        engine::Quaternion::AngleAxis(static_cast<float>(Speed) * engine::Time::deltaTime, {0, 0, 1}));
}

} // namespace game
