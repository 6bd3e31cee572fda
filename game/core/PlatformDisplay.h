#pragma once

#include "game/foundation/OptimizedComponent.h"

#include <cstdint>

namespace game {

/// Hides objects meant for the other mobile platform; the game runs as an Android build.
class PlatformDisplay : public OptimizedComponent {
public:
    enum class Platform : int32_t { Android = 0, IOS = 1 };

    explicit PlatformDisplay(Platform p = Platform::Android) : platform(p) {}
    void Start() override {
        if (platform != Platform::Android) gameObject()->SetActive(false);
    }

    Platform platform;
};

} // namespace game
