/*
 * Plays a background fish's loop by hand while it is near the view and switches its object off
 * elsewhere. Init starts the check and runs the first step; after that a caller must keep calling
 * CheckStep, until clearing allowCheck makes it return false.
 */
#include "game/fish/CheckFish.h"

#include "engine/core/Time.h"
#include "engine/platform/Random.h"

namespace game {

void CheckFish::Init() {
    allowCheck = true;
    length = engine::Random::Range(0.0f, 0.8f);
    if (TriggerAnimator* a = ani.get()) a->SetEnabled(true);
    checking = true;
    CheckStep();
}

bool CheckFish::IsInView() const {
    const engine::Camera* cam = targetcCamera ? targetcCamera.get() : engine::Camera::main();
    if (!cam) return false;
    const engine::Vector3 p = transform()->position();
    const engine::Vector3 v = cam->WorldToViewportPoint(p);
    // A point behind the camera can still project into the viewport range, so the direction is
    // tested as well.
    const engine::Vector3 toPoint = (p - cam->transform()->position()).normalized();
    const bool ahead = engine::Vector3::Dot(cam->forward(), toPoint) > 0;
    // With an offset of 0.5, heights from -0.5 to 1.5 pass.
    return v.x >= 0 && v.x <= 1 && v.y >= -scenceOffset && v.y <= 1 + scenceOffset && ahead;
}

bool CheckFish::CheckStep() {
    if (!checking) return false;
    if (!allowCheck) {
        if (TriggerAnimator* a = ani.get()) a->SetEnabled(false);
        checking = false;
        return false;
    }
    if (IsInView()) {
        if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
        if (TriggerAnimator* a = ani.get()) a->Play("beijingyuAni", 0, length);
        // Advances only while in view, so a fish that comes back resumes where it stopped. At 0.1
        // per second, 0.8 reaches the end after 2 seconds.
        length += engine::Time::deltaTime * 0.1f;
        if (length >= 1) length = 0;
    } else if (gameObject()->activeSelf()) {
        gameObject()->SetActive(false);
    }
    return true;
}

} // namespace game
