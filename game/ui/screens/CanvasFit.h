#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Canvas;
}

namespace game {

/// Keeps the reference layout whole on any phone: screens taller than the reference match
/// its width (more room between the top and bottom rows), wider ones match its height (more
/// room at the sides), so nothing anchored to an edge runs into its neighbours.
class CanvasFit : public engine::Component {
public:
    /// Takes every root canvas of the scene (all are built by now).
    void Start() override;
    void Update() override;
    /// The match between width (0) and height (1) for a screen of that size.
    static float MatchFor(int width, int height);
    std::vector<engine::Ref<engine::Canvas>> canvases;
};

} // namespace game
