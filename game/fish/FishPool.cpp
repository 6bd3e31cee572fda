/*
 * Keeps idle fish on one stack per species id and hands out the last one released, loading a
 * template only when no live fish is left there.
 */
#include "game/fish/FishPool.h"

#include "game/data/ResourceManager.h"
#include "game/fish/Fish.h"

#include "engine/core/StaticResets.h"

namespace game {

FishPool::Pools& FishPool::Held() {
    static Pools pools;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::StaticResets::Add("FishPool", [] {
            // Reset calls Held, so the flag is cleared after it; the other way round Held would
            // register again during the reset.
            FishPool::Reset();
            registered = false;
        });
    }
    return pools;
}

Fish* FishPool::Get(const FishInfo& fishInfo) {
    Pools& pools = Held();
    if (auto it = pools.stacks.find(fishInfo.id); it != pools.stacks.end()) {
        std::vector<engine::Ref<Fish>>& stack = it->second;
        while (!stack.empty()) {
            // A reference whose fish is gone yields null and is dropped.
            Fish* fish = stack.back().get();
            stack.pop_back();
            if (fish) return fish;
        }
    }
    Fish* made = ResourceManager::LoadAsset<Fish>(fishInfo.prefabName, true);
    if (made) ++pools.created;
    return made;
}

void FishPool::Release(Fish* fish) {
    if (!fish) return;
    Held().stacks[fish->Id()].push_back(fish);
    fish->Release();
}

void FishPool::Prewarm(const FishInfo& fishInfo, int idleCount) {
    while (IdleCount(fishInfo.id) < idleCount) {
        Fish* made = ResourceManager::LoadAsset<Fish>(fishInfo.prefabName, true);
        if (!made) return;
        ++Held().created;
        // Filed under the record's id directly: a fish that has not had Init reports id 0, so
        // Release would put it on the wrong stack.
        Held().stacks[fishInfo.id].push_back(made);
        made->gameObject()->SetActive(false);
    }
}

int FishPool::CreatedCount() { return Held().created; }

int FishPool::IdleCount(int fishId) {
    const Pools& pools = Held();
    auto it = pools.stacks.find(fishId);
    return it == pools.stacks.end() ? 0 : static_cast<int>(it->second.size());
}

void FishPool::Reset() {
    Pools& pools = Held();
    pools.stacks.clear();
    pools.created = 0;
}

} // namespace game
