#include "game/core/Gaming.h"

namespace game {

void Gaming::Awake() { _instance = this; }
void Gaming::EnterCreazy() {}
void Gaming::ExitCreazy() {}
void Gaming::RefreshDisplay() {}

} // namespace game
