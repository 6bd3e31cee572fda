#include "game/ui/screens/MapManager.h"

namespace game {

void MapManager::Awake() { instance_ = this; }
void MapManager::UnLockMapChick(int) {}

} // namespace game
