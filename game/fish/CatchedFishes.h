#pragma once

#include "game/core/Haul.h"
#include "game/fish/Fish.h"
#include "game/fish/FishPrice.h"
#include "game/foundation/SingletonManager.h"

#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class BottleItem;
class CatchableBoss;

/// What the hook carries this round: the caught fish in catch order, at most one bottle and
/// one boss. Keeps them on the hook after every frame's updates, throws them onto the boat,
/// loses them to a boss and values them. The fish belong to the factory's pool, the bottle to
/// the factory, the boss to the boss manager. The round's one list is also the hook's Haul.
class CatchedFishes : public SingletonManager<CatchedFishes>, public Haul {
public:
    /// Becomes the instance (see SingletonComponent) and, when it did, the hook's Haul.
    void Init() override;

    /// The hook's transform, or nullptr while there is no hook.
    static engine::Transform* HookTr();

    /// Fish caught, frenzy fish included (bottle and boss not).
    int TotalCount() const { return static_cast<int>(catchedFishes.size()); }
    /// Fish caught this round outside the frenzy: what the line's capacity limits.
    int GetNormalCount() const override { return NormalCount; }
    void SetNormalCount(int value) { NormalCount = value; }
    /// A caught fish is a gold fish.
    bool IsCatchedGoldFish() const override;
    bool IsCatchedBottle() const { return catchedBottle.get() != nullptr; }
    /// Coins of the haul: every fish's Price plus the caught boss's price.
    int64_t SumEarnings() const;
    /// Caught species not yet in the collection, distinct and ascending.
    std::vector<int> UnlockFishes() const;
    /// One entry per caught fish sorted by species, then ten tenths of a caught boss.
    std::vector<FishPrice> AllFishPrices() const;

    /// Takes a fish; it counts towards the capacity unless the frenzy is on.
    void CatchFish(Fish* fish);
    void CatchedBottle(BottleItem* bottleItem);
    void CatchBoss(CatchableBoss* boss);
    /// The fish on the hook are lost to a boss (they shrink and drop off the list); the
    /// counted NormalCount, the bottle and the boss stay.
    void Escape();
    /// Sends every caught item flying onto the boat.
    void ThrowOutAllFishes() override;
    /// Empties the haul at the end of the round.
    void Clear() override;

    void LateUpdate() override;

    const std::vector<engine::Ref<Fish>>& Fishes() const { return catchedFishes; }
    BottleItem* GetCatchedBottle() const { return catchedBottle.get(); }
    CatchableBoss* GetCatchedBoss() const { return catchedBoss.get(); }
    bool IsThrowFishes() const { return isThrowFishes; }

    /// Fish caught this round outside the frenzy.
    int NormalCount = 0;

private:
    std::vector<engine::Ref<Fish>> catchedFishes;
    engine::Ref<BottleItem> catchedBottle;
    engine::Ref<CatchableBoss> catchedBoss;
    bool isThrowFishes = false;
};

} // namespace game
