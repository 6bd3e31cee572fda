#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// An axis-aligned rectangle: a corner (`x`, `y`) and a size. Texture rectangles are pixels
/// with the origin at the image's top left; screen rectangles are pixels with the origin at
/// the bottom left, y up (as engine::Input reports the pointer).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax();
    }
    /// True when the two rectangles share any area or edge.
    constexpr bool Overlaps(const Rect& o) const {
        return o.x <= xMax() && o.xMax() >= x && o.y <= yMax() && o.yMax() >= y;
    }
    constexpr bool operator==(const Rect&) const = default;

    /// The rectangle spanning `min` to `max`.
    static constexpr Rect MinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
};

} // namespace engine
