#include "game/economy/BoxManager.h"

namespace game {

void BoxManager::Awake() { instance_ = this; }
void BoxManager::RandomItem() {}
void BoxManager::EndRandomItem() {}

} // namespace game
