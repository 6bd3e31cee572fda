#pragma once

#include "game/foundation/Registration.h"

namespace game {

/// What the hook carries, as the round, the hook and the angler see it. The fish module's
/// catch list (CatchedFishes) implements it and registers itself when it becomes the round's
/// one list, so they ask about the load without reaching up into the fish. The fish module
/// also installs, when the program loads, how to make the list on demand (Obtain()).
class Haul : public Registration<Haul> {
public:
    /// Reaches (or makes) the round's one list; nullptr when none can be made.
    using Maker = Haul* (*)();

    /// The round's one list, made when none lives; nullptr when none can be made (or nothing
    /// installed a maker).
    static Haul* Obtain() { return maker_ ? maker_() : nullptr; }
    /// Sets how Obtain() reaches the list (the fish module does, once).
    static void Install(Maker maker) { maker_ = maker; }

    /// Fish caught this round outside the frenzy: what the line's capacity limits.
    virtual int GetNormalCount() const = 0;
    /// A caught fish is a gold fish.
    virtual bool IsCatchedGoldFish() const = 0;
    /// Sends every caught item flying onto the boat.
    virtual void ThrowOutAllFishes() = 0;
    /// Empties the haul at the end of the round.
    virtual void Clear() = 0;

protected:
    ~Haul() = default;

private:
    static inline Maker maker_ = nullptr;
};

} // namespace game
