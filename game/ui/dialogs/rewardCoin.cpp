/*
 * Offers the haul's value in coins, paid once on a plain tap or three times after a video.
 * BeforShow stores the sum in rewardCoinData::money, and both payouts read it from there, so they
 * match the labels. Either payout closes the dialog, which brings the background back and runs the
 * continuation.
 */
#include "game/ui/dialogs/rewardCoin.h"

#include "game/bridge/AdController.h"
#include "game/core/GuideManager.h"
#include "game/data/GuideData.h"
#include "game/economy/CoinText.h"
#include "game/economy/MoneyManager.h"
#include "game/fish/CatchedFishes.h"
#include "game/foundation/Utils.h"
#include "game/ui/dialogs/rewardCoinData.h"

#include <string>

namespace game {

void rewardCoin::BeforShow() {
    CatchedFishes* haul = CatchedFishes::Instance();
    rewardCoinData::money = haul ? haul->SumEarnings() : 0;
    SetMoney(std::string(kAmountPrefix) + SpacedThousands(rewardCoinData::money));
    SetAdMoney(ToPriceString(rewardCoinData::money * 3));
    if (engine::GameObject* back = bg.get()) back->SetActive(false);
    if (!GuideData::IsGuidedClearFish()) {
        guiding = true;
        ShowAdButton(true);
        if (GuideManager* guide = GuideManager::Instance()) guide->ShowClearFish();
    } else {
        guiding = false;
    }
}

void rewardCoin::OnClick() {
    if (MoneyManager* wallet = MoneyManager::Instance()) wallet->CallBackAMoney(rewardCoinData::money, 1);
    HiddenUI();
}

void rewardCoin::OnDoubleClick() {
    // With no second callback, a video without a reward changes nothing here and the plain payout
    // stays available.
    AdController::ShowRewardedVideo([this] { Triple(); }, VideoRewardPos::Clear, nullptr);
}

void rewardCoin::Triple() {
    // A video that ends after the player took the plain payout must not pay again.
    if (!IsOpen()) return;
    // The wallet gets the base amount and the factor: for a haul of 1200 the label is made from
    // 3600, the call passes 1200 and 3.
    if (MoneyManager* wallet = MoneyManager::Instance()) wallet->CallBackAMoney(rewardCoinData::money, 3);
    HiddenUI();
}

void rewardCoin::AfterHiddenUI() {
    if (engine::GameObject* back = bg.get()) back->SetActive(true);
    if (eve) eve();
}

} // namespace game
