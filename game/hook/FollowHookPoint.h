#pragma once

#include "engine/core/Component.h"

namespace game {

/// Keeps its object on the angler's rod tip (Player::HookPos) after every frame's animation,
/// so a line ending here stays on the rod while the angler moves.
class FollowHookPoint : public engine::Component {
public:
    void LateUpdate() override;
};

} // namespace game
