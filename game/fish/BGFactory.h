#pragma once

#include "game/core/GameStateControl.h"
#include "game/fish/FishCoin.h"
#include "game/fish/FishMeter.h"
#include "game/fish/RowIndex.h"
#include "game/fish/RowLayout.h"
#include "game/fish/TriggerAnimator.h"
#include "game/foundation/ObjectPool.h"

#include "engine/core/FrameSystem.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class CheckFish;

/// Dresses the water column for each cast: stretches the sea backdrop to the line's depth,
/// fills two decoration layers and a layer of background fish down to it (a row per frame),
/// puts a depth label every 10 m, scrubs the sea animation by the hook's depth and pops up
/// the value of every caught fish for a second. Rows and labels are reused cast after cast.
class BGFactory : public GameStateControl, public engine::FrameSystem {
public:
    /// One decoration layer: its first row, the rows shown this cast and the rows kept for reuse.
    struct Layer {
        engine::Ref<engine::GameObject> firstItem;
        engine::Ref<RowLayout> layout;
        /// Template of a row copy.
        std::string rowTemplate;
        std::vector<engine::Ref<engine::GameObject>> active;
        std::vector<engine::Ref<engine::GameObject>> inactive;
        engine::Ref<engine::GameObject> reference;
        int phase = 0;
        int waitFrame = 0;
    };

    static BGFactory* Instance() { return instance_.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void Idle() override {}
    void StartHook() override {}
    void GoFishing() override;
    void Bottom() override {}
    void Fishing() override {}
    void BossShow() override;
    void BossFight() override {}
    void BossHide() override;
    void Rise() override {}
    void Sum() override;
    void ResetState() override;
    void EnterCreazy() override {}
    void ExitCreazy() override {}

    /// Shows `price` at `pos` (a caught fish) for one second.
    void SpawnFishCoin(engine::Vector3 pos, int64_t price);

    void RunPhase(engine::Scene& scene, engine::FramePhase phase) override;
    /// Hangs the backdrop from the origin down to `m` metres below it (the cast's deepest point).
    void StretchBg(float m);

    /// The sea backdrop, stretched vertically per cast.
    engine::Ref<engine::SpriteRenderer> bg;
    /// Height given to the backdrop at the last cast, in reference pixels.
    float bgHeight = 0;
    /// Layer 2, layer 3 and the background fish, in that order.
    Layer layers[3];
    engine::Ref<engine::GameObject> fishCoinContent;
    engine::Ref<engine::GameObject> fishMeterContent;
    std::string fishCoinTemplate = FishCoin::kTemplateName;
    std::string fishMeterTemplate = FishMeter::kTemplateName;
    ComponentPool<FishCoin> fishCoinPool;
    ComponentPool<FishMeter> fishMeterPool;
    std::vector<engine::Ref<FishMeter>> fishMeters;
    /// Plays "duckSeaAni" at the hook's depth from GoFishing to Sum.
    engine::Ref<TriggerAnimator> duckSeaAni;
    /// Deepest line of the whole upgrade table, as a distance below the origin.
    float totalDepth = 0;
    /// Position of the sea animation, 0 to 1.
    float progress = 0;
    /// Seconds a value label stays up.
    float fishCoinSeconds = 1;
    /// Local scale of a fresh value label (the template's).
    engine::Vector3 fishCoinScale{1, 1, 1};

    /// With `on`, the rows' pass steps every row of the background fish, as the reference for
    /// the index that leaves out the rows whose step would do nothing.
    void SetFullWalk(bool on) {
        fullWalk = on;
        rowIndex.Clear();
        rowsChanged = true;
    }
    /// The index of the background fish rows.
    const RowIndex& Rows() const { return rowIndex; }

    /// A layer is still growing row by row.
    bool IsFilling() const {
        for (const Layer& layer : layers) {
            if (layer.phase != 0) return true;
        }
        return false;
    }
    /// Value labels showing now.
    int ShowingCoins() const { return static_cast<int>(coinTimers.size()); }

private:
    /// The check of the row at `i` of a background-fish list, kept in `kept` by position so it
    /// is found again without searching the row's components while the row stays in place.
    static CheckFish* RowCheck(std::vector<engine::Ref<CheckFish>>& kept, std::size_t i,
                               engine::GameObject* row);

    struct CoinTimer {
        engine::Ref<FishCoin> coin;
        float remaining = 0;
        int startFrame = 0;
    };
    // Steps the background fish rows from place `i` of the shown list (`shown`) or of the
    // kept list, every one of them.
    void WalkRows(const engine::Camera* mainCamera, bool shown, std::size_t i);
    void SpawnBg();
    void StepLayer(Layer& layer);
    void SpawnFishMeters();
    engine::GameObject* TakeRow(Layer& layer);

    static inline engine::Ref<BGFactory> instance_;
    std::vector<CoinTimer> coinTimers;
    // The checks of layers[2]'s rows, by position along its active and inactive lists.
    std::vector<engine::Ref<CheckFish>> activeChecks;
    std::vector<engine::Ref<CheckFish>> inactiveChecks;
    RowIndex rowIndex;
    // The lists of layers[2] changed since the index took them.
    bool rowsChanged = true;
    bool fullWalk = false;
    float depthM = 0;
    bool systemAdded = false;
};

} // namespace game
