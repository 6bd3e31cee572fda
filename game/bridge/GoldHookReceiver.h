#pragma once

#include "game/foundation/Registration.h"

namespace game {

/// Whoever turns the hook gold when the host's lucky draw gives a gold hook. The angler
/// (Player) implements it and registers itself when it wakes, so the host's callbacks reach
/// it without reaching up into the hook.
class GoldHookReceiver : public Registration<GoldHookReceiver> {
public:
    /// Turns the hook gold.
    virtual void HookToGold() = 0;

protected:
    ~GoldHookReceiver() = default;
};

} // namespace game
