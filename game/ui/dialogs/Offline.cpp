/*
 * Shows the coins waiting in OfflineSystem and their triple. Both buttons end in Pay, with a count
 * of 1 directly or 3 after a video.
 */
#include "game/ui/dialogs/Offline.h"

#include "game/bridge/AdController.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/OfflineSystem.h"
#include "game/foundation/Utils.h"

namespace game {

namespace {
int64_t Waiting() {
    OfflineSystem* offline = OfflineSystem::Instance();
    return offline ? offline->GetOfflineMoney() : 0;
}
} // namespace

void Offline::BeforShow() {
    SetMoney(ToPriceString(Waiting()));
    // Must agree with the count passed after the video: 200 waiting shows 600.
    SetAdMoney(ToPriceString(Waiting() * 3));
}

void Offline::Pay(int count) {
    // The amount is read afresh from OfflineSystem, not kept from BeforShow, so this has to come
    // before ResetOffline.
    if (MoneyManager* wallet = MoneyManager::Instance()) wallet->CallBackAMoney(Waiting(), count);
    if (OfflineSystem* offline = OfflineSystem::Instance()) offline->ResetOffline();
    HiddenUI();
}

void Offline::OnClick() { Pay(1); }

void Offline::OnDoubleClick() {
    AdController::ShowRewardedVideo(
        [this] {
            if (IsOpen()) Pay(3);
        },
        VideoRewardPos::Offline, nullptr);
}

} // namespace game
