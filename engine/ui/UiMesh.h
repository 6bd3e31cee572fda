#pragma once

#include "engine/math/Vector2.h"

#include <vector>

namespace engine {

/// The geometry of one graphic in its own space: quads with texture coordinates given as
/// fractions of the sprite (0..1 from its lower-left corner). A triangle is a quad whose last
/// two corners coincide. Reused from frame to frame, so filling it allocates nothing once warm.
class UiMesh {
public:
    struct Quad {
        Vector2 position[4]; ///< counter-clockwise from the lower left
        Vector2 uv[4];
    };

    /// Drops the quads, keeping the memory.
    void Clear() { quads_.clear(); }
    void AddQuad(const Quad& q) { quads_.push_back(q); }
    /// An upright rectangle from `lo` to `hi` showing the sprite part `uvLo`..`uvHi`.
    void AddRect(Vector2 lo, Vector2 hi, Vector2 uvLo, Vector2 uvHi) {
        quads_.push_back(
            {{lo, {hi.x, lo.y}, hi, {lo.x, hi.y}}, {uvLo, {uvHi.x, uvLo.y}, uvHi, {uvLo.x, uvHi.y}}});
    }
    /// A triangle a, b, c with its texture coordinates.
    void AddTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 uva, Vector2 uvb, Vector2 uvc) {
        quads_.push_back({{a, b, c, c}, {uva, uvb, uvc, uvc}});
    }
    /// The quads in the order they were added (the drawing order).
    const std::vector<Quad>& quads() const { return quads_; }
    /// Total area covered (triangles count once), in square canvas units.
    float Area() const;

private:
    std::vector<Quad> quads_;
};

} // namespace engine
