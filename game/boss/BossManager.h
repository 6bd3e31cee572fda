#pragma once

#include "game/foundation/SingletonManager.h"

namespace game {

/// Decides when bosses appear and runs their encounter.
class BossManager : public SingletonManager<BossManager> {
public:
    /// Counts the cast and, when a boss is due, places it for this cast.
    void CheckSpawnBoss();
    /// Releases a boss left on screen at the end of the round.
    void GameEnd();

    /// Outcome of the last fight: true when the boss was caught.
    bool isCatched = false;
};

} // namespace game
