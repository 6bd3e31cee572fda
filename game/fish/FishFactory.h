#pragma once

#include "game/core/GameStateControl.h"
#include "game/core/GoldFishOdds.h"
#include "game/data/DistributionInfo.h"
#include "game/data/FishInfo.h"
#include "game/fish/FishIndex.h"

#include "engine/core/FrameSystem.h"
#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace game {

class BottleItem;
class Fish;

/// Fills the water column for each cast: every species of the distribution table in its band
/// with spills into the bands 10 m and 20 m away, gold fish, the rare species whose turn has
/// come and, when due, the cash bottle. Runs the frenzy band above the hook and ends the frenzy
/// once the hook has passed it. Every fish and the bottle hang under its transform; fish come
/// from and go back to FishPool. Its per-frame sequences (spawning one table row per frame,
/// the frenzy watch, the fish's own swimming) are stepped at the end of every frame; the
/// fish's steps through FishIndex, which visits only the fish whose step can change something.
class FishFactory : public GameStateControl, public engine::FrameSystem, public GoldFishOdds {
public:
    /// The scene's factory, or nullptr.
    static FishFactory* Instance() { return instance_.get(); }

    void Awake() override;
    void OnDestroy() override;

    void Idle() override {}
    void StartHook() override {}
    void GoFishing() override;
    void Bottom() override {}
    void Fishing() override {}
    void BossShow() override;
    void BossFight() override;
    void BossHide() override {}
    void Rise() override {}
    void Sum() override {}
    void ResetState() override;
    void EnterCreazy() override;
    void ExitCreazy() override;

    /// Spawns `spawnCount` fish of one species between two world heights (either may be higher).
    void SpawnAreaFishes(int fishId, int spawnCount, int minDepth, int maxDepth, bool isGold, bool IsCrazy);
    /// The same with both heights measured from the zero line (negative below it).
    void SpawnAreaFishesInLength(int fishId, int spawnCount, int minDepth, int maxDepth, bool isGold,
                                 bool IsCrazy);
    /// Heights for `returnCount` fish between `minDepth` and `maxDepth`: an even share on each
    /// slot `space` apart, the rest on distinct random slots.
    static std::vector<float> GetHeightDistribution(float minDepth, float maxDepth, float space,
                                                    int returnCount);
    /// The same into `out` (cleared first), reusing its storage.
    static void GetHeightDistribution(float minDepth, float maxDepth, float space, int returnCount,
                                      std::vector<float>& out);
    /// Makes one fish at world height `length` from the shared copy `fishInfo`.
    Fish* CreateFish(FishInfo& fishInfo, float length);

    /// Percentage points added to both gold-fish bounds (the gold start bonus sets 10).
    int GetGoldFishPercentageOffset() const { return goldFishPercentageOffset; }
    void SetGoldFishPercentageOffset(int value) override { goldFishPercentageOffset = value; }

    void RunPhase(engine::Scene& scene, engine::FramePhase phase) override;

    /// With `on`, the end-of-frame pass steps every listed fish, the plain way, instead of
    /// only those FishIndex finds; the two give the same frames (a reference for checks).
    void SetFullWalk(bool on) { fullWalk = on; }
    /// The index of this cast's fish.
    const FishIndex& Index() const { return index; }

    /// Ordinary fish (gold and rare included) of this cast, in spawn order. Changed only by
    /// the factory (the index follows its changes).
    std::vector<engine::Ref<Fish>> fishes;
    /// Frenzy fish of this cast.
    std::vector<engine::Ref<Fish>> creazyFishes;
    /// The one bottle, made on first use and reused.
    engine::Ref<BottleItem> bottle;
    int goldFishPercentageOffset = 0;

    /// The spawning sequence is still running.
    bool IsSpawning() const { return spawnIndex >= 0; }
    /// The frenzy watch is running.
    bool IsWatchingCreazy() const { return creazyWatching; }

private:
    void CreateFishes();
    void SpawnStep();
    void SpawnRow(const DistributionInfo& e);
    void KeepInReserve(const DistributionInfo& e, int spawned);
    void SpawnRareFishes();
    void CreateBottle();
    void EnterCreazyDelay();
    void CreateCreazyFishes();
    void CreazyStep();
    FishInfo* TakeCopy(int fishId);
    void ReleaseAll(std::vector<engine::Ref<Fish>>& list);
    void StepEveryFish(float hookY, const engine::Transform& self, bool flat);
    void Reindex();

    static inline engine::Ref<FishFactory> instance_;
    // Species copies handed to the fish of this cast; reused cast after cast.
    std::vector<std::unique_ptr<FishInfo>> copies;
    std::size_t copiesUsed = 0;
    std::vector<float> heights;
    std::vector<engine::Ref<Fish>> removals;
    FishIndex index;
    // Places in the lists handed to the index: the frenzy list comes after the other.
    static constexpr uint64_t kCreazyOrder = uint64_t{1} << 32;
    uint64_t nextOrder = 0;
    bool fullWalk = false;
    int spawnIndex = -1;
    int spawnDepth = 0;
    bool creazyWatching = false;
    bool systemAdded = false;
};

} // namespace game
