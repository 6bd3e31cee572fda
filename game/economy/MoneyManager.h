#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

#include <cstdint>
#include <string>

namespace engine {
class Animator;
class Text;
class Transform;
} // namespace engine

namespace game {

class SkillControl;

/// The one way the game changes the coin and cash balances. Keeps the two balance labels
/// up to date: coins count up (or down) in five steps, gains with a coin burst, a sound and
/// the coin icon's animation.
class MoneyManager : public OptimizedComponent {
public:
    /// The live manager, or nullptr.
    static MoneyManager* Instance() { return _instance.get(); }

    /// Registers itself and sets both labels from the stored balances.
    void Awake() override;

    /// Adds `_money` × `_count` coins; the small burst for a count of 1, the large one otherwise.
    void CallBackAMoney(int64_t _money, int _count);
    /// Subtracts `_money` coins; false (and nothing changes) when the balance is lower.
    bool CallBackDMoney(int64_t _money);
    /// The coin balance covers `_money`.
    bool IsMoneyEnough(int64_t _money);
    /// Sets the coin label to the balance and refreshes the upgrade panel.
    void UpDataMoneyTxt();
    /// Counts the coin label from `min` (the old balance) to `max` (the new one).
    void UpDataMoneyTxt(int64_t max, int64_t min);
    /// Refreshes the upgrade panel.
    void UpDataSkill();
    /// The cash amount of the reward box on offer.
    float PowGoldMoney();
    /// Adds cash floored to whole cents and reports the new balance to analytics.
    void CallBackAGoldMoney(float _money);
    /// Subtracts cash floored to whole cents; the balance is not checked.
    void CallBackDGoldMoney(float _money);
    /// Sets the cash label to "$" and the balance with two decimals.
    void UpDataGoldMoneyTxt();

    /// The amount floored to whole cents, computed in 32-bit floating point.
    static float FloorToCents(float amount);

    engine::Ref<engine::Text> money_01;
    engine::Ref<engine::Text> gold_01;
    engine::Ref<SkillControl> skillControl;
    /// Templates of the small and large coin bursts; copies are made under `effParent`.
    std::string coinEff;
    std::string coinBigEff;
    engine::Ref<engine::GameObject> effParent;
    /// The coin icon; its bool "Enter" is on while coins arrive.
    engine::Ref<engine::Animator> coinAni;
    /// Seconds between a coin gain and the start of the count-up.
    float lerpStartTime = 1;
    /// Seconds the coin icon animation stays on (0.2 after the small burst, 0.52 after the large).
    float lerpEndTime = 0.2f;
    /// Lifetime of a burst copy, seconds.
    float coinEffTime = 2;

private:
    engine::Routine CountUp(int64_t max, int64_t min);
    void Burst(const std::string& templateName);
    void PlayMultiCoin();
    void CoinAniEnter();
    void CoinAniExit();

    static inline engine::Ref<MoneyManager> _instance;
};

} // namespace game
