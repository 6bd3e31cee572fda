#pragma once

#include "game/foundation/Registration.h"

namespace game {

/// Whoever shows the energy and runs its refill countdown, as the stored energy sees it. The
/// economy's PowerSystem implements it and registers itself in Awake, so spending a unit
/// reaches the display without the data reaching up into the economy.
class PowerDisplay : public Registration<PowerDisplay> {
public:
    /// A unit was spent: start the refill countdown and show the new count.
    virtual void PowerSpent() = 0;

protected:
    ~PowerDisplay() = default;
};

} // namespace game
