/*
 * Places the circle in world space; column lengths carry no sign, so mirroring leaves the radius
 * positive.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

namespace engine {

Shape2D CircleCollider2D::WorldShape(const Affine2D& world) const {
    Shape2D s;
    s.kind = Shape2D::Kind::Circle;
    s.center = world.Apply(offset);
    s.radius = radius * std::max(world.col0.magnitude(), world.col1.magnitude());
    return s;
}

} // namespace engine
