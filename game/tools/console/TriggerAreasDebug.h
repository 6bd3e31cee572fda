#pragma once

#include "game/tools/console/DebugDrawing.h"

namespace game {

/// Draws every active trigger area of the scene: circles and boxes as the trigger detection
/// sees them this frame.
class TriggerAreasDebug : public DebugDrawing {
protected:
    void Draw() override;
};

} // namespace game
