/*
 * Pays a cash prize through a rewarded video: a tap raises the overlay, a delayed call requests
 * the video, and the reward callback pays and closes. The reward, the request's other callback and
 * an early close each call LoadingBack for the overlay the tap raised.
 */
#include "game/ui/dialogs/rewardCash.h"

#include "game/audio/SoundController.h"
#include "game/bridge/AdController.h"
#include "game/bridge/CashLoadingManager.h"
#include "game/core/GuideManager.h"
#include "game/data/GuideData.h"
#include "game/economy/CoinText.h"
#include "game/economy/MoneyManager.h"

namespace game {

namespace {
void LoadingBack() {
    if (CashLoadingManager* loading = CashLoadingManager::Instance()) loading->ShowBack();
}
} // namespace

void rewardCash::BeforShow() {
    MoneyManager* wallet = MoneyManager::Instance();
    const float prize = wallet ? wallet->PowGoldMoney() : 0.0f;
    SetMoney(DollarText(MoneyManager::FloorToCents(prize)));
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(SoundType::Cashpop);
    if (!GuideData::IsGuidedCollectCash()) {
        // Set together with the forced ad button: isReady is ignored while this holds, so the
        // loading marker cannot replace the button during the hint.
        guiding = true;
        ShowAdButton(true);
        if (GuideManager* guide = GuideManager::Instance()) guide->ShowCollectCash();
    } else {
        guiding = false;
    }
}

void rewardCash::OnClick() {
    if (CashLoadingManager* loading = CashLoadingManager::Instance()) loading->Show();
    // Dropping a pending request makes a second tap restart the wait: taps at 0 s and 1 s give one
    // request at 2.5 s.
    CancelInvoke(&rewardCash::RequestVideo);
    Invoke(&rewardCash::RequestVideo, kVideoDelay);
}

void rewardCash::RequestVideo() {
    AdController::ShowRewardedVideo([this] { Collect(); }, VideoRewardPos::RewardCash, [] { LoadingBack(); });
}

void rewardCash::Collect() {
    // A reward that arrives after closing pays nothing, but LoadingBack still runs.
    if (IsOpen()) {
        MoneyManager* wallet = MoneyManager::Instance();
        if (wallet) wallet->CallBackAGoldMoney(wallet->PowGoldMoney());
        HiddenUI();
    }
    LoadingBack();
}

void rewardCash::AfterHiddenUI() {
    // Closed before the request went out: no video for a dialog that is gone.
    if (IsInvoking(&rewardCash::RequestVideo)) {
        CancelInvoke(&rewardCash::RequestVideo);
        LoadingBack();
    }
    if (eve) eve();
}

} // namespace game
