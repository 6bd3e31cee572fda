#pragma once

#include "game/core/RoundTally.h"
#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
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
class SumEff : public OptimizedComponent, public RoundTally {
public:
    static SumEff* Instance() { return instance_.get(); }
    /// Registers the instance, also as the round's RoundTally.
    void Awake() override;
    /// Binds the hurry button.
    void Start() override;

    /// Starts the tally `sumLerp` seconds from now.
    void StartEnd() override;

    /// "c", five blanks, "+" and a blank: what the total label shows before the amount.
    static constexpr const char* kTotalPrefix = "c     + ";

    /// Container of the rows.
    engine::Ref<engine::GameObject> parent;
    /// Template of a row (a SumEffParam at its root).
    std::string param = "SumEffParam";
    /// The running total.
    engine::Ref<engine::Text> money;
    /// Shown and hidden with the total (its backing plate); may be absent.
    engine::Ref<engine::GameObject> moneyBack;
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

    /// Where the rows show, in their container, in turn: a row takes the next place and hides
    /// the row that held it before, so rows never lie over each other. Empty: where they are.
    std::vector<engine::Vector2> rowPlaces;
    /// A clear button over the screen while the tally runs: a tap hurries the rest of it.
    engine::Ref<engine::Button> hurry;
    /// "Tap to speed up", shown with the tally when it would take longer than `longTally`
    /// seconds at its own pace.
    engine::Ref<engine::GameObject> hurryHint;
    float longTally = 4.0f;
    /// The pause after each row once hurried is `interval` times this.
    float hurryFactor = 0.25f;

    /// Hurries the rest of the running tally.
    void Hurry();
    /// The running tally has been hurried.
    bool hurried() const { return hurried_; }

private:
    void BeginTally();
    engine::Routine Tally();
    const engine::Sprite* IconOf(int id);
    void SetTotal(int64_t total);
    void ShowEffect();

    void PlaceRow(std::size_t row, SumEffParam* shown);
    /// Hides the rows, the effects and the tally's tap and hint: nothing stays behind.
    void ClearUp();

    std::vector<engine::Ref<engine::GameObject>> effects;
    bool hurried_ = false;
    /// The row shown at each of `rowPlaces`.
    std::vector<engine::Ref<SumEffParam>> placed_;

    static inline engine::Ref<SumEff> instance_;
};

} // namespace game
