#pragma once

#include "engine/core/Component.h"

namespace game {

/// Where a thrown item is in its arc. An item stays in Up until it removes its ThrowOut.
enum class ThrowState : int { Up = 0, Down = 1, End = 2 };

/// The arc of an item thrown out of the water onto the boat: it flies up and sideways under
/// gravity, spinning about its drawn body, shrinks once while falling past shrinkedHeight
/// and stops being animated (removes this component) below endHeight.
class ThrowOut : public engine::Component {
public:
    /// Starts the throw: `targetTransform` is the item's drawn body (the spin's centre);
    /// speeds in m/s, gravity in m/s², heights are world y.
    void Init(engine::Transform* targetTransform, float verticalSpeed, float fallGravity, float shrinkHeight,
              float stopHeight);

    void Update() override;

    /// Sideways speed, m/s; drawn at Init from -2..6.
    float horSpeed = 0;
    float verSpeed = 23;
    float gravity = 20;
    /// Degrees per frame about the world's z axis; drawn at Init from -30..-20.
    float rotateSpeed = 0;
    float shrinkedHeight = 8;
    float endHeight = 4;
    bool shrinked = false;
    ThrowState state = ThrowState::Up;
    engine::Transform* target = nullptr;
    bool inited = false;
};

} // namespace game
