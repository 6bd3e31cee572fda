#pragma once

#include "engine/core/Component.h"

namespace game {

/// Stacks the active children of its object one below the other, `spacing` metres apart,
/// starting at the first child, while it is enabled (the background turns it on while it
/// adds rows and off once they are in place).
class RowLayout : public engine::Component {
public:
    void LateUpdate() override;
    /// Distance from one row to the next, metres.
    float spacing = 12;
};

} // namespace game
