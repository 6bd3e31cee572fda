#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"

#include <algorithm>

namespace engine::RectMath {

/// The lower-left corner, the upper-right corner and the size of a rectangle.
inline constexpr Vector2 Min(const Rect& r) { return {r.x, r.y}; }
inline constexpr Vector2 Max(const Rect& r) { return {r.xMax(), r.yMax()}; }
inline constexpr Vector2 Size(const Rect& r) { return {r.width, r.height}; }
/// The common part of two rectangles (zero size where they do not meet).
inline Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
/// The point at fractions `t` of the rectangle's size from its lower-left corner.
inline constexpr Vector2 PointAt(const Rect& r, Vector2 t) {
    return {r.x + r.width * t.x, r.y + r.height * t.y};
}

} // namespace engine::RectMath
