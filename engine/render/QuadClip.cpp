/*
 * Clips a quad, which may be rotated or skewed, to an upright rectangle by cutting in the quad's
 * own u, v square, so the result keeps four corners and the source rectangle shrinks in step.
 * ClipQuad tries bounds tests first and changes its arguments only when it returns Cut.
 */
#include "engine/render/QuadClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Cuts smaller than this share of a side are not worth a change of the source.
constexpr float kMinCut = 1e-5f;
} // namespace

Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin());
    const float y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax());
    const float y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet give a size of zero, never a negative one.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

QuadClipResult ClipQuad(std::array<Vector2, 4>& corners, Rect* source, const Rect& limit) {
    Vector2 lo = corners[0];
    Vector2 hi = corners[0];
    for (const Vector2& p : corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    if (hi.x <= limit.xMin() || lo.x >= limit.xMax() || hi.y <= limit.yMin() || lo.y >= limit.yMax() ||
        limit.width <= 0 || limit.height <= 0)
        return QuadClipResult::Outside;
    if (lo.x >= limit.xMin() && hi.x <= limit.xMax() && lo.y >= limit.yMin() && hi.y <= limit.yMax())
        return QuadClipResult::Inside;

    // The quad as a map from the source's unit square: p(u, v) = origin + across·u + down·v.
    const Vector2 origin = corners[0];
    const Vector2 across = corners[1] - corners[0];
    const Vector2 down = corners[3] - corners[0];
    const Vector2 fourth = corners[2] - (origin + across + down);
    const float size = std::max(across.magnitude(), down.magnitude());
    const float det = across.x * down.y - across.y * down.x;
    // A quad that is not a parallelogram does not fit the map, and a nearly flat one would make
    // the divisions by det blow up. Both are left whole, so Inside means "draw unchanged" rather
    // than "fully within the limit".
    if (std::fabs(fourth.x) + std::fabs(fourth.y) > 1e-3f * std::max(size, 1.0f) ||
        std::fabs(det) < 1e-6f * std::max(size * size, 1.0f))
        return QuadClipResult::Inside;

    // The limit's corners in the unit square; what shows lies within their span.
    float u0 = 1;
    float u1 = 0;
    float v0 = 1;
    float v1 = 0;
    for (const Vector2 p : {Vector2{limit.xMin(), limit.yMin()}, Vector2{limit.xMax(), limit.yMin()},
                            Vector2{limit.xMax(), limit.yMax()}, Vector2{limit.xMin(), limit.yMax()}}) {
        const Vector2 d = p - origin;
        const float u = (d.x * down.y - d.y * down.x) / det;
        const float v = (across.x * d.y - across.y * d.x) / det;
        // On a turned quad this span encloses more than the limit, so a cut quad can still reach
        // past it.
        u0 = std::min(u0, u);
        u1 = std::max(u1, u);
        v0 = std::min(v0, v);
        v1 = std::max(v1, v);
    }
    u0 = u0 > kMinCut ? u0 : 0;
    v0 = v0 > kMinCut ? v0 : 0;
    u1 = u1 < 1 - kMinCut ? u1 : 1;
    v1 = v1 < 1 - kMinCut ? v1 : 1;
    // Catches a turned quad whose bounds overlap the limit though the quad itself misses it.
    if (u0 >= u1 || v0 >= v1) return QuadClipResult::Outside;
    if (u0 == 0 && v0 == 0 && u1 == 1 && v1 == 1) return QuadClipResult::Inside;

    auto at = [&](float u, float v) { return origin + across * u + down * v; };
    corners = {at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)};
    // If u0 is 0.25 and the other sides are uncut, a source at x 0 of width 64 becomes x 16, width
    // 48.
    if (source) {
        const Rect s = *source;
        *source = {s.x + s.width * u0, s.y + s.height * v0, s.width * (u1 - u0), s.height * (v1 - v0)};
    }
    return QuadClipResult::Cut;
}

} // namespace engine
