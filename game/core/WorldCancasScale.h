#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// Fits a world-space panel to the screen's height: on its first frame it takes the height
/// of the screen-sized canvas `rTransform` and narrows its width to match.
class WorldCancasScale : public OptimizedComponent {
public:
    void Start() override;

    /// The width the panel gets for its own size `w` x `h` and a canvas `canvasHeight` high.
    static float FittedWidth(float w, float h, float canvasHeight);

    /// The screen-sized canvas (set in the scene).
    engine::Ref<engine::RectTransform> rTransform;
};

} // namespace game
