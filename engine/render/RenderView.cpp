/*
 * Maps between world and screen by shifting to the camera, undoing its rotation and scaling about
 * the screen centre. Make derives the scale and both rotations once, and the conversions rely on
 * those staying consistent.
 */
#include "engine/render/RenderView.h"

#include "engine/core/Transform.h"

namespace engine {

RenderView RenderView::Make(Vector3 position, Quaternion rotation, float orthographicSize, float screenWidth,
                            float screenHeight) {
    RenderView v;
    v.cameraPosition = position;
    v.rotation = rotation.normalized();
    v.inverseRotation = v.rotation.inverse();
    // After normalizing, a zero vector part means no turn, so the conversions can skip the
    // quaternion product.
    v.rotated = !(v.rotation.x == 0 && v.rotation.y == 0 && v.rotation.z == 0);
    v.screenWidth = screenWidth;
    v.screenHeight = screenHeight;
    // A height of 1920 with size 12 gives 80. Size zero or below gives 0, which puts every point
    // at the screen centre.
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
    // A zero scale cannot be inverted; returning here avoids dividing by it.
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

Affine2 RenderView::LocalToScreen(const Transform& transform) const {
    // The matrix columns c0 and c1 are the local x and y axes in world space, so they convert as
    // offsets, without the camera position.
    const Affine3& m = transform.localToWorld();
    const Vector3 so = WorldToScreen(m.t);
    return {{so.x, so.y}, WorldToScreenOffset(m.c0), WorldToScreenOffset(m.c1)};
}

} // namespace engine
