/*
 * Accepts each tutorial hint request with an empty body, so a call returns at once, shows nothing
 * and leaves the caller's own state as it was.
 */
#include "game/ui/screens/GuideManager.h"

namespace game {

void GuideManager::ShowStartGame() {}
void GuideManager::ShowUpgradeLength() {}
void GuideManager::ShowUpgradeStrength() {}
void GuideManager::ShowUpgradeEarning() {}
void GuideManager::ShowClickCash() {}
void GuideManager::ShowSwipeToCollect() {}
void GuideManager::ShowBottleGuide() {}
void GuideManager::ShowClearFish() {}
void GuideManager::ShowCollectCash() {}
void GuideManager::ShowUnlockFish() {}
void GuideManager::ShowClickOpen() {}
void GuideManager::ShowClickPaypal() {}

} // namespace game
