#pragma once

namespace engine {
class Scene;
}

namespace game {

/// The ad overlays, the phone-offer button and the attribution developer switch.
void BuildBridge(engine::Scene& scene);

} // namespace game
