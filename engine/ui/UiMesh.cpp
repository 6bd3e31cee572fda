/*
 * Measures a mesh quad by quad with the shoelace formula; a triangle's repeated last corner adds a
 * zero term, so it needs no special case.
 */
#include "engine/ui/UiMesh.h"

#include <cmath>

namespace engine {

float UiMesh::Area() const {
    float total = 0;
    for (const Quad& q : quads_) {
        float twice = 0;
        for (int i = 0; i < 4; ++i) {
            const Vector2& a = q.position[i];
            const Vector2& b = q.position[(i + 1) % 4];
            twice += a.x * b.y - b.x * a.y;
        }
        total += std::fabs(twice) * 0.5f;
    }
    return total;
}

} // namespace engine
