#pragma once

#include "engine/core/Object.h"

namespace game {

/// Whoever shows the energy and runs its refill countdown, as the stored energy sees it. The
/// economy's PowerSystem implements it and registers itself in Awake, so spending a unit
/// reaches the display without the data reaching up into the economy.
class PowerDisplay {
public:
    /// The display registered last, while the object that registered it lives; else nullptr.
    static PowerDisplay* Current() { return owner_.get() ? display_ : nullptr; }

    /// A unit was spent: start the refill countdown and show the new count.
    virtual void PowerSpent() = 0;

protected:
    ~PowerDisplay() = default;
    /// Makes `display` the current one for as long as `owner` lives.
    static void Register(engine::Object* owner, PowerDisplay* display) {
        owner_ = owner;
        display_ = display;
    }

private:
    static inline engine::Ref<engine::Object> owner_;
    static inline PowerDisplay* display_ = nullptr;
};

} // namespace game
