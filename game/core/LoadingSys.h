#pragma once

#include "game/foundation/OptimizedComponent.h"

namespace game {

/// The loading overlay: removed on the scene's first frame.
class LoadingSys : public OptimizedComponent {
public:
    void Start() override { engine::GameObject::Destroy(gameObject()); }
};

} // namespace game
