#include "game/boss/BossManager.h"

namespace game {

void BossManager::CheckSpawnBoss() {}
void BossManager::GameEnd() {}

} // namespace game
