/*
 * Flattens a chain of transforms into one 2D map and tests circles and boxes for overlap.
 * Affine2D::Of starts from the object's own map and climbs to the root, applying each parent
 * outside what it has gathered. Overlap picks a test by the two kinds; the tests expect
 * world-space shapes with unit box axes, and shapes that just touch count as overlapping.
 */
#include "engine/physics/Shape2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace engine {
namespace {

Affine2D Local(const Transform& t) {
    Quaternion q = t.localRotation();
    Vector3 s = t.localScale();
    Vector3 p = t.localPosition();
    if (q.x == 0 && q.y == 0 && q.z == 0) return {{s.x, 0}, {0, s.y}, {p.x, p.y}};
    // First two columns of the rotation matrix, restricted to the xy plane.
    Vector2 r0{1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z)};
    Vector2 r1{2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z)};
    // A half turn about y, q = (0, 1, 0, 0), gives r0 = (-1, 0) and r1 = (0, 1): a left-right
    // mirror.
    return {r0 * s.x, r1 * s.y, {p.x, p.y}};
}

Affine2D Compose(const Affine2D& outer, const Affine2D& inner) {
    return {outer.ApplyVector(inner.col0), outer.ApplyVector(inner.col1), outer.Apply(inner.origin)};
}

// Untransformed parents (pure offsets, the common case) only move the origin.
bool IsPlainOffset(const Transform& t) {
    Quaternion q = t.localRotation();
    Vector3 s = t.localScale();
    // The z scale is left out because it has no effect on the 2D map.
    return q.x == 0 && q.y == 0 && q.z == 0 && s.x == 1 && s.y == 1;
}

bool CircleCircle(const Shape2D& a, const Shape2D& b) {
    float r = a.radius + b.radius;
    return (a.center - b.center).sqrMagnitude() <= r * r;
}

bool CircleBox(const Shape2D& circle, const Shape2D& box) {
    Vector2 d = circle.center - box.center;
    float lx = Vector2::Dot(d, box.axisX);
    float ly = Vector2::Dot(d, box.axisY);
    // Clamping in the box's own axes finds its nearest point to the circle's centre. With half
    // size (2, 1), a centre at (5, 0) clamps to (2, 0), so a radius of 3 just touches. A centre
    // inside the box gives distance 0.
    float cx = std::fmax(-box.halfSize.x, std::fmin(box.halfSize.x, lx));
    float cy = std::fmax(-box.halfSize.y, std::fmin(box.halfSize.y, ly));
    float dx = lx - cx;
    float dy = ly - cy;
    return dx * dx + dy * dy <= circle.radius * circle.radius;
}

// Half the length of `box` projected on the unit axis `axis`.
float ProjectedRadius(const Shape2D& box, Vector2 axis) {
    return box.halfSize.x * std::fabs(Vector2::Dot(box.axisX, axis)) +
           box.halfSize.y * std::fabs(Vector2::Dot(box.axisY, axis));
}

bool BoxBox(const Shape2D& a, const Shape2D& b) {
    Vector2 d = b.center - a.center;
    // Two rectangles that are apart show a gap along at least one of their edge directions, so
    // finding none on these four proves overlap.
    const Vector2 axes[4] = {a.axisX, a.axisY, b.axisX, b.axisY};
    for (Vector2 axis : axes) {
        float gap = std::fabs(Vector2::Dot(d, axis));
        if (gap > ProjectedRadius(a, axis) + ProjectedRadius(b, axis)) return false;
    }
    return true;
}

} // namespace

Affine2D Affine2D::Of(const Transform& transform) {
    Affine2D world = Local(transform);
    for (const Transform* up = transform.parent(); up; up = up->parent()) {
        if (IsPlainOffset(*up)) {
            Vector3 p = up->localPosition();
            world.origin += Vector2{p.x, p.y};
        } else {
            // The parent must be the outer map; swapping the arguments would apply its rotation
            // and scale before the child's.
            world = Compose(Local(*up), world);
        }
    }
    return world;
}

Vector2 Shape2D::BoundsHalfSize() const {
    if (kind == Kind::Circle) return {radius, radius};
    // A box of half size (2, 1) turned by 45° reaches about 2.12 both ways.
    return {halfSize.x * std::fabs(axisX.x) + halfSize.y * std::fabs(axisY.x),
            halfSize.x * std::fabs(axisX.y) + halfSize.y * std::fabs(axisY.y)};
}

bool Shape2D::Overlap(const Shape2D& a, const Shape2D& b) {
    if (a.kind == Kind::Circle) return b.kind == Kind::Circle ? CircleCircle(a, b) : CircleBox(a, b);
    // CircleBox takes the circle first, hence the swap; overlap does not depend on order.
    return b.kind == Kind::Circle ? CircleBox(b, a) : BoxBox(a, b);
}

} // namespace engine
