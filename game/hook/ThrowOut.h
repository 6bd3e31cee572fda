#pragma once

#include "engine/core/Component.h"

namespace game {

/// The arc of an item thrown out of the water onto the boat.
class ThrowOut : public engine::Component {
public:
    /// Starts the throw: `target` is the item's drawn body; speeds in m/s, heights world y.
    void Init(engine::Transform* targetTransform, float verticalSpeed, float fallGravity, float shrinkHeight,
              float stopHeight) {
        target = targetTransform;
        verSpeed = verticalSpeed;
        gravity = fallGravity;
        shrinkedHeight = shrinkHeight;
        endHeight = stopHeight;
        inited = true;
    }

    float verSpeed = 23;
    float gravity = 20;
    float shrinkedHeight = 8;
    float endHeight = 4;
    engine::Transform* target = nullptr;
    bool inited = false;
};

} // namespace game
