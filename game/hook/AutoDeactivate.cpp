/*
 * Restarts a countdown on each activation and hides the object in the frame it reaches zero.
 */
#include "game/hook/AutoDeactivate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void AutoDeactivate::OnEnable() { left_ = seconds; }

void AutoDeactivate::Update() {
    left_ -= engine::Time::deltaTime;
    if (left_ <= 0) gameObject()->SetActive(false);
}

} // namespace game
