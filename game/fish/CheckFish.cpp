/*
 * Tests a background fish against the camera and drives its loop by hand. Init picks the starting
 * pose and takes the first CheckStep; later steps ask IsInView, which hands back its last answer
 * while Unchanged finds every recorded input equal. In view, the fish is switched on and its
 * animation set to the position in length; out of view, its object is switched off.
 */
#include "game/fish/CheckFish.h"

#include "engine/core/Screen.h"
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

bool CheckFish::Unchanged(const engine::Camera& cam) const {
    // A transform's world version moves on with every change of it or of a parent once its
    // place has been read, and both places are read below each time the answer is worked out.
    return viewKept_ && viewCamera_ == cam.instanceId() && cameraVersion_ == cam.transform()->worldVersion() &&
           ownVersion_ == transform()->worldVersion() && cameraSize_ == cam.orthographicSize &&
           viewOffset_ == scenceOffset && screenWidth_ == engine::Screen::width &&
           screenHeight_ == engine::Screen::height;
}

bool CheckFish::IsInView(const engine::Camera* mainCamera) const {
    const engine::Camera* cam = targetcCamera.value() ? targetcCamera.value().get() : mainCamera;
    if (!cam) return false;
    if (Unchanged(*cam)) return inView_;
    const engine::Vector3 p = transform()->position();
    const engine::Vector3 v = cam->WorldToViewportPoint(p);
    const engine::Vector3 toPoint = (p - cam->transform()->position()).normalized();
    // A point behind the camera can also project into the 0 to 1 range, so the fish must lie on
    // the forward side too.
    const bool ahead = engine::Vector3::Dot(cam->forward(), toPoint) > 0;
    // With a scenceOffset of 0.5, viewport heights from -0.5 to 1.5 pass, while x gets no margin.
    inView_ = v.x >= 0 && v.x <= 1 && v.y >= -scenceOffset && v.y <= 1 + scenceOffset && ahead;
    viewKept_ = true;
    viewCamera_ = cam->instanceId();
    cameraVersion_ = cam->transform()->worldVersion();
    ownVersion_ = transform()->worldVersion();
    cameraSize_ = cam->orthographicSize;
    viewOffset_ = scenceOffset;
    screenWidth_ = engine::Screen::width;
    screenHeight_ = engine::Screen::height;
    return inView_;
}

bool CheckFish::CheckStep(const engine::Camera* mainCamera) {
    if (!checking) return false;
    if (!allowCheck) {
        if (TriggerAnimator* a = ani.get()) a->SetEnabled(false);
        checking = false;
        return false;
    }
    if (IsInView(mainCamera)) {
        if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
        if (TriggerAnimator* a = ani.get()) a->Play("beijingyuAni", 0, length);
        // A tenth per second makes the loop ten seconds long; out of view length stands still, so
        // the fish resumes at the pose it left.
        length += engine::Time::deltaTime * 0.1f;
        if (length >= 1) length = 0;
    } else if (gameObject()->activeSelf()) {
        gameObject()->SetActive(false);
    }
    return true;
}

} // namespace game
