/*
 * Copies the player's hook position in LateUpdate(); without a player the object stays put.
 */
#include "game/hook/FollowHookPoint.h"

#include "game/hook/Player.h"

#include "engine/core/Transform.h"

namespace game {

void FollowHookPoint::LateUpdate() {
    if (Player* player = Player::Instance()) transform()->SetPosition(player->HookPos());
}

} // namespace game
