#pragma once

#include "game/foundation/Registration.h"

namespace game {

/// The end-of-round chain of dialogs, as the tally sees it. The settlement's SumSystem
/// implements it and registers itself when it wakes, so the tally starts the chain without
/// reaching up to the dialogs the chain opens.
class SumChain : public Registration<SumChain> {
public:
    /// Runs the current step.
    virtual void doCall() = 0;

protected:
    ~SumChain() = default;
};

} // namespace game
