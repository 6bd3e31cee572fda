#pragma once

#include "game/core/GameStateControl.h"

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace game {

/// The angler in the boat.
class Player : public GameStateControl {
public:
    /// The scene's angler, or nullptr.
    static Player* Instance() { return instance_.get(); }
    /// World position of the rod's hook point, where the haul hangs during the payout.
    engine::Vector3 HookPos() const { return transform()->position(); }

protected:
    static inline engine::Ref<Player> instance_;
};

} // namespace game
