#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutInputsSeen.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Compares two objects by their place in a depth-first walk of the hierarchy.
bool BeforeInHierarchy(const GameObject* a, const GameObject* b) {
    const GameObject* pathA[32];
    const GameObject* pathB[32];
    int na = 0, nb = 0;
    for (const GameObject* o = a; o && na < 32; o = o->parentObject()) pathA[na++] = o;
    for (const GameObject* o = b; o && nb < 32; o = o->parentObject()) pathB[nb++] = o;
    int i = na - 1, j = nb - 1;
    while (i >= 0 && j >= 0 && pathA[i] == pathB[j]) {
        --i;
        --j;
    }
    if (i < 0) return j >= 0; // a is an ancestor of b
    if (j < 0) return false;
    return pathA[i]->SiblingIndex() < pathB[j]->SiblingIndex();
}
} // namespace

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1;
    if (scaleMode == ScaleMode::ConstantPixelSize) return constantScaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Asked many times a frame; the answer changes only with the screen or the settings.
    ScaleInputs now{Screen::width, Screen::height, referenceResolution, matchWidthOrHeight};
    if (now == scaleInputs_) return scale_;
    float logW = std::log2(static_cast<float>(Screen::width) / referenceResolution.x);
    float logH = std::log2(static_cast<float>(Screen::height) / referenceResolution.y);
    float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    scaleInputs_ = now;
    scale_ = std::exp2(logW + (logH - logW) * t);
    return scale_;
}

Vector2 Canvas::canvasSize() const {
    if (renderMode == RenderMode::WorldSpace) return const_cast<Canvas*>(this)->rectTransform()->sizeDelta;
    float s = scaleFactor();
    return {static_cast<float>(Screen::width) / s, static_cast<float>(Screen::height) / s};
}

bool Canvas::isNested() const {
    // The parents (hierarchy), their RectTransforms and the canvases kept on them (structure),
    // a canvas found on a parent without one (made or marked for destruction: activity).
    const uint64_t structure = RectTransform::LayoutStructureVersion();
    const uint64_t activity = Component::activityChanges();
    if (nestedStructure_ == structure && nestedActivity_ == activity) return nested_;
    bool nested = false;
    for (GameObject* p = gameObject()->parentObject(); p && !nested; p = p->parentObject()) {
        RectTransform* rt = RectTransform::Get(p);
        nested = rt ? rt->ownCanvas() != nullptr : p->GetComponent<Canvas>() != nullptr;
    }
    nested_ = nested;
    nestedStructure_ = structure;
    nestedActivity_ = activity;
    return nested;
}

void Canvas::RefreshSize() {
    if (!drivesOwnRect()) return;
    if (LayoutInputsSeen::recording()) LayoutInputsSeen::SawCanvas(*this);
    RectTransform* rt = rectTransform();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = Vector2{};
    // canvasSize() of an overlay canvas, with the scale asked once.
    const float s = scaleFactor();
    rt->sizeDelta = {static_cast<float>(Screen::width) / s, static_cast<float>(Screen::height) / s};
    Transform* t = transform();
    t->SetLocalPosition({Screen::width * 0.5f, Screen::height * 0.5f, 0});
    Quaternion q = t->localRotation();
    if (q.x != 0 || q.y != 0 || q.z != 0) t->SetLocalRotation(Quaternion::identity());
    t->SetLocalScale({s, s, 1});
}

UiMatrix Canvas::RootMatrix() const {
    if (drivesOwnRect()) const_cast<Canvas*>(this)->RefreshSize();
    return RootMatrixAfterLayout();
}

UiMatrix Canvas::RootMatrixAfterLayout() const {
    const RectTransform* rt = const_cast<Canvas*>(this)->rectTransform();
    if (drivesOwnRect()) {
        float s = scaleFactor();
        return UiMatrix::Translate({Screen::width * 0.5f, Screen::height * 0.5f}) * UiMatrix::Scale({s, s});
    }
    if (!isNested()) {
        // A world-space canvas hangs in the world by its Transform.
        const Transform* t = transform();
        Vector3 o = t->position();
        Vector3 ax = t->TransformPoint({1, 0, 0}) - o;
        Vector3 ay = t->TransformPoint({0, 1, 0}) - o;
        return worldToScreen_ * UiMatrix{ax.x, ay.x, ax.y, ay.y, o.x, o.y};
    }
    // A nested canvas that sorts on its own keeps its place inside its parent.
    const RectTransform* up = rt->parentRect();
    return up ? up->ScreenMatrix() * rt->LocalMatrix() : rt->LocalMatrix();
}

void Canvas::TakeWorldToScreenFromMainCamera() {
    Camera* camera = Camera::main();
    if (!camera) return;
    RenderView view = camera->View();
    Vector3 o = view.WorldToScreen({0, 0, 0});
    Vector3 x = view.WorldToScreen({1, 0, 0});
    Vector3 y = view.WorldToScreen({0, 1, 0});
    worldToScreen_ = {x.x - o.x, y.x - o.x, x.y - o.y, y.y - o.y, o.x, o.y};
}

void Canvas::RootCanvasesInOrder(const Scene& scene, std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : enabled_) {
        if (c->scene_ == &scene && c->isRootCanvas()) out.push_back(c);
    }
    auto before = [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return BeforeInHierarchy(a->gameObject(), b->gameObject());
    };
    // Insertion sort: a handful of canvases, and no scratch memory per frame.
    for (std::size_t i = 1; i < out.size(); ++i) {
        Canvas* c = out[i];
        std::size_t j = i;
        for (; j > 0 && before(c, out[j - 1]); --j) out[j] = out[j - 1];
        out[j] = c;
    }
}

void Canvas::OnEnable() {
    // The size follows at the first layout: a canvas turned world-space right after it was
    // added keeps the Transform its builder gave it.
    scene_ = &gameObject()->scene();
    if (std::find(enabled_.begin(), enabled_.end(), this) == enabled_.end()) enabled_.push_back(this);
}

void Canvas::OnDisable() { std::erase(enabled_, this); }

} // namespace engine
