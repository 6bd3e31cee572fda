/*
 * Picks the next boss from two id lists, one of waiting and one of sent bosses, which Dequeue
 * keeps in step.
 */
#include "game/boss/BossQueue.h"

#include <algorithm>

namespace game {

void BossQueue::Enqueue(int id) { waitedBossid.push_back(id); }

int BossQueue::Dequeue() {
    if (waitedBossid.empty()) return -1;
    for (auto it = waitedBossid.begin(); it != waitedBossid.end(); ++it) {
        const int id = *it;
        if (std::find(spawnedBossId.begin(), spawnedBossId.end(), id) == spawnedBossId.end()) {
            spawnedBossId.push_back(id);
            waitedBossid.erase(it);
            return id;
        }
    }
    // Every waiting boss has been sent before: the one sent longest ago goes again.
    auto oldest = spawnedBossId.end();
    // With 7 and 3 waiting and 3, 5, 7 sent, 3 stands first among the sent, so it goes again and
    // the sent list becomes 5, 7, 3.
    for (int id : waitedBossid) {
        auto sent = std::find(spawnedBossId.begin(), spawnedBossId.end(), id);
        if (sent < oldest) oldest = sent;
    }
    const int id = *oldest;
    spawnedBossId.erase(oldest);
    spawnedBossId.push_back(id);
    // Removes one occurrence only; a duplicate entry keeps waiting.
    waitedBossid.erase(std::find(waitedBossid.begin(), waitedBossid.end(), id));
    return id;
}

void BossQueue::Clear() {
    waitedBossid.clear();
    spawnedBossId.clear();
}

} // namespace game
