#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Rect.h"

namespace engine {

class Transform;

/// A 2D affine map: a point `p` goes to origin + axisX·p.x + axisY·p.y.
struct Affine2 {
    Vector2 origin{};
    Vector2 axisX{1, 0};
    Vector2 axisY{0, 1};

    constexpr Vector2 Apply(Vector2 p) const { return origin + axisX * p.x + axisY * p.y; }
};

/// An orthographic camera's projection taken once per frame: world metres to screen pixels
/// (origin bottom left, y up) and back. z of a screen point is the distance along the
/// camera's forward axis. Cheap to copy; it does not follow the camera after it was taken.
struct RenderView {
    Vector3 cameraPosition{};
    /// The camera's world rotation, and its inverse (world to camera space).
    Quaternion rotation{};
    Quaternion inverseRotation{};
    bool rotated = false;
    /// Screen pixels per world unit: screen height / (2 · orthographic size).
    float pixelsPerUnit = 80;
    float screenWidth = 1080;
    float screenHeight = 1920;

    /// A view from a camera placed at `position` with `rotation`, showing `orthographicSize`
    /// world units above and below its centre on a screen of the given size.
    static RenderView Make(Vector3 position, Quaternion rotation, float orthographicSize, float screenWidth,
                           float screenHeight);

    Vector3 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector3 screen) const;
    /// A world direction (or offset) as a screen offset in pixels.
    Vector2 WorldToScreenOffset(Vector3 worldOffset) const;
    /// Where `transform` draws its local x/y plane on screen (local metres to screen pixels).
    Affine2 LocalToScreen(const Transform& transform) const;
    /// The whole screen.
    Rect screenRect() const { return {0, 0, screenWidth, screenHeight}; }
};

} // namespace engine
