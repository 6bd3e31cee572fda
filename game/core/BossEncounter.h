#pragma once

namespace game {

/// The boss side of the round as the state machine drives it: each cast counts for the bosses,
/// a fight ends caught or escaped, the round's end releases what is left. The boss module's
/// BossManager implements it and installs, when the program loads, how to reach its one
/// manager, made on demand like the manager itself; so MainControl drives the bosses without
/// reaching up into the boss module.
class BossEncounter {
public:
    /// Reaches (or makes) the one encounter; nullptr when none can be made.
    using Maker = BossEncounter* (*)();

    /// The one encounter, made when none lives; nullptr when none can be made (or nothing
    /// installed a maker).
    static BossEncounter* Obtain() { return maker_ ? maker_() : nullptr; }
    /// Sets how Obtain() reaches the encounter (the boss module does, once).
    static void Install(Maker maker) { maker_ = maker; }

    /// Counts the cast and, when one is due, places a boss for it.
    virtual void CheckSpawnBoss() = 0;
    /// Outcome of the last fight: true when the boss was caught.
    virtual bool IsCatched() const = 0;
    /// Releases a boss left on screen at the end of the round and stops a pending encounter.
    virtual void GameEnd() = 0;

protected:
    ~BossEncounter() = default;

private:
    static inline Maker maker_ = nullptr;
};

} // namespace game
