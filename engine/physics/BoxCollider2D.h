#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A rectangular trigger area. It turns with the object (rotation about z, a mirror flip)
/// and scales with it, so in world space it is an oriented box; under a parent that is
/// both rotated and unevenly scaled (a skew) it is taken as the box of its two edge
/// directions.
class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 s, Vector2 localOffset = {}) : size(s) { offset = localOffset; }

    /// Width and height in the object's local units, metres at scale 1.
    Vector2 size{1, 1};

    Shape2D WorldShape(const Affine2D& world) const override;
    using Collider2D::WorldShape;
};

} // namespace engine
