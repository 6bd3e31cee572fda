#pragma once

#include "game/foundation/SingletonComponent.h"

#include <cstdint>

namespace game {

/// The two balances and the cash ceiling, loaded from the store on first read and written
/// through on every change. Coins are stored as decimal text under "_money" (a new player
/// has 200), cash as a float under "_goldMoney", the ceiling under "_goldMoneyLimit". Change
/// them through MoneyManager, which keeps the labels and the upgrade panel in step.
class MoneyData : public SingletonComponent<MoneyData> {
public:
    /// Loads the ceiling, drawing it on the first start of an installation, and logs it.
    void Init() override;

    /// Coin balance.
    int64_t GetMoney();
    /// Starts the label's count-up from the old balance, stores `value`, refreshes the upgrade panel.
    void SetMoney(int64_t value);
    /// Cash balance in dollars.
    float GetGoldMoney();
    /// Holds and stores the cash balance and updates its label.
    void SetGoldMoney(float value);
    /// The cash ceiling: drawn once per installation, uniformly from 93 to 95, then fixed.
    float GetGoldMoneyLimit();
    /// The cash amount of the reward box on offer (run only, not stored).
    void SetBoxGoldMoney(float value) { _boxGoldMoney = value; }
    float GetBoxGoldMoney() const { return _boxGoldMoney; }

private:
    int64_t _money = -1;
    float _goldMoney = -1;
    float _goldMoneyLimit = -1;
    float _boxGoldMoney = 0;
};

} // namespace game
