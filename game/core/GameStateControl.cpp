/*
 * Ties registration with the state machine to the component being enabled.
 */
#include "game/core/GameStateControl.h"

#include "game/core/MainControl.h"

namespace game {

void GameStateControl::OnEnable() { MainControl::Instance().Register(this); }
void GameStateControl::OnDisable() { MainControl::Instance().UnRegister(this); }

} // namespace game
