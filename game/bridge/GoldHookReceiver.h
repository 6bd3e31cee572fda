#pragma once

#include "engine/core/Object.h"

namespace game {

/// Whoever turns the hook gold when the host's lucky draw gives a gold hook. The angler
/// (Player) implements it and registers itself when it wakes, so the host's callbacks reach
/// it without reaching up into the hook.
class GoldHookReceiver {
public:
    /// The receiver registered last, while the object that registered it lives; else nullptr.
    static GoldHookReceiver* Current() { return owner_.get() ? receiver_ : nullptr; }

    /// Turns the hook gold.
    virtual void HookToGold() = 0;

protected:
    ~GoldHookReceiver() = default;
    /// Makes `receiver` the current one for as long as `owner` lives.
    static void Register(engine::Object* owner, GoldHookReceiver* receiver) {
        owner_ = owner;
        receiver_ = receiver;
    }
    /// Clears the registration when `receiver` is the current one.
    static void Unregister(GoldHookReceiver* receiver) {
        if (receiver_ != receiver) return;
        owner_.reset();
        receiver_ = nullptr;
    }

private:
    static inline engine::Ref<engine::Object> owner_;
    static inline GoldHookReceiver* receiver_ = nullptr;
};

} // namespace game
