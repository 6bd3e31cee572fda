#include "game/ui/screens/UIManager.h"

namespace game {

void UIManager::Awake() { instance_ = this; }
void UIManager::MainUI(bool) {}
void UIManager::GamingUI(bool) {}
void UIManager::RefreshDisplay() {}

} // namespace game
