#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Transform;

/// A 2D affine map (x' = col0·x + col1·y + origin): a transform's world placement seen in
/// the xy plane. Exact for rotations about z and for 180° flips about x or y.
struct Affine2D {
    Vector2 col0{1, 0};
    Vector2 col1{0, 1};
    Vector2 origin{};

    Vector2 Apply(Vector2 p) const { return col0 * p.x + col1 * p.y + origin; }
    Vector2 ApplyVector(Vector2 v) const { return col0 * v.x + col1 * v.y; }

    /// The world placement of `transform` (its parents' included), in one walk up the chain.
    static Affine2D Of(const Transform& transform);
};

/// A trigger area's shape in world space: a circle or an oriented box.
struct Shape2D {
    enum class Kind { Circle, Box };

    Kind kind = Kind::Circle;
    /// World centre, metres.
    Vector2 center{};
    /// Circle radius, metres (circles only).
    float radius = 0;
    /// Unit axes of a box and its half sizes along them (boxes only).
    Vector2 axisX{1, 0};
    Vector2 axisY{0, 1};
    Vector2 halfSize{};

    /// Half the width and height of the axis-aligned box around the shape.
    Vector2 BoundsHalfSize() const;
    /// Whether the two shapes overlap; touching counts as overlapping.
    static bool Overlap(const Shape2D& a, const Shape2D& b);
};

} // namespace engine
