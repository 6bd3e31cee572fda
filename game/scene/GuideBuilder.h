#pragma once

namespace engine {
class Scene;
}

namespace game {

/// The tutorial hints on their own canvas, over the dialogs, with the guide manager.
void BuildGuide(engine::Scene& scene);

} // namespace game
