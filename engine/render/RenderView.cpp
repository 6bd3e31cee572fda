#include "engine/render/RenderView.h"

#include "engine/core/Transform.h"

namespace engine {

RenderView RenderView::Make(Vector3 position, Quaternion rotation, float orthographicSize, float screenWidth,
                            float screenHeight) {
    RenderView v;
    v.cameraPosition = position;
    v.rotation = rotation.normalized();
    v.inverseRotation = v.rotation.inverse();
    v.rotated = !(v.rotation.x == 0 && v.rotation.y == 0 && v.rotation.z == 0);
    v.screenWidth = screenWidth;
    v.screenHeight = screenHeight;
    v.pixelsPerUnit = orthographicSize > 0 ? screenHeight / (2 * orthographicSize) : 0;
    return v;
}

Vector3 RenderView::WorldToScreen(Vector3 world) const {
    Vector3 local = world - cameraPosition;
    if (rotated) local = inverseRotation * local;
    return {screenWidth * 0.5f + local.x * pixelsPerUnit, screenHeight * 0.5f + local.y * pixelsPerUnit,
            local.z};
}

Vector3 RenderView::ScreenToWorld(Vector3 screen) const {
    if (pixelsPerUnit == 0) return cameraPosition;
    Vector3 local{(screen.x - screenWidth * 0.5f) / pixelsPerUnit,
                  (screen.y - screenHeight * 0.5f) / pixelsPerUnit, screen.z};
    if (rotated) local = rotation * local;
    return cameraPosition + local;
}

Vector2 RenderView::WorldToScreenOffset(Vector3 worldOffset) const {
    if (rotated) worldOffset = inverseRotation * worldOffset;
    return {worldOffset.x * pixelsPerUnit, worldOffset.y * pixelsPerUnit};
}

namespace {
// A world matrix as three columns and a translation; composing these once per level is much
// cheaper than rotating three points through every parent.
struct Affine3 {
    Vector3 c0, c1, c2, t;

    Vector3 Linear(Vector3 v) const { return c0 * v.x + c1 * v.y + c2 * v.z; }
};

Affine3 LocalAffine(const Transform& tr) {
    const Quaternion q = tr.localRotation();
    const Vector3 s = tr.localScale();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    return {Vector3{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)} * s.x,
            Vector3{2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)} * s.y,
            Vector3{2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)} * s.z, tr.localPosition()};
}

Affine3 WorldAffine(const Transform& tr) {
    const Affine3 local = LocalAffine(tr);
    const Transform* up = tr.parent();
    if (!up) return local;
    const Affine3 p = WorldAffine(*up);
    return {p.Linear(local.c0), p.Linear(local.c1), p.Linear(local.c2), p.Linear(local.t) + p.t};
}
} // namespace

Affine2 RenderView::LocalToScreen(const Transform& transform) const {
    const Affine3 m = WorldAffine(transform);
    const Vector3 so = WorldToScreen(m.t);
    return {{so.x, so.y}, WorldToScreenOffset(m.c0), WorldToScreenOffset(m.c1)};
}

} // namespace engine
