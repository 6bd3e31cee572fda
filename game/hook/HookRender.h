#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// A line that ends at its own object: every frame its point 1 moves to the object; point 0
/// stays where the scene put it.
class HookRender : public OptimizedComponent {
public:
    void Update() override;

private:
    engine::Ref<engine::LineRenderer> line_;
};

} // namespace game
