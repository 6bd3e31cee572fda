/*
 * Makes a random coin offer around the line's price each time it appears; a click pays that stored
 * offer, charges one unit of cash and closes.
 */
#include "game/ui/dialogs/Cash2Coin.h"

#include "game/data/SkillData.h"
#include "game/economy/MoneyManager.h"
#include "game/foundation/Utils.h"

#include "engine/platform/Random.h"

#include <cmath>

namespace game {

void Cash2Coin::BeforShow() {
    const float r = engine::Random::Range(0.9f, 1.2f);
    const SkillData& skills = SkillData::Instance();
    const int64_t price = skills.GetDeepData(skills.GetDeeplevel()).price;
    // Multiplied as doubles and cut to whole coins: factor 1.125 on a price of 1001 gives
    // 1126.125, so 1126.
    coin = static_cast<int64_t>(std::trunc(static_cast<double>(r) * static_cast<double>(price)));
    SetMoney(ToPriceString(coin));
}

void Cash2Coin::OnClick() {
    if (MoneyManager* wallet = MoneyManager::Instance()) {
        wallet->CallBackAMoney(coin / 2, 2);
        wallet->CallBackDGoldMoney(1.0f);
    }
    HiddenUI();
}

} // namespace game
