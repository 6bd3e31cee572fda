#pragma once

namespace engine {
class Scene;
}

namespace game {

/// Adds the developer console and the debug drawings it switches to `scene`. In a build whose
/// version does not enable the console they remove themselves before the first frame.
void BuildDeveloperConsole(engine::Scene& scene);

} // namespace game
