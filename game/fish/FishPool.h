#pragma once

#include "game/data/FishInfo.h"

#include "engine/core/Object.h"

#include <map>
#include <vector>

namespace game {

class Fish;

/// Recycles fish objects per species for the whole run: a stack of inactive fish per
/// species id. Fish are never destroyed; a new one is made from the species' template only
/// when its stack is empty.
class FishPool {
public:
    /// A fish of the species of `fishInfo`: the last one released, or a new one from the
    /// template named by the record's prefabName (nullptr when the template is missing).
    static Fish* Get(const FishInfo& fishInfo);
    /// Puts the fish back on its species' stack, then releases it (inactive, not caught).
    static void Release(Fish* fish);
    /// Makes fish of the species of `fishInfo` until `idleCount` of them wait on its stack.
    static void Prewarm(const FishInfo& fishInfo, int idleCount);
    /// Fish objects made from templates in this run.
    static int CreatedCount();
    /// Idle fish of one species.
    static int IdleCount(int fishId);
    /// Forgets every stack (a new start of the game).
    static void Reset();

private:
    struct Pools {
        std::map<int, std::vector<engine::Ref<Fish>>> stacks;
        int created = 0;
    };
    static Pools& Held();
};

} // namespace game
