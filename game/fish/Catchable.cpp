/*
 * Runs the caught state shared by everything the hook can carry. Catched sets the flag and starts
 * a rocking that first turns the object, then swings it back and forth. Each StepRock call
 * advances it by one frame, driven here by a routine, and Release ends it by clearing the flags.
 */
#include "game/fish/Catchable.h"

#include "game/foundation/Utils.h"

#include "engine/core/Time.h"
#include "engine/platform/Random.h"

#include <cmath>

namespace game {

void Catchable::Catched() {
    isCatched = true;
    Magnify();
    StartRock();
}

void Catchable::Magnify() {
    if (TriggerAnimator* ani = FishAni.get()) ani->SetTrigger("magnify");
}

void Catchable::Shrink() {
    if (TriggerAnimator* ani = FishAni.get()) ani->SetTrigger("shrink");
}

void Catchable::SetPos(engine::Vector3 pos) { transform()->SetPosition(pos); }

void Catchable::Release() {
    isCatched = false;
    // A routine still waiting for the end of the frame sees this at its next step and ends.
    rocking = false;
    gameObject()->SetActive(false);
    if (TriggerAnimator* ani = FishAni.get()) ani->ResetScale(defaultLocalScale);
}

void Catchable::StartRock() {
    BeginRock();
    if (StepRock()) rockRoutine = StartRoutine(RockCo());
}

engine::Routine Catchable::RockCo() {
    do {
        co_await engine::EndOfFrame{};
    } while (StepRock());
}

void Catchable::BeginRock() {
    const float current = transform()->localEulerAngles().z;
    float s = catchedRotateAngle - current;
    rockTurnDir = s > 0 ? 1.0f : -1.0f;
    // From 0 towards 45 the turn is 45 plus up to 30 extra degrees in the same direction.
    s += rockTurnDir * static_cast<float>(engine::Random::Range(0, 30));
    rockTarget = s;
    rockTurned = 0;
    rockTurning = true;
    rocking = true;
}

bool Catchable::StepRock() {
    if (!rocking) return false;
    const float dt = engine::Time::deltaTime;
    if (rockTurning) {
        if (std::fabs(rockTarget) >= std::fabs(rockTurned)) {
            const float step = rockTurnDir * 300.0f * dt;
            transform()->RotateZ(step);
            rockTurned += step;
            return true;
        }
        rockTurning = false;
        rockDir = static_cast<float>(Utils::RandomOne());
    }
    if (!isActiveAndEnabled() || !isCatched) {
        rocking = false;
        return false;
    }
    float z = transform()->localEulerAngles().z;
    // Brings 350 to -10, so the difference below is taken from a signed angle.
    if (z > 180) z -= 360;
    // With a caught angle of 45 and a swing of 30, the direction flips once z leaves 15 to 75.
    if (std::fabs(z - catchedRotateAngle) > catchedRockAngle) rockDir = -rockDir;
    transform()->RotateZ(100.0f * dt * rockDir);
    return true;
}

} // namespace game
