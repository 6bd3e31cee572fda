#pragma once

#include "game/bridge/CrossAndroid.h"
#include "game/foundation/OptimizedComponent.h"

namespace game {

/// Puts the native bridge on its own object when created.
class PlatformManager : public OptimizedComponent {
public:
    void Awake() override { gameObject()->AddComponent<CrossAndroid>(); }
};

} // namespace game
