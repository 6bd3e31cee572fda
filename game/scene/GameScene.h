#pragma once

namespace engine {
class Scene;
}

namespace game {

/// Builds the game's one scene: every object exists from the start, set up and wired here.
void BuildGameScene(engine::Scene& scene);

/// Registers how every static holder of the game forgets itself, so a restart (or a test)
/// starts a fresh run against the same store.
void RegisterStaticResets();

} // namespace game
