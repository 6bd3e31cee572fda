#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

Shape2D BoxCollider2D::WorldShape(const Affine2D& world) const {
    Shape2D s;
    s.kind = Shape2D::Kind::Box;
    s.center = world.Apply(offset);
    if (world.col0.y == 0 && world.col1.x == 0) {
        // Unturned (or only mirrored): the box stays axis-aligned.
        s.halfSize = {std::fabs(size.x * world.col0.x) * 0.5f, std::fabs(size.y * world.col1.y) * 0.5f};
        return s;
    }
    Vector2 ex = world.col0 * (std::fabs(size.x) * 0.5f);
    Vector2 ey = world.col1 * (std::fabs(size.y) * 0.5f);
    s.halfSize = {ex.magnitude(), ey.magnitude()};
    s.axisX = s.halfSize.x > 0 ? ex / s.halfSize.x : Vector2{1, 0};
    // The second axis is kept at right angles to the first, so skews do not break the test.
    Vector2 perp{-s.axisX.y, s.axisX.x};
    s.axisY = Vector2::Dot(perp, ey) < 0 ? -perp : perp;
    return s;
}

} // namespace engine
