#pragma once

#include "game/tools/console/DebugDrawing.h"

namespace game {

/// Draws the band around the hook in which fish move and are drawn (beyond it they rest): its
/// edges, or where they lie when they are off the screen.
class FishBandDebug : public DebugDrawing {
protected:
    void Draw() override;
};

} // namespace game
