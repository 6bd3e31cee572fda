#pragma once

namespace engine {
class Scene;
}

namespace game {

/// Builds the hook group: the sound controller, the animation step of the scene, the angler
/// and boat (BuildAngler), the main camera that follows the hook (and gives the screen's
/// horizontal limits), the hook with its sprite, bubbles and line, and the rod's line.
void BuildHook(engine::Scene& scene);

} // namespace game
