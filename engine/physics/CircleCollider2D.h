#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A round trigger area. The world radius is `radius` times the larger of the object's
/// world x and y scale (absolute values), so a squashed object keeps a circle.
class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float r, Vector2 localOffset = {}) : radius(r) { offset = localOffset; }

    /// Radius in the object's local units, metres at scale 1.
    float radius = 0.5f;

    Shape2D WorldShape(const Affine2D& world) const override;
    using Collider2D::WorldShape;
};

} // namespace engine
