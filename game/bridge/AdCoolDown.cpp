/*
 * Takes the frame's game time off the countdown while it is positive, so the last step may land
 * just below zero.
 */
#include "game/bridge/AdCoolDown.h"

#include "engine/core/Time.h"

namespace game {

void AdCoolDown::Update() {
    if (remaining > 0) remaining -= engine::Time::deltaTime;
}

} // namespace game
