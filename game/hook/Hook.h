#pragma once

#include "game/core/GameStateControl.h"

#include "engine/core/Transform.h"

namespace game {

/// The hook: sinks to the line's end, waits, climbs while catching and reels back in.
class Hook : public GameStateControl {
public:
    /// The hook's own transform, stored when the hook object is created (nullptr before and
    /// after); read by the fish, the camera, bosses and the catch handler.
    static inline engine::Transform* HookTransform = nullptr;
};

} // namespace game
