#pragma once

namespace engine {
class Scene;
}

namespace game {

/// The banner that tells the player when progress cannot be saved, on its own canvas over
/// everything, with the SaveNotice that drives it.
void BuildSaveNotice(engine::Scene& scene);

} // namespace game
