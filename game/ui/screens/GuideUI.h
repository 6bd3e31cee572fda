#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/ui/EventHandlers.h"

#include <functional>
#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

/// A blocking hint: its overlay swallows every press except one inside the target
/// rectangle, which runs the target's action and hides the hint.
class GuideUI : public OptimizedComponent, public engine::IPointerDownHandler {
public:
    /// What a press on the target does (usually the target button's own action).
    std::vector<std::function<void()>> clickEvent;
    /// The target rectangle.
    engine::RectTransform* rtf = nullptr;

    void OnPointerDown(engine::PointerEventData& data) override;
    /// Runs `clickEvent`, then hides the hint.
    virtual void OnClick();
};

} // namespace game
