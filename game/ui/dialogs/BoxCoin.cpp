/*
 * Shows the box's coin amount and pays it from the rewarded video's callback, then reports to
 * BoxManager and closes.
 */
#include "game/ui/dialogs/BoxCoin.h"

#include "game/bridge/AdController.h"
#include "game/economy/BoxCoinData.h"
#include "game/economy/BoxManager.h"
#include "game/economy/MoneyManager.h"
#include "game/foundation/Utils.h"

namespace game {

void BoxCoin::BeforShow() { SetMoney(ToPriceString(BoxCoinData::money)); }

void BoxCoin::OnClick() {
    AdController::ShowRewardedVideo([this] { Pay(); }, VideoRewardPos::RewardCoin, nullptr);
}

void BoxCoin::Pay() {
    // The video's answer can come after the dialog has closed; nothing is paid then.
    if (!IsOpen()) return;
    if (MoneyManager* wallet = MoneyManager::Instance()) wallet->CallBackAMoney(BoxCoinData::money / 2, 2);
    if (BoxManager* box = BoxManager::Instance()) box->OnBtnClickCallBack();
    HiddenUI();
}

} // namespace game
