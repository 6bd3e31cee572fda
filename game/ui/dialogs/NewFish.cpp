/*
 * Runs a queue of species cards within one showing. BeforShow copies the unlocked ids into the
 * queue and Fill takes them from the front; either button pays the current card, records the
 * species as unlocked and calls Fill again. With the queue empty, Fill closes the dialog and calls
 * the injected continuation.
 */
#include "game/ui/dialogs/NewFish.h"

#include "game/bridge/AdController.h"
#include "game/core/GuideManager.h"
#include "game/data/GameData.h"
#include "game/data/GuideData.h"
#include "game/data/PlayerData.h"
#include "game/economy/MoneyManager.h"
#include "game/fish/CatchedFishes.h"
#include "game/foundation/Utils.h"

#include "engine/render/Atlas.h"
#include "engine/render/Atlases.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace game {

void NewFish::BeforShow() {
    CatchedFishes* haul = CatchedFishes::Instance();
    const std::vector<int> unlocked = haul ? haul->UnlockFishes() : std::vector<int>{};
    cards.assign(unlocked.begin(), unlocked.end());
    Fill();
    if (!GuideData::IsGuidedUnlockFish()) {
        guiding = true;
        ShowAdButton(true);
        if (GuideManager* guide = GuideManager::Instance()) guide->ShowUnlockFish();
    } else {
        guiding = false;
    }
}

void NewFish::Fill() {
    if (cards.empty()) {
        // The chain goes on at once; the closing animation plays over the next step.
        HiddenUI();
        if (eve) eve();
        return;
    }
    unlockID = cards.front();
    cards.pop_front();
    const FishInfo* info = GameData::FishInfoDic().Find(unlockID);
    // An id without a table row still gets a card, with no reward, picture or name.
    fishMoney = info ? info->unlockReward : 0;
    if (engine::GameObject* marker = rare.get()) marker->SetActive(unlockID >= 100);
    // Cards that share an atlas reuse the one loaded last; a lookup that gave nothing is tried
    // again.
    if (info && (atlasString != info->unlockAtlas || !atlasSprits)) {
        atlasString = info->unlockAtlas;
        atlasSprits = engine::Atlases::Get("Atlases/" + atlasString);
    }
    if (engine::Image* picture = icon.get()) {
        picture->sprite = info && atlasSprits ? atlasSprits->FindSprite(info->unlockSprite) : nullptr;
    }
    if (engine::Text* label = fishName.get()) label->text = info ? info->name : "";
    SetMoney(ToPriceString(fishMoney));
    // The factor must match the one TenTimes pays: a reward of 500 is offered as 500 plainly and
    // 5000 after the video.
    SetAdMoney(ToPriceString(fishMoney * 10));
}

void NewFish::OnClick() {
    if (MoneyManager* wallet = MoneyManager::Instance()) wallet->CallBackAMoney(fishMoney, 1);
    // Fill sets a new reward only if a card is left, so after the last one this 0 stays and a
    // further call has nothing to pay.
    fishMoney = 0;
    PlayerData::UnlockFish(unlockID);
    Fill();
}

void NewFish::OnDoubleClick() {
    // A video already completed in this showing covers the remaining cards, until AfterHiddenUI
    // clears the flag.
    if (isClickAD) {
        TenTimes();
        return;
    }
    AdController::ShowRewardedVideo(
        [this] {
            if (IsOpen()) TenTimes();
        },
        VideoRewardPos::NewFish, nullptr);
}

void NewFish::TenTimes() {
    isClickAD = true;
    if (MoneyManager* wallet = MoneyManager::Instance()) wallet->CallBackAMoney(fishMoney, 10);
    fishMoney = 0;
    PlayerData::UnlockFish(unlockID);
    Fill();
}

void NewFish::AfterHiddenUI() { isClickAD = false; }

} // namespace game
