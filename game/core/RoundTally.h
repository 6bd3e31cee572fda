#pragma once

#include "game/foundation/Registration.h"

namespace game {

/// The end-of-round tally, as the round sees it. The economy's SumEff implements it and
/// registers itself when it wakes, so the round starts the tally without reaching up into
/// the economy.
class RoundTally : public Registration<RoundTally> {
public:
    /// Starts the tally after its delay.
    virtual void StartEnd() = 0;

protected:
    ~RoundTally() = default;
};

} // namespace game
