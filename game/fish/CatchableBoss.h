#pragma once

#include "game/fish/Catchable.h"

#include <cstdint>

namespace game {

/// A boss as the catch list sees it: a catchable with an id and a price that is thrown onto
/// the boat with values of its own. The boss module's Boss derives from it, so the haul
/// carries, values and throws a boss without reaching up into the boss module.
class CatchableBoss : public Catchable {
public:
    virtual int Id() const = 0;
    virtual int64_t Price() const = 0;
    /// Throw onto the boat: vertical speed, gravity, shrink and end heights.
    virtual float ThrowOoutSpeed() const = 0;
    virtual float Gravity() const = 0;
    virtual float ShrinkedHeight() const = 0;
    virtual float EndHeight() const = 0;
};

} // namespace game
