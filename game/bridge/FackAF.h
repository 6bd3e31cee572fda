#pragma once

#include "game/foundation/OptimizedComponent.h"

namespace game {

/// Developer switch: while `isAF` is on, the player is treated as non-organic.
class FackAF : public OptimizedComponent {
public:
    /// Set in the scene (or by a developer at run time).
    bool isAF = false;
    /// The switch as last seen, for the whole program.
    static inline bool isFackAF = false;

    void Update() override;
};

} // namespace game
