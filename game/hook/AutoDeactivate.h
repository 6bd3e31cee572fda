#pragma once

#include "engine/core/Component.h"

namespace game {

/// Hides its object `seconds` (scaled) after each activation: one-shot effects end this way.
class AutoDeactivate : public engine::Component {
public:
    float seconds = 1;

    void OnEnable() override;
    void Update() override;

private:
    float left_ = 0;
};

} // namespace game
