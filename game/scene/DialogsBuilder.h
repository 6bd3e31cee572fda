#pragma once

namespace engine {
class Scene;
}

namespace game {

/// Builds the dialog layer and every dialog with the pop-up manager, the end-of-round tally
/// and chain, and the reward box button; registers the tally's templates.
void BuildDialogs(engine::Scene& scene);

} // namespace game
