#pragma once

#include <vector>

namespace game {

class SumSystem;

/// One step of the end-of-round chain, as configured in the scene.
struct CallStruct {
    /// A parameterless step handler of the chain.
    using Handler = void (SumSystem::*)();

    /// Sort key: steps run in ascending order.
    int index = 0;
    /// The handlers run by the step, in order; none means the step is missing.
    std::vector<Handler> call;
    /// The step opens a dialog that reports back when it closes.
    bool hasInject = false;
};

} // namespace game
