#include "game/economy/BoxManager.h"

namespace game {

void BoxManager::Awake() { instance_ = this; }
void BoxManager::RandomItem() {}

} // namespace game
