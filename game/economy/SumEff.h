#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Atlas;
struct Sprite;
class Text;
class Transform;
} // namespace engine

namespace game {

class SumEffParam;

/// The end-of-round tally: one row per caught fish or boss with its icon and price, a
/// running total, a coin sound and an effect per row; then it starts the settlement chain.
/// The coins are paid by the payout dialog the chain opens, not here.
class SumEff : public OptimizedComponent {
public:
    static SumEff* Instance() { return instance_.get(); }
    void Awake() override;

    /// Starts the tally `sumLerp` seconds from now.
    void StartEnd();

    /// "c", five blanks, "+" and a blank: what the total label shows before the amount.
    static constexpr const char* kTotalPrefix = "c     + ";

    /// Container of the rows.
    engine::Ref<engine::GameObject> parent;
    /// Template of a row (a SumEffParam at its root).
    std::string param = "SumEffParam";
    /// The running total.
    engine::Ref<engine::Text> money;
    /// The total's animator; its trigger "Enter" fires per row.
    engine::Ref<engine::Animator> moneyAni;
    /// Seconds between StartEnd and the tally.
    float sumLerp = 0.5f;
    /// Seconds after each row.
    float interval = 0.3f;
    /// Seconds after the last row before the chain starts.
    float sumInterval = 1.0f;
    /// Template of the effect copied at this object's position for each row ("" for none).
    std::string endEffect;
    /// Every row made so far, reused across rounds.
    std::vector<engine::Ref<SumEffParam>> paramList;
    /// The last icon atlas loaded and its name.
    const engine::Atlas* atlasSprits = nullptr;
    std::string atlasString;

private:
    void BeginTally();
    engine::Routine Tally();
    const engine::Sprite* IconOf(int id);
    void SetTotal(int64_t total);
    void ShowEffect();

    std::vector<engine::Ref<engine::GameObject>> effects;

    static inline engine::Ref<SumEff> instance_;
};

} // namespace game
