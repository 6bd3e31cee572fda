#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace game {

/// Animation diagnostic: every frame, writes the length of the clip its animator plays to the
/// debug log. Has no effect on play.
class AniControl : public OptimizedComponent {
public:
    void Update() override;

private:
    engine::Ref<engine::Animator> animator_;
};

} // namespace game
