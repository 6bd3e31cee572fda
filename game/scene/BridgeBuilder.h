#pragma once

namespace engine {
class Scene;
}

namespace game {

/// The ad overlays, the phone-offer button and the attribution developer switch; registers
/// the desktop host's overlay.
void BuildBridge(engine::Scene& scene);

} // namespace game
