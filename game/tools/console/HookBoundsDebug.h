#pragma once

#include "game/tools/console/DebugDrawing.h"

namespace game {

/// Draws the hook's reach: its catch areas, its centre, and the screen limits the finger
/// steers it between.
class HookBoundsDebug : public DebugDrawing {
protected:
    void Draw() override;
};

} // namespace game
