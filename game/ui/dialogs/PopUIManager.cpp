#include "game/ui/dialogs/PopUIManager.h"

namespace game {

void PopUIManager::Awake() { instance_ = this; }
void PopUIManager::ShowUI(PopUIEnum) {}
void PopUIManager::HiddenUI(PopUIEnum) {}

} // namespace game
