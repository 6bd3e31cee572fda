#pragma once

#include "game/economy/SumSystem.h"

namespace game {

/// A dialog that hands control back to the end-of-round chain when it has closed.
class IInjectFunction {
public:
    virtual ~IInjectFunction() = default;
    /// Keeps `eve`; the dialog invokes it once per showing, after it has closed.
    virtual void Inject(SumSystem::Call eve) = 0;
};

} // namespace game
