#pragma once

#include "engine/core/Object.h"

namespace game {

/// The registration behind a small interface that a lower module owns and a higher one
/// implements: the implementer registers itself (usually when it wakes) with the scene object
/// whose life bounds the registration, and the lower module reaches it through Current()
/// without including anything above it. An interface derives from Registration<itself>, so
/// every interface keeps a slot of its own.
template <class Interface> class Registration {
public:
    /// The implementation registered last, while the object that registered it lives; else
    /// nullptr.
    static Interface* Current() { return owner_.get() ? current_ : nullptr; }

protected:
    ~Registration() = default;
    /// Makes `impl` the current one for as long as `owner` lives.
    static void Register(engine::Object* owner, Interface* impl) {
        owner_ = owner;
        current_ = impl;
    }
    /// Clears the registration when `impl` is the current one.
    static void Unregister(Interface* impl) {
        if (current_ != impl) return;
        owner_.reset();
        current_ = nullptr;
    }

private:
    static inline engine::Ref<engine::Object> owner_;
    static inline Interface* current_ = nullptr;
};

} // namespace game
