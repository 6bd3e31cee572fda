#pragma once

#include <vector>

namespace game {

/// Bosses that are due and wait for a cast. Hands out bosses not yet sent since the map was
/// chosen first (in the order they became due), and otherwise the one sent longest ago.
class BossQueue {
public:
    /// Adds a due boss at the end of the waiting list.
    void Enqueue(int id);
    /// The boss for this cast, taken off the waiting list and noted as sent; -1 when none waits.
    int Dequeue();
    /// Forgets the waiting and the sent bosses (a new map).
    void Clear();
    /// Number of waiting bosses.
    int Count() const { return static_cast<int>(waitedBossid.size()); }

    /// Due bosses in the order they became due.
    std::vector<int> waitedBossid;
    /// Bosses sent into a cast since the map was chosen, least recent first.
    std::vector<int> spawnedBossId;
};

} // namespace game
