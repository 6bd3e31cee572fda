#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// An axis-aligned box in world units: a centre and half-sizes.
struct Bounds {
    Vector3 center{};
    Vector3 extents{};

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr bool operator==(const Bounds&) const = default;
};

} // namespace engine
