#pragma once

#include "game/data/BossInfo.h"
#include "game/fish/Catchable.h"

#include <cstdint>

namespace game {

/// A boss fish: rises to the hook, fights and, when beaten, hangs on the hook with the haul.
class Boss : public Catchable {
public:
    int Id() const { return bossInfo.id; }
    int64_t Price() const { return bossInfo.price; }
    float ThrowOoutSpeed() const { return throwOoutSpeed; }
    float Gravity() const { return gravity; }
    float ShrinkedHeight() const { return shrinkedHeight; }
    float EndHeight() const { return endHeight; }

    /// Its record.
    BossInfo bossInfo;
    /// Values of the throw onto the boat.
    float throwOoutSpeed = 23;
    float gravity = 20;
    float shrinkedHeight = 8;
    float endHeight = 4;
};

} // namespace game
