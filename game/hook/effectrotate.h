#pragma once

#include "engine/core/Component.h"

namespace game {

/// Spins its object about its own forward axis (a glow or ray effect).
class effectrotate : public engine::Component {
public:
    /// Degrees per second.
    int Speed = 1;

    void Update() override;
};

} // namespace game
