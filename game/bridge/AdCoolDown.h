#pragma once

#include "game/foundation/OptimizedComponent.h"

namespace game {

/// Counts down the seconds since the last completed rewarded video (from 60 to 0, game time).
class AdCoolDown : public OptimizedComponent {
public:
    static constexpr const char* kObjectName = "ADControllerSrot";

    /// Seconds left; 0 once the countdown has run out.
    float remaining = 0;

    /// Starts the countdown again from `seconds`.
    void Restart(float seconds) { remaining = seconds; }
    /// The countdown is still running.
    bool running() const { return remaining > 0; }
    void Update() override;
};

} // namespace game
