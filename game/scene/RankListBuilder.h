#pragma once

namespace engine {
class Scene;
}

namespace game {

/// Builds the cash leaderboard over the main screen (hidden until its button is pressed) with
/// its manager, its rows and the player's own row with the name field, and registers the
/// template of a row.
void BuildRankList(engine::Scene& scene);

} // namespace game
