#pragma once

#include "game/foundation/OptimizedComponent.h"

namespace game {

/// Hands finished downloads and decoded pictures to their requesters on the frame loop, every frame.
class FetchDelivery : public OptimizedComponent {
public:
    void Update() override;
};

} // namespace game
