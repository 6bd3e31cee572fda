#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// Where content sits in a box: nine anchors, top row first.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The anchor as fractions of the box from its lower-left corner (x: 0 left, 1 right; y: 0 bottom, 1 top).
constexpr Vector2 AnchorFraction(TextAnchor a) {
    int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

} // namespace engine
