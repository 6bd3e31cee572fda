#pragma once

namespace engine {
class Scene;
}

namespace game {

/// Builds the in-round display "Gaming": the catch counter, the gold-fish marks and the
/// frenzy effect, on their own canvas.
void BuildGaming(engine::Scene& scene);

} // namespace game
