#include "game/bridge/CashLoadingManager.h"

namespace game {

void CashLoadingManager::Awake() { instance_ = this; }
void CashLoadingManager::Show() {}
void CashLoadingManager::ShowBack() {}

} // namespace game
