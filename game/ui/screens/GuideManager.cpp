#include "game/ui/screens/GuideManager.h"

namespace game {

void GuideManager::ShowStartGame() {}
void GuideManager::ShowUpgradeLength() {}
void GuideManager::ShowUpgradeStrength() {}
void GuideManager::ShowUpgradeEarning() {}
void GuideManager::ShowClickCash() {}
void GuideManager::ShowSwipeToCollect() {}
void GuideManager::ShowBottleGuide() {}

} // namespace game
