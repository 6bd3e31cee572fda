#pragma once

#include "game/foundation/Registration.h"

namespace game {

/// The reward box between casts, as the round sees it. The economy's BoxManager implements it
/// and registers itself when it wakes, so the round, the hook and the fish ask about it without
/// reaching up into the economy.
class RewardBox : public Registration<RewardBox> {
public:
    /// Draws the items for the coming cast; called at every idle.
    virtual void RandomItem() = 0;
    /// A round starts: the front item is dropped and the box hides when none is left.
    virtual void EndRandomItem() = 0;
    /// This round is the first-cash tutorial round.
    virtual bool IsFirstShowCash() const = 0;

protected:
    ~RewardBox() = default;
};

} // namespace game
