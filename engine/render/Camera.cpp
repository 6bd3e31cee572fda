/*
 * Converts points between world, screen and viewport space and picks the main camera, keeping both
 * results until their inputs change. The conversions to and from world space go through View,
 * which rebuilds the projection only when the transform, size or screen differs from the last
 * build. The camera list and change counter are shared by all cameras, and main scans that list
 * only when one of its recorded inputs no longer matches.
 */
#include "engine/render/Camera.h"

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Camera*>& AllCameras() {
    // Never destroyed: a component that outlives static destruction at exit can still leave it.
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}
uint64_t gNextCameraIndex = 0;
} // namespace

Camera::Camera() : creationIndex_(gNextCameraIndex++) {
    AllCameras().push_back(this);
    ++gCameraChanges;
}

Camera::~Camera() {
    std::erase(AllCameras(), this);
    // Also makes main() drop its kept pointer, which may be this camera.
    ++gCameraChanges;
}

float Camera::aspect() const {
    return Screen::height > 0 ? static_cast<float>(Screen::width) / Screen::height : 1;
}
int Camera::pixelWidth() const { return Screen::width; }
int Camera::pixelHeight() const { return Screen::height; }
float Camera::pixelsPerUnit() const {
    // A size of 5 on a screen 1000 pixels high gives 1000 / 10 = 100; a size of zero or less gives
    // 0 instead of a division by zero.
    return orthographicSize > 0 ? Screen::height / (2 * orthographicSize) : 0;
}

Vector3 Camera::forward() const {
    // Called for its side effect: it brings `forward_` up to date with the transform.
    View();
    return forward_;
}

const RenderView& Camera::View() const {
    const Transform* t = transform();
    // `viewKept_` covers the first call, when the recorded values are only defaults. The returned
    // reference is to the member, so a later rebuild changes what earlier callers hold.
    if (viewKept_ && viewVersion_ == t->worldVersion() && viewSize_ == orthographicSize &&
        viewWidth_ == Screen::width && viewHeight_ == Screen::height)
        return view_;
    view_ = RenderView::Make(t->position(), t->rotation(), orthographicSize,
                             static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    forward_ = t->TransformDirection({0, 0, 1});
    viewKept_ = true;
    viewVersion_ = t->worldVersion();
    viewSize_ = orthographicSize;
    viewWidth_ = Screen::width;
    viewHeight_ = Screen::height;
    return view_;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return View().WorldToScreen(world); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return View().ScreenToWorld(screen); }

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    // A screen without size divides by 1, which keeps the result finite. On a width of 1920, x =
    // 480 becomes 0.25; z passes through unchanged.
    const float w = Screen::width > 0 ? static_cast<float>(Screen::width) : 1;
    const float h = Screen::height > 0 ? static_cast<float>(Screen::height) : 1;
    return {screen.x / w, screen.y / h, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * Screen::width, viewport.y * Screen::height, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

bool Camera::IsMainTagged() const {
    const GameObject* object = gameObject();
    // The tag version moves for a tag set on any object, so the object is compared too, for a
    // camera whose object differs from the last one checked. The starting values, no object and
    // not tagged, already agree, so no separate flag is needed.
    if (object != taggedObject_ || taggedVersion_ != GameObject::tagVersion()) {
        tagged_ = object && object->CompareTag("MainCamera");
        taggedObject_ = object;
        taggedVersion_ = GameObject::tagVersion();
    }
    return tagged_;
}

Camera* Camera::main() {
    // The last answer and what it was worked out from.
    static Camera* kept = nullptr;
    static const Scene* keptScene = nullptr;
    static uint64_t keptCameras = 0;
    static uint64_t keptTags = 0;
    static uint64_t keptActivity = 0;
    static bool held = false;
    Scene* active = Scene::Active();
    // `held` is separate from `kept` because nullptr is a valid answer to keep: without a main
    // camera, repeated calls still skip the scan.
    if (held && keptScene == active && keptCameras == gCameraChanges && keptTags == GameObject::tagVersion() &&
        keptActivity == Component::activityChanges())
        return kept;
    Camera* best = nullptr;
    for (Camera* c : AllCameras()) {
        if (!c->isActiveAndEnabled() || !c->IsMainTagged()) continue;
        // With no active scene, cameras of every scene compete.
        if (active && &c->gameObject()->scene() != active) continue;
        // Depth -1 beats depth 0; at equal depth, the camera with creation index 3 beats the one
        // with 5, whatever their order in the list.
        if (!best || c->depth < best->depth ||
            (c->depth == best->depth && c->creationIndex_ < best->creationIndex_)) {
            best = c;
        }
    }
    kept = best;
    keptScene = active;
    keptCameras = gCameraChanges;
    keptTags = GameObject::tagVersion();
    keptActivity = Component::activityChanges();
    held = true;
    return best;
}

} // namespace engine
