#pragma once

namespace engine {

/// What a widget asks of a layout group on one axis (0 horizontal, 1 vertical): the least
/// size, the size it would like, and its share of leftover space. Canvas units.
struct LayoutSizes {
    float min[2] = {0, 0};
    float preferred[2] = {0, 0};
    float flexible[2] = {0, 0};
};

} // namespace engine
