#pragma once

namespace engine {
class Scene;
}

namespace game {

class Player;

/// Builds the angler and boat (one skeleton), the splash wave, the gold-hook glow, the
/// upgrade effect's template and the cat. Returns the angler.
Player* BuildAngler(engine::Scene& scene);

} // namespace game
