#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"

#include <algorithm>

namespace engine {

/// A 2D affine map (2x2 linear part and a translation): from a widget's local space, whose
/// origin is its pivot, to screen pixels.
struct UiMatrix {
    float m00 = 1, m01 = 0; ///< first row: x' = m00 x + m01 y + tx
    float m10 = 0, m11 = 1; ///< second row: y' = m10 x + m11 y + ty
    float tx = 0, ty = 0;

    static constexpr UiMatrix Identity() { return {}; }
    static constexpr UiMatrix Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr UiMatrix Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }

    constexpr Vector2 Apply(Vector2 p) const {
        return {m00 * p.x + m01 * p.y + tx, m10 * p.x + m11 * p.y + ty};
    }
    constexpr Vector2 ApplyVector(Vector2 v) const { return {m00 * v.x + m01 * v.y, m10 * v.x + m11 * v.y}; }
    /// This map after `inner`: (a * b).Apply(p) == a.Apply(b.Apply(p)).
    constexpr UiMatrix operator*(const UiMatrix& b) const {
        return {m00 * b.m00 + m01 * b.m10, m00 * b.m01 + m01 * b.m11,    m10 * b.m00 + m11 * b.m10,
                m10 * b.m01 + m11 * b.m11, m00 * b.tx + m01 * b.ty + tx, m10 * b.tx + m11 * b.ty + ty};
    }
    constexpr float Determinant() const { return m00 * m11 - m01 * m10; }
    /// The inverse map; the identity stands in when this one is singular (a zero scale).
    constexpr UiMatrix Inverse() const {
        float det = Determinant();
        if (det == 0) return {};
        float inv = 1.0f / det;
        UiMatrix r{m11 * inv, -m01 * inv, -m10 * inv, m00 * inv, 0, 0};
        r.tx = -(r.m00 * tx + r.m01 * ty);
        r.ty = -(r.m10 * tx + r.m11 * ty);
        return r;
    }
    /// The upright box around the rectangle `r` once mapped (as a RectMask2D clips).
    constexpr Rect Bounds(const Rect& r) const {
        const Vector2 c[4] = {Apply({r.x, r.y}), Apply({r.x, r.yMax()}), Apply({r.xMax(), r.yMax()}),
                              Apply({r.xMax(), r.y})};
        Vector2 lo = c[0], hi = c[0];
        for (const Vector2& p : c) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return Rect::MinMax(lo, hi);
    }
    /// True when the map only scales and translates (no rotation or shear), so rectangles stay upright.
    constexpr bool IsAxisAligned() const { return m01 == 0 && m10 == 0; }
};

} // namespace engine
