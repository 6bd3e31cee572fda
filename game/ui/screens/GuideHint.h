#pragma once

#include "game/foundation/OptimizedComponent.h"

namespace game {

/// A hint that only points: it lets taps through and goes away at the first press after it
/// appeared.
class GuideHint : public OptimizedComponent {
public:
    void OnEnable() override;
    void Update() override;

private:
    int shownFrame_ = 0;
};

} // namespace game
