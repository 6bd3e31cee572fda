#pragma once

#include <functional>

namespace game {

/// A dialog that hands control back to the end-of-round chain when it has closed.
class IInjectFunction {
public:
    /// The continuation a dialog invokes when it has closed.
    using Call = std::function<void()>;

    virtual ~IInjectFunction() = default;
    /// Keeps `eve`; the dialog invokes it once per showing, after it has closed.
    virtual void Inject(Call eve) = 0;
};

} // namespace game
