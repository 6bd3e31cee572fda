/*
 * Shows the tutorial hints: each Show method switches on one hint object and then sets that hint's
 * flag in GuideData. The flags are not read here and no hint is switched off, so a caller that
 * wants a hint only once has to check its flag first.
 */
#include "game/core/GuideManager.h"

#include "game/data/GuideData.h"

#include "engine/core/GameObject.h"

namespace game {

// A hint that is null is passed over, yet the Show method still sets its flag, so it counts as
// shown.
void GuideManager::Activate(engine::GameObject* hint) {
    if (hint) hint->SetActive(true);
}

void GuideManager::ShowStartGame() {
    Activate(startGame);
    GuideData::IsGuidedStartGame(true);
}

void GuideManager::ShowSwipeToCollect() {
    Activate(swipeToCollect);
    GuideData::IsGuidedCatchFish(true);
}

void GuideManager::ShowBottleGuide() {
    Activate(showBottlle);
    GuideData::IsGuidedCatchBottle(true);
}

void GuideManager::ShowClearFish() {
    Activate(clearFish);
    GuideData::IsGuidedClearFish(true);
}

void GuideManager::ShowUnlockFish() {
    Activate(unlockFish);
    GuideData::IsGuidedUnlockFish(true);
}

void GuideManager::ShowUpgradeLength() {
    Activate(upgradeLength);
    GuideData::IsGuidedUpgradeLength(true);
}

void GuideManager::ShowUpgradeStrength() {
    Activate(upgradeStrength);
    GuideData::IsGuidedUpgradeStrength(true);
}

void GuideManager::ShowUpgradeEarning() {
    Activate(upgradeEarning);
    GuideData::IsGuidedUpgradeEarning(true);
}

// Opening a bottle has its own flag, apart from the one ShowBottleGuide sets for catching it.
void GuideManager::ShowClickOpen() {
    Activate(clickOpen);
    GuideData::IsGuidedOpenBottle(true);
}

void GuideManager::ShowCollectCash() {
    Activate(collectCash);
    GuideData::IsGuidedCollectCash(true);
}

// Showing this hint leaves the flag of ShowCollectCash as it was.
void GuideManager::ShowClickCash() {
    Activate(clickCash);
    GuideData::IsGuidedClickCash(true);
}

void GuideManager::ShowClickPaypal() {
    Activate(clickPaypal);
    GuideData::IsGuidedClickPaypal(true);
}

} // namespace game
