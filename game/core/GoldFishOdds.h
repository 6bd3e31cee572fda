#pragma once

namespace game {

/// The gold-fish odds of the cast's spawning, as the start bonus sees them. The fish module's
/// FishFactory implements it; the start roulette finds it in the scene like any component.
class GoldFishOdds {
public:
    /// Percentage points added to both gold-fish bounds (the gold start bonus sets 10).
    virtual void SetGoldFishPercentageOffset(int value) = 0;

protected:
    ~GoldFishOdds() = default;
};

} // namespace game
