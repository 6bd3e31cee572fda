#pragma once

#include "engine/core/Object.h"

namespace game {

/// What the hook carries, as the round, the hook and the angler see it. The fish module's
/// catch list (CatchedFishes) implements it and registers itself when it becomes the round's
/// one list, so they ask about the load without reaching up into the fish.
class Haul {
public:
    /// The haul registered last, while the object that registered it lives; else nullptr.
    static Haul* Current() { return owner_.get() ? haul_ : nullptr; }

    /// Fish caught this round outside the frenzy: what the line's capacity limits.
    virtual int GetNormalCount() const = 0;
    /// A caught fish is a gold fish.
    virtual bool IsCatchedGoldFish() const = 0;
    /// Sends every caught item flying onto the boat.
    virtual void ThrowOutAllFishes() = 0;

protected:
    ~Haul() = default;
    /// Makes `haul` the current one for as long as `owner` lives.
    static void Register(engine::Object* owner, Haul* haul) {
        owner_ = owner;
        haul_ = haul;
    }

private:
    static inline engine::Ref<engine::Object> owner_;
    static inline Haul* haul_ = nullptr;
};

} // namespace game
